#pragma once
// Choosing a file to open or to save: the desktop's file dialog, modal over
// the window. Tests put a chooser of their own in its place.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace sched {

struct FileRequest {
  enum class Purpose { open, save };
  Purpose purpose = Purpose::open;
  QString caption;
  QString startPath;    // the file (or folder) the dialog starts at
  QStringList filters;  // "Instancje (*.json *.txt *.csv)", ...; the first one is in force at first
};

struct ChosenFile {
  QString path;
  QString filter;  // the filter in force when the file was chosen
};

// Asks for a file; nothing when the user cancels.
using FileChooser = std::function<std::optional<ChosenFile>(QWidget* parent, const FileRequest& request)>;

// Asks with the chooser in force: the file dialog until SetFileChooser
// replaces it. When saving, the dialog gives a name typed without an
// extension the first extension of the filter in force, and asks before it
// replaces an existing file (ConfirmReplace) under that final name; "Nie"
// leaves it open for another name. Every file of the windows (instances,
// results, studies, exports) is chosen here, so every dialog starts in the
// folder of the last file chosen (LastFolder), with the suggested name;
// until one has been chosen, at `startPath` as the caller gives it.
std::optional<ChosenFile> ChooseFile(QWidget* parent, const FileRequest& request);

// The folder of the last file chosen, remembered from one run to the next
// (QSettings); empty when none is or it no longer exists.
QString LastFolder();

// Remembers the folder of `path` as the last one used.
void RememberFolderOf(const QString& path);

// Asks "Plik „NAME” już istnieje. Czy zastąpić go?" with the buttons Tak
// and Nie (the default, and the answer to Escape); true for Tak.
bool ConfirmReplace(QWidget* parent, const QString& caption, const QString& path);

// Puts `chooser` in place of the current chooser and returns the previous
// one. An empty function restores the file dialog.
FileChooser SetFileChooser(FileChooser chooser);

// The first extension a filter names, without "*.": "csv" for
// "CSV (*.csv)", "" for "Wszystkie pliki (*)".
QString FilterSuffix(const QString& filter);

}  // namespace sched
