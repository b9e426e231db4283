#pragma once
// The language of the windows: Polish, the texts the windows are written in,
// on every system unless the user chose English ("Opcje" › "Język /
// Language", remembered between starts) or the command line asks for one
// (shortsched --language en|pl). Qt's own dialogs and buttons follow it.
// Numbers keep following the locale whatever the language.

#include "app/caption_language.h"

#include <QString>

#include <optional>

namespace sched {

enum class Language { polish, english };

// "pl" and "en", as the command line and the settings spell them.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// The language chosen last through the menu (QSettings), Polish when none
// was chosen or the stored code is not known.
Language RememberedLanguage();
void RememberLanguage(Language language);

// Installs the catalogues of `language` in the application: the window's
// English catalogue (embedded) and Qt's own for its dialogs and standard
// buttons (qtbase_pl.qm from Qt's translations folder for Polish; Qt's
// source texts are English). False when a catalogue could not be loaded;
// the texts concerned then stay in their source language.
bool InstallLanguage(Language language);

// The language installed last (Polish before any).
Language InstalledLanguage();

// The installed language for the texts of the Qt-free layers' tables (the
// settings table's captions).
CaptionLanguage InstalledCaptionLanguage();

}  // namespace sched
