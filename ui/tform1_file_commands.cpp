// The file commands of the menu "&Plik": an instance file opened into the
// fields, the program's instance saved as one, and the results shown saved
// as CSV or JSON. Like every menu command they leave the focus where it is:
// a field being edited keeps its text (unless the file writes it) and is
// checked when it is left.

#include "app/instance_file.h"
#include "app/instance_kind_text.h"
#include "app/instance_loading.h"
#include "app/program_state.h"
#include "app/result_rows.h"
#include "app/results_file.h"
#include "app/shown_results.h"
#include "app/text_file.h"
#include "ui/tform1.h"
#include "ui/toolkit/file_chooser.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <utility>

namespace sched {

namespace {

const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kJsonFilter = QStringLiteral("JSON (*.json)");

std::filesystem::path FilePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// Where the save dialogs start: beside the instance file in use, named
// after it with `ending`, or `fallback` in the current folder.
QString BesideInstanceFile(const QString& instanceFile, const QString& ending, const QString& fallback) {
  if (instanceFile.isEmpty()) return fallback;
  const QFileInfo file(instanceFile);
  return file.dir().filePath(file.completeBaseName() + ending);
}

}  // namespace

void TForm1::N1Click(QObject*) { zapiszWyniki1->setEnabled(shownResults.HasAny()); }

void TForm1::otworz1Click(QObject*) {
  const QString start = instanceFilePath_.isEmpty() ? QString() : QFileInfo(instanceFilePath_).path();
  const FileRequest request{FileRequest::Purpose::open, tr("Otwórz instancję"), start,
                            {tr("Instancje (*.json *.txt *.csv)"), tr("Wszystkie pliki (*)")}};
  const std::optional<ChosenFile> file = ChooseFile(this, request);
  if (file) OpenInstanceFile(file->path);
}

void TForm1::zapisz1Click(QObject*) {
  // A table is saved as JSON beside it, not over it.
  const QString start =
      BesideInstanceFile(instanceFilePath_, QStringLiteral(".json"), tr("instancja.json"));
  const FileRequest request{FileRequest::Purpose::save, tr("Zapisz instancję"), start,
                            {tr("Instancje JSON (*.json)"), tr("Wszystkie pliki (*)")}};
  const std::optional<ChosenFile> file = ChooseFile(this, request);
  if (file) SaveInstanceFile(file->path);
}

void TForm1::zapiszWyniki1Click(QObject*) {
  if (!shownResults.HasAny()) return;  // the menu offers the command only when there are results
  const QString start =
      BesideInstanceFile(instanceFilePath_, tr("-wyniki.csv"), tr("wyniki.csv"));
  const FileRequest request{FileRequest::Purpose::save, tr("Zapisz wyniki"), start,
                            {kCsvFilter, kJsonFilter}};
  const std::optional<ChosenFile> file = ChooseFile(this, request);
  if (!file) return;
  // The extension decides; a name without one of the two takes the filter's.
  const QString suffix = QFileInfo(file->path).suffix().toLower();
  const bool json = suffix == QStringLiteral("json") ||
                    (suffix != QStringLiteral("csv") && FilterSuffix(file->filter) == QStringLiteral("json"));
  SaveResultsFile(file->path, json ? ResultsFormat::json : ResultsFormat::csv);
}

void TForm1::OpenInstanceFile(const QString& path) {
  const InstanceFile file = ReadInstanceFile(FilePath(path));  // may throw: nothing has changed yet
  CheckWindowJobCount(file, FilePath(path).string());
  WriteFields(LoadInstanceRule(file, state.jobInstance, state.gaSettings, state.instanceRanges));
  ResetJobOrders(state.jobInstance.jobCount, state.candidateOrder, state.bestOrder);
  EnableJobFields();
  TakeInstanceFile(path, file.name);
}

void TForm1::SaveInstanceFile(const QString& path) {
  WriteInstanceFile(FilePath(path), InstanceFileOfState(instanceName_, state.jobInstance, state.gaSettings, state.instanceRanges));
  TakeInstanceFile(path, instanceName_);
}

void TForm1::SaveResultsFile(const QString& path, ResultsFormat format) {
  const std::vector<ResultRow> rows = ShownResultRows(shownResults);
  if (format == ResultsFormat::csv) {
    WriteTextFile(FilePath(path), ResultsCsv(rows));
    return;
  }
  // The header names the instance file and the job count only when every
  // result shown was computed on the instance of that file.
  std::vector<const JobInstance*> instances;
  if (shownResults.heuristic) instances.push_back(&shownResults.heuristicInstance);
  if (shownResults.geneticAlgorithm) instances.push_back(&shownResults.geneticAlgorithmInstance);
  if (shownResults.hybrid) instances.push_back(&shownResults.hybridInstance);
  if (shownResults.search) instances.push_back(&shownResults.searchInstance);
  const auto all = [&instances](const auto& same) {
    for (const JobInstance* instance : instances) {
      if (!same(*instance)) return false;
    }
    return !instances.empty();
  };
  ResultsHeader header;
  if (fileInstance_ && all([this](const JobInstance& instance) { return instance == *fileInstance_; })) {
    header.instance = QFileInfo(instanceFilePath_).fileName().toStdString();
  }
  if (all([&instances](const JobInstance& instance) { return instance.jobCount == instances.front()->jobCount; })) {
    header.jobCount = instances.front()->jobCount;
  }
  if (all([&instances](const JobInstance& instance) { return instance.kind == instances.front()->kind; }) &&
      instances.front()->kind != InstanceKind::base) {
    header.kind = std::string(InstanceKindName(instances.front()->kind));
  }
  WriteTextFile(FilePath(path), ResultsJson(rows, header));
}

void TForm1::TakeInstanceFile(const QString& path, std::string name) {
  instanceFilePath_ = QFileInfo(path).absoluteFilePath();
  instanceName_ = std::move(name);
  fileInstance_ = state.jobInstance;
  setWindowTitle(Caption() + QStringLiteral(" — ") + QFileInfo(path).fileName());
}

}  // namespace sched
