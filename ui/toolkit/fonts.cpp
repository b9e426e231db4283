#include "ui/toolkit/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace sched {

namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kArial = QStringLiteral("Arial");
const char* const kWineMsSansSerif = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Cell height of the bitmap strike with the given character height; the
// strikes carry 2 to 4 pixels of internal leading above the characters.
int MsSansSerifPixelSize(int charHeight) {
  if (charHeight <= 11) return 13;
  if (charHeight <= 13) return 16;
  return 20;
}

}  // namespace

void LoadWindowFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  if (QFile::exists(QString::fromLatin1(kWineMsSansSerif))) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(kWineMsSansSerif));
  }
  const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  QFont::insertSubstitutions(kMsSansSerif, sans);
  QFont::insertSubstitutions(kArial, sans);
}

QFont DesignFont(int charHeight, bool bold, FontFace face) {
  QFont font;
  if (face == FontFace::Arial) {
    font.setFamily(kArial);
    font.setPixelSize(charHeight);
  } else if (QFontDatabase::families().contains(kMsSansSerif)) {
    font.setFamily(kMsSansSerif);
    font.setPixelSize(MsSansSerifPixelSize(charHeight));
  } else {
    font.setFamily(kMsSansSerif);  // resolved through the substitutes, scalable
    font.setPixelSize(charHeight);
  }
  font.setBold(bold);
  return font;
}

}  // namespace sched
