#include "ui/toolkit/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QtEndian>

#include <cstring>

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

bool msSansSerifLoaded = false;
bool scalableOnly = false;

const QStringList kScalableSans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

}  // namespace

QByteArray SingleStrikeFont(const QByteArray& font, int index) {
  // Table directory: 12-byte header (table count at 4), 16-byte records of
  // tag, checksum, offset, length. EBLC: version, strike count, then one
  // 48-byte BitmapSize record per strike whose offsets are relative to the
  // table, so a record can stand alone at the front.
  constexpr qsizetype kRecord = 48;
  const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
  if (font.size() < 12 || index < 0) return {};
  const int tableCount = qFromBigEndian<quint16>(bytes + 4);
  if (font.size() < 12 + 16 * static_cast<qsizetype>(tableCount)) return {};
  for (int t = 0; t < tableCount; ++t) {
    const uchar* entry = bytes + 12 + 16 * t;
    if (std::memcmp(entry, "EBLC", 4) != 0) continue;
    const qsizetype offset = qFromBigEndian<quint32>(entry + 8);
    if (offset + 8 > font.size()) return {};
    const qsizetype strikes = qFromBigEndian<quint32>(bytes + offset + 4);
    if (index >= strikes || offset + 8 + kRecord * (index + 1) > font.size()) return {};
    QByteArray single = font;
    auto* out = reinterpret_cast<uchar*>(single.data());
    std::memmove(out + offset + 8, bytes + offset + 8 + kRecord * index, kRecord);
    qToBigEndian<quint32>(1, out + offset + 4);
    return single;
  }
  return {};
}

void LoadWindowFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const QScreen* screen = QGuiApplication::primaryScreen();
  scalableOnly = screen != nullptr && screen->devicePixelRatio() != 1.0;
  QFile file(QString::fromLatin1(kWineMsSansSerif));
  if (!scalableOnly && file.open(QIODevice::ReadOnly)) {
    const QByteArray font = file.readAll();
    for (int strike = 0;; ++strike) {
      const QByteArray single = SingleStrikeFont(font, strike);
      if (single.isEmpty()) break;
      if (QFontDatabase::addApplicationFontFromData(single) >= 0) msSansSerifLoaded = true;
    }
  }
  QFont::insertSubstitutions(kMsSansSerif, kScalableSans);
  QFont::insertSubstitutions(kArial, kScalableSans);
}

bool ScalableWindowFonts() { return scalableOnly; }

QFont DesignFont(int charHeight, bool bold, FontFace face) {
  QFont font;
  if (face == FontFace::Arial) {
    font.setFamily(kArial);
    font.setPixelSize(charHeight);
  } else if (scalableOnly) {
    font.setFamilies(kScalableSans);
    font.setPixelSize(charHeight);
  } else {
    // Without the bitmap face a substitute stands in at the character height.
    font.setFamily(kMsSansSerif);
    font.setPixelSize(msSansSerifLoaded ? MsSansSerifPixelSize(charHeight) : charHeight);
  }
  font.setBold(bold);
  return font;
}

QFont TableFont(bool bold) {
  QFont font;
  font.setFamilies(kScalableSans);
  font.setPixelSize(12);
  font.setBold(bold);
  return font;
}

}  // namespace sched
