#include "ui/toolkit/file_chooser.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <utility>

namespace sched {

namespace {

std::optional<ChosenFile> AskWithDialog(QWidget* parent, const FileRequest& request) {
  const bool save = request.purpose == FileRequest::Purpose::save;
  QFileDialog dialog(parent, request.caption, request.startPath);
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(request.filters);
  if (save) {
    const auto followFilter = [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); };
    followFilter(request.filters.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

FileChooser& CurrentChooser() {
  static FileChooser chooser = AskWithDialog;
  return chooser;
}

}  // namespace

std::optional<ChosenFile> ChooseFile(QWidget* parent, const FileRequest& request) {
  return CurrentChooser()(parent, request);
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
