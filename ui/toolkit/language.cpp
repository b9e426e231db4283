/*
 * Switches the application's translation catalogues and remembers the choice in QSettings under
 * the key "language". The two translator slots and the installed language are shared state:
 * InstallLanguage first removes both slots, so no catalogue of the earlier language stays
 * installed, then loads just the one the new language needs, the English window texts or Qt's
 * Polish texts.
 */
#include "ui/toolkit/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace sched {

namespace {

const QString kSettingsKey = QStringLiteral("language");

// The translators in force, owned here so that a new language replaces them.
std::unique_ptr<QTranslator> windowTranslator;
std::unique_ptr<QTranslator> qtTranslator;
Language installed = Language::polish;

// Loads and installs one catalogue, or leaves `slot` empty.
bool Install(std::unique_ptr<QTranslator>& slot, const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  // On a failed load the new translator is destroyed here and the slot stays empty, as Remove has
  // already cleared it.
  if (!translator->load(file, folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  slot = std::move(translator);
  return true;
}

void Remove(std::unique_ptr<QTranslator>& slot) {
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot.reset();
}

}  // namespace

QString LanguageCode(Language language) {
  // Every language other than english is spelled "pl".
  return language == Language::english ? QStringLiteral("en") : QStringLiteral("pl");
}

std::optional<Language> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("pl")) return Language::polish;
  if (code == QLatin1String("en")) return Language::english;
  return std::nullopt;
}

Language RememberedLanguage() {
  // A missing key reads as an empty string, which LanguageFromCode rejects, so the result falls
  // back to Polish.
  return LanguageFromCode(QSettings().value(kSettingsKey).toString()).value_or(Language::polish);
}

void RememberLanguage(Language language) { QSettings().setValue(kSettingsKey, LanguageCode(language)); }

bool InstallLanguage(Language language) {
  Remove(windowTranslator);
  Remove(qtTranslator);
  // Recorded even when the catalogue then fails to load.
  installed = language;
  if (language == Language::english) {
    return Install(windowTranslator, QStringLiteral("shortsched_en"), QStringLiteral(":/translations"));
  }
  // The window's own texts are Polish already; Qt's come from Debian's
  // qt6-translations-l10n.
  return Install(qtTranslator, QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language InstalledLanguage() { return installed; }

CaptionLanguage InstalledCaptionLanguage() {
  return InstalledLanguage() == Language::english ? CaptionLanguage::english : CaptionLanguage::polish;
}

}  // namespace sched
