#include "ui/toolkit/file_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <utility>

namespace sched {

namespace {

// The file dialog, asking in Polish before it replaces a file: Qt's own
// question is switched off, and this one comes where it would.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList files = selectedFiles();  // the default suffix added
    if (acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo chosen(files.constFirst());
      if ((chosen.exists() || chosen.isSymLink()) && !chosen.isDir() &&
          !ConfirmReplace(this, windowTitle(), files.constFirst())) {
        // The desktop's own dialog has closed already: nothing is chosen.
        // Qt's dialog stays open for another name.
        if (findChild<QWidget*>(QStringLiteral("fileNameEdit")) == nullptr) reject();
        return;
      }
    }
    QFileDialog::accept();
  }
};

std::optional<ChosenFile> AskWithDialog(QWidget* parent, const FileRequest& request) {
  const bool save = request.purpose == FileRequest::Purpose::save;
  SaveDialog dialog(parent, request.caption, request.startPath);
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;  // "A (*.a);;B (*.b)" given as one is two
  for (const QString& filter : request.filters) filters << filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  dialog.setNameFilters(filters);
  if (save) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // SaveDialog asks
    // As the menus say it (Qt's Polish catalogue has "Zachowaj").
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Zapisz"));
    const auto followFilter = [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); };
    followFilter(filters.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

FileChooser& CurrentChooser() {
  static FileChooser chooser = AskWithDialog;
  return chooser;
}

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

// Where the dialog starts: in the last folder used, with the name the caller
// suggests; where the caller says until a folder has been used.
QString StartPath(const FileRequest& request) {
  const QString folder = LastFolder();
  if (folder.isEmpty()) return request.startPath;
  const QFileInfo suggested(request.startPath);
  if (request.purpose == FileRequest::Purpose::open || request.startPath.isEmpty() || suggested.isDir()) {
    return folder;
  }
  return QDir(folder).filePath(suggested.fileName());
}

}  // namespace

QString LastFolder() {
  const QString folder = QSettings().value(kLastFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolderOf(const QString& path) {
  QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
}

bool ConfirmReplace(QWidget* parent, const QString& caption, const QString& path) {
  QMessageBox question(QMessageBox::Question, caption,
                       QCoreApplication::translate("sched::FileChooser", "Plik „%1” już istnieje.\nCzy zastąpić go?").arg(QFileInfo(path).fileName()),
                       QMessageBox::NoButton, parent);
  question.setObjectName(QStringLiteral("replaceQuestion"));
  QPushButton* yes = question.addButton(QCoreApplication::translate("sched::FileChooser", "&Tak"), QMessageBox::YesRole);
  QPushButton* no = question.addButton(QCoreApplication::translate("sched::FileChooser", "&Nie"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("replaceYes"));
  no->setObjectName(QStringLiteral("replaceNo"));
  question.setDefaultButton(no);
  question.setEscapeButton(no);
  question.exec();
  return question.clickedButton() == yes;
}

std::optional<ChosenFile> ChooseFile(QWidget* parent, const FileRequest& request) {
  FileRequest asked = request;
  asked.startPath = StartPath(request);
  std::optional<ChosenFile> file = CurrentChooser()(parent, asked);
  if (file) RememberFolderOf(file->path);
  return file;
}

FileChooser SetFileChooser(FileChooser chooser) {
  if (!chooser) chooser = AskWithDialog;
  return std::exchange(CurrentChooser(), std::move(chooser));
}

QString FilterSuffix(const QString& filter) {
  static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.([^ ;)]+))"));
  const QRegularExpressionMatch match = firstPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace sched
