/*
 * Edits a parameter study, loads and saves it as a JSON file, runs it through a StudySession and
 * shows the streamed runs as a table, charts, a progress bar and exports. ReadEditor gathers the
 * fields. CurrentStudy combines them with basis_ (the study last loaded or saved and how it was
 * shown) and the main window's values. RunClicked resolves the study, saves it where needed and
 * hands it to Start. The session's signals then feed results_ through RunsTaken, ShowProgress,
 * Finished and Failed. studyPath_ must name the study's file before ShowInEditor runs, because the
 * instance files' job counts and all later rebasing are measured from that file's folder.
 */
#include "ui/study/study_window.h"

#include "app/study/html_report.h"
#include "app/study/study_diagram.h"
#include "app/study/study_file.h"
#include "app/study/summarize_results.h"
#include "app/study/summary_tables.h"
#include "app/text_file.h"
#include "ui/study/study_charts.h"
#include "ui/study/study_table_model.h"
#include "ui/study/study_window_texts.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/toolkit/file_problem_text.h"
#include "ui/toolkit/language.h"
#include "ui/views/view_export.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace sched {

namespace {

// The length is passed explicitly, so the whole std::string, including any zero bytes inside it,
// is decoded as UTF-8.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Goes through the Qt string's UTF-8 bytes; every study, results and instance path in the window
// is built this way.
std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdString()); }

// The captions the charts' hints name, as the window shows them.
StudyChartCaptions ChartCaptions(const StudyWindow& window) {
  // The button texts are read at each call, so the charts' hints always name the captions the
  // buttons show at that moment.
  return {window.runStudy->text(), window.recordGenerations->text(), window.methodOptimum->text()};
}

// Says that nothing was saved and puts the focus into the first field whose
// value is refused.
void ShowRefused(QLabel* status, const std::array<QLabel*, kSettingsFieldCount>& errors,
                 const std::array<QLineEdit*, kSettingsFieldCount>& fields) {
  // Fields are tried in index order, so the first visible error label wins; when none is visible
  // the focus stays where it is and only the status changes.
  for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
    if (!errors[i]->isHidden()) {
      fields[i]->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  // The same red that ShowStatus uses for errors.
  status->setStyleSheet(QStringLiteral("color: #b00000;"));
  status->setText(QCoreApplication::translate("sched::StudyWindow", "Nic nie zapisano: popraw wartości opisane przy polach."));
}

}  // namespace

// No default name and a single filter; a cancelled dialog gives an empty string, which every
// caller checks before going on.
QString StudyWindow::chooseFile(const QString& caption, const QString& filter, bool save) {
  const std::optional<ChosenFile> file = ChooseFile(
      this, FileRequest{save ? FileRequest::Purpose::save : FileRequest::Purpose::open, caption, QString(), {filter}});
  return file ? file->path : QString();
}

StudyWindow::StudyWindow(const ProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), session_(new StudySession(this)) {
  setObjectName(QStringLiteral("studyWindow"));
  setWindowTitle(QCoreApplication::translate("sched::StudyWindow", "Badanie parametrów"));
  // The controls must exist before the charts are cleared, the signals connected and SetRunning
  // reads tableModel and the export buttons.
  BuildControls();
  BuildTableControls();
  ClearStudyCharts(*gapChart, *convergenceChart, ChartCaptions(*this));
  connect(session_, &StudySession::runsTaken, this, &StudyWindow::RunsTaken);
  connect(session_, &StudySession::progress, this, &StudyWindow::ShowProgress);
  connect(session_, &StudySession::finished, this, &StudyWindow::Finished);
  connect(session_, &StudySession::failed, this, &StudyWindow::Failed);
  SetRunning(false);
  // Fills the bar with the planned count while no run has been shown yet.
  ShowPlannedRuns();
  resize(1180, 720);
}

// Empty until the study has a file; otherwise the default results file of the whole study (an
// empty Shard) next to the study file.
QString StudyWindow::ResultsPath() const {
  if (studyPath_.isEmpty()) return {};
  return QString::fromStdString(DefaultResultsPath(PathOf(studyPath_), Shard{}).string());
}

void StudyWindow::EnableFamilyFields() {
  // The family comes from the combo's item data, not its index, so the order of the list's entries
  // does not matter here.
  const auto kind = static_cast<InstanceKind>(randomKind->currentData().toInt());
  randomReleaseSpread->setEnabled(HasReleaseTimes(kind));
  randomShorteningStart->setEnabled(HasBoundedShortening(kind));
  randomShorteningEnd->setEnabled(HasBoundedShortening(kind));
}

EditorFields StudyWindow::ReadEditor() const {
  EditorFields fields;
  fields.settings = {populationSizeValues->text().toStdString(),   generationCountValues->text().toStdString(),
                     parentPoolSizeValues->text().toStdString(),   pmxFromValues->text().toStdString(),
                     pmxToValues->text().toStdString(),            mutationPerMilleValues->text().toStdString(),
                     crossoverValues->text().toStdString(),        mutationOperatorValues->text().toStdString(),
                     selectionValues->text().toStdString(),        tournamentSizeValues->text().toStdString()};
  fields.useCurrentInstance = useCurrentInstance->isChecked();
  fields.useRandomInstances = useRandomInstances->isChecked();
  fields.randomCount = randomCount->value();
  fields.randomJobCounts = randomJobCounts->text().toStdString();
  // The preset box's index 0 stands for preset 1; ShowInEditor subtracts the same 1 when it writes
  // the field back.
  fields.randomPreset = randomPreset->currentIndex() + 1;
  fields.randomSeed = randomSeed->text().toStdString();
  fields.randomFamily = {static_cast<InstanceKind>(randomKind->currentData().toInt()),
                         randomReleaseSpread->text().toStdString(), randomShorteningStart->text().toStdString(),
                         randomShorteningEnd->text().toStdString(), randomCorrelated->isChecked()};
  fields.replicates = replicates->value();
  fields.seed = studySeed->text().toStdString();
  fields.methods = {methodGa->isChecked(), methodHybrid->isChecked(), methodHeuristic->isChecked(),
                    methodOptimum->isChecked()};
  fields.recordGenerations = recordGenerations->isChecked();
  return fields;
}

// Shows `study` as the one loaded: what the fields cannot show is kept and
// said to be kept, and later edits are measured against what they show.
void StudyWindow::ShowInEditor(const StudyDefinition& study) {
  // ShowStudy splits the study into what the fields can show and the parts they cannot, which are
  // kept apart in shown.kept.
  StudyInEditor shown = ShowStudy(study);
  const EditorFields& fields = shown.fields;
  populationSizeValues->setText(Utf8(fields.settings.populationSize));
  generationCountValues->setText(Utf8(fields.settings.generationCount));
  parentPoolSizeValues->setText(Utf8(fields.settings.parentPoolSize));
  pmxFromValues->setText(Utf8(fields.settings.pmxFrom));
  pmxToValues->setText(Utf8(fields.settings.pmxTo));
  mutationPerMilleValues->setText(Utf8(fields.settings.mutationPerMille));
  crossoverValues->setText(Utf8(fields.settings.crossover));
  mutationOperatorValues->setText(Utf8(fields.settings.mutationOperator));
  selectionValues->setText(Utf8(fields.settings.selection));
  tournamentSizeValues->setText(Utf8(fields.settings.tournamentSize));
  useCurrentInstance->setChecked(fields.useCurrentInstance);
  useRandomInstances->setChecked(fields.useRandomInstances);
  randomCount->setValue(fields.randomCount);
  randomJobCounts->setText(Utf8(fields.randomJobCounts));
  randomPreset->setCurrentIndex(fields.randomPreset - 1);
  randomSeed->setText(Utf8(fields.randomSeed));
  randomKind->setCurrentIndex(randomKind->findData(static_cast<int>(fields.randomFamily.kind)));
  randomReleaseSpread->setText(Utf8(fields.randomFamily.releaseSpread));
  randomShorteningStart->setText(Utf8(fields.randomFamily.shorteningStart));
  randomShorteningEnd->setText(Utf8(fields.randomFamily.shorteningEnd));
  randomCorrelated->setChecked(fields.randomFamily.correlated);
  replicates->setValue(fields.replicates);
  studySeed->setText(Utf8(fields.seed));
  methodGa->setChecked(fields.methods.ga);
  methodHybrid->setChecked(fields.methods.hybrid);
  methodHeuristic->setChecked(fields.methods.heuristic);
  methodOptimum->setChecked(fields.methods.optimum);
  recordGenerations->setChecked(fields.recordGenerations);
  // A field that cannot hold a value (a spin box's limit) reads back
  // otherwise: what it reads back counts as unchanged.
  shown.fields = ReadEditor();
  // The label naming the kept parts is hidden when nothing is kept.
  keptParts->setText(KeptText(shown.kept));
  keptParts->setVisible(!shown.kept.Empty());
  // Instance file names are relative to the study's folder; a study without a file gets an empty
  // base path.
  basis_.fileJobCounts = InstanceFileJobCounts(
      shown.kept.instanceFiles, studyPath_.isEmpty() ? std::filesystem::path() : PathOf(studyPath_).parent_path());
  // basis_ is replaced only after the fields have been written and read back, so the placeholders
  // and checks that follow compare against the new study.
  basis_.loaded = study;
  basis_.shown = std::move(shown);
  ShowMainWindowPlaceholders();
  // Passing true clears typing_, so every refused field shows its message at once.
  CheckSettings(true);
}

// Runs on every show and on every return from another window, because the main window's settings
// fill the placeholders and take part in the checks.
void StudyWindow::MainWindowValuesChanged() {
  ShowMainWindowPlaceholders();
  CheckSettings(false);
}

MainWindowValues StudyWindow::MainWindow() const { return {state_.gaSettings, state_.jobInstance}; }

void StudyWindow::ShowMainWindowPlaceholders() {
  // Decides whether empty fields stand for the main window's values or for the configuration list
  // that came with the loaded study.
  const bool fromFields = SettingsFromFields(basis_, ReadEditor());
  for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
    const QString value = Utf8(MainWindowFieldText(static_cast<SettingsField>(i), state_.gaSettings));
    settingsFields_[i]->setPlaceholderText(fromFields ? QCoreApplication::translate("sched::StudyWindow", "jak w oknie: %1").arg(value)
                                                      : QCoreApplication::translate("sched::StudyWindow", "z wczytanej listy konfiguracji"));
  }
}

// With now false, a field marked in typing_ keeps a hidden message hidden, and only a message
// already shown gets its text updated. For example, field 2 refused while being typed stays silent
// until a later check with now true. A field with no refusal is always cleared. The result is true
// only when nothing is refused.
bool StudyWindow::CheckSettings(bool now) {
  if (now) typing_.reset();
  const std::vector<SettingsFieldRefusal> refusals = RefusedEditorSettings(basis_, ReadEditor(), MainWindow());
  for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
    QLabel* error = settingsErrors_[i];
    const auto refusal = std::find_if(refusals.begin(), refusals.end(), [i](const SettingsFieldRefusal& r) {
      return static_cast<std::size_t>(r.field) == i;
    });
    if (refusal == refusals.end()) {
      error->clear();
      error->hide();
    } else if (!typing_.test(i) || !error->isHidden()) {
      error->setText(Utf8(refusal->text));
      error->show();
    }
  }
  return refusals.empty();
}

// Can throw on values the study refuses; every caller wraps it in a try, and ShowPlannedRuns
// treats the exception as an unknown count.
StudyDefinition StudyWindow::CurrentStudy() const { return EditorStudy(basis_, ReadEditor(), MainWindow()); }

// Writes the study to `path`, its instance files rebased from the folder of
// the study it came from, and shows it as the one loaded.
void StudyWindow::SaveStudyAs(const QString& path, const StudyDefinition& study) {
  // A study without a file keeps its instance names as they are; otherwise they are rebased from
  // the old study's folder to the new file's folder.
  const StudyDefinition saved =
      studyPath_.isEmpty() ? study
                           : RebaseInstanceFiles(study, PathOf(studyPath_).parent_path(), PathOf(path).parent_path());
  WriteStudyFile(PathOf(path), saved);
  // Set before ShowInEditor, which resolves the kept instance files from this path's folder.
  studyPath_ = path;
  ShowInEditor(saved);
}

void StudyWindow::ShowStatus(const QString& text, bool error) {
  studyStatus->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
  studyStatus->setText(text);
}

void StudyWindow::LoadClicked() {
  const QString path = chooseFile(QCoreApplication::translate("sched::StudyWindow", "Wczytaj badanie"), QCoreApplication::translate("sched::StudyWindow", "Badania (*.json);;Wszystkie pliki (*)"), false);
  if (path.isEmpty()) return;
  try {
    // studyPath_ changes only once the file has been read, so a read error leaves the loaded study
    // in place.
    const StudyDefinition study = ReadStudyFile(PathOf(path));
    studyPath_ = path;
    ShowInEditor(study);
    // The previous study's table, charts and progress no longer match the loaded one.
    ClearResults();
    ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Wczytano %1").arg(path));
  } catch (const std::exception& error) {
    ShowStatus(ErrorTextOf(error), true);
  }
}

QString StudyWindow::AskStudyPath(const QString& caption) {
  QString path = chooseFile(caption, QCoreApplication::translate("sched::StudyWindow", "Badania (*.json)"), true);
  // Adds the suffix when it is missing: "plan" becomes "plan.json", and an empty path (a cancelled
  // dialog) is returned unchanged.
  if (path.isEmpty() || path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) return path;
  path += QStringLiteral(".json");
  // The dialog asked about the name as typed, not about this one.
  if (QFileInfo(path).exists() && !ConfirmReplace(this, caption, path)) return {};
  return path;
}

void StudyWindow::SaveClicked() {
  // The check comes before the study is built and before any dialog opens, so a refused value
  // never prompts for a file name.
  if (!CheckSettings(true)) {
    ShowRefused(studyStatus, settingsErrors_, settingsFields_);
    return;
  }
  try {
    // Built before the dialog, so a study that throws shows its error without asking for a path.
    const StudyDefinition study = CurrentStudy();
    const QString path = AskStudyPath(QCoreApplication::translate("sched::StudyWindow", "Zapisz badanie"));
    if (path.isEmpty()) return;
    SaveStudyAs(path, study);
    ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Zapisano %1").arg(path));
  } catch (const std::exception& error) {
    ShowStatus(ErrorTextOf(error), true);
  }
}

void StudyWindow::RunClicked() {
  // A second click while the session runs is ignored.
  if (Running()) return;
  if (!CheckSettings(true)) {
    ShowRefused(studyStatus, settingsErrors_, settingsFields_);
    return;
  }
  try {
    const StudyDefinition study = CurrentStudy();
    // Refused before anything is written: the instance files are read from
    // where the study came from.
    ResolvedStudy resolved =
        ResolveStudy(study, studyPath_.isEmpty() ? std::filesystem::current_path() : PathOf(studyPath_).parent_path());
    // The runs stream into a file next to the study file: a new study is
    // saved first; an edited one over its file, unless that file's results
    // belong to the study as it was, when it needs a name of its own.
    const bool unsaved = studyPath_.isEmpty() || !basis_.loaded;
    // There are three cases. A study without a file is always saved first. An edited study whose
    // results file is not empty asks for a new name. An edited study without results is written
    // over its own file without asking.
    if (unsaved || study != *basis_.loaded) {
      // QFileInfo reports size 0 for a file that does not exist, so a missing results file counts
      // as no results.
      const bool hasResults = !unsaved && QFileInfo(ResultsPath()).size() > 0;
      QString path = studyPath_;
      if (unsaved || hasResults) {
        path = AskStudyPath(unsaved ? QCoreApplication::translate("sched::StudyWindow", "Zapisz badanie przed uruchomieniem")
                                    : QCoreApplication::translate("sched::StudyWindow", "Zapisz zmienione badanie pod nową nazwą (wyniki w %1 należą "
                                                     "do badania sprzed zmian)")
                                          .arg(QFileInfo(ResultsPath()).fileName()));
        if (path.isEmpty()) return;
      }
      // This also replaces basis_ and studyPath_, so ResultsPath below names the file next to the
      // saved study.
      SaveStudyAs(path, study);
      // Saved into another folder, its instance files are named from there.
      if (*basis_.loaded != study) resolved = ResolveStudy(*basis_.loaded, PathOf(studyPath_).parent_path());
    }
    Start(resolved, ResultsPath());
  } catch (const std::exception& error) {
    ShowStatus(ErrorTextOf(error), true);
  }
}

void StudyWindow::Start(const ResolvedStudy& study, const QString& resultsPath) {
  resultsPath_ = resultsPath;
  // results_ must hold the new study before ShowResults, which dereferences it.
  results_.emplace(study);
  totalRuns_ = RunCount(study);
  ShowResults();
  // From here on, ShowPlannedRuns no longer overwrites the bar with the planned count.
  runShown_ = true;
  ShowRunsDone(0, totalRuns_);
  ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Wyniki: %1").arg(resultsPath));
  session_->Start(study, PathOf(resultsPath), threads->value());
  SetRunning(true);
}

void StudyWindow::RunsTaken(const std::vector<RunRecord>& records) {
  // Records that arrive after ClearResults has dropped the study are discarded.
  if (!results_) return;
  for (const RunRecord& record : records) results_->Add(record);
  ShowResults();
  SetRunning(Running());  // the charts' exports follow what the charts show
}

void StudyWindow::ShowResults() {
  // The table is filled first, because both charts read the summary through tableModel.
  ShowTable(results_->Summarize());
  ShowGapBoxes(*gapChart, tableModel->Summary(), results_->Gaps(), ChartCaptions(*this));
  ShowConvergence(*convergenceChart, tableModel->Summary(), ChartCaptions(*this));
}

void StudyWindow::ShowProgress(std::int64_t done, std::int64_t total, std::optional<double> secondsLeft) {
  // Progress that arrives after ClearResults leaves the bar showing the planned count.
  if (!results_) return;
  ShowRunsDone(done, total, secondsLeft ? DurationText(*secondsLeft) : QString());
}

void StudyWindow::Finished(const StudyRunResult& result) {
  SetRunning(false);
  // The bar, its label and the message: the runs in the file, as the runner counted them.
  ShowRunsDone(result.alreadyDone + result.finished, result.shardRuns);
  if (result.cancelled) {
    ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Anulowano: zachowano %1 z %2 przebiegów w %3; ponowne uruchomienie dokończy badanie.")
                   .arg(result.alreadyDone + result.finished)
                   .arg(totalRuns_)
                   .arg(resultsPath_));
  } else {
    ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Zakończono: %1 przebiegów (%2 wcześniej zapisanych), wyniki w %3.")
                   .arg(result.alreadyDone + result.finished)
                   .arg(result.alreadyDone)
                   .arg(resultsPath_));
  }
  // Emitted after both ends, whether the run finished or was cancelled, and also by Failed.
  emit StudyEnded();
}

void StudyWindow::Failed(const QString& error) {
  SetRunning(false);
  ShowStatus(error, true);
  emit StudyEnded();
}

void StudyWindow::CancelClicked() { session_->Cancel(); }

void StudyWindow::StopAndWait() {
  if (!Running()) return;
  // StopAndWait blocks until the session stops, so a wait cursor covers the pause.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  session_->StopAndWait();  // its queued end still comes, and shows the cancel
  QApplication::restoreOverrideCursor();
}

void StudyWindow::SetRunning(bool running) {
  // Loading, saving, starting and the thread count are locked during a run, so the study and its
  // results file cannot change under the session.
  for (QWidget* control : std::initializer_list<QWidget*>{loadStudy, saveStudy, runStudy, threads}) {
    control->setEnabled(!running);
  }
  cancelStudy->setEnabled(running);
  exportCsv->setEnabled(tableModel->rowCount() > 0);
  // A report needs a results file on disk, and a diagram needs the results held in memory.
  exportReport->setEnabled(tableModel->rowCount() > 0 && !resultsPath_.isEmpty());
  exportDiagram->setEnabled(tableModel->rowCount() > 0 && results_.has_value());
  // PNG and SVG exports are offered only while the current tab shows a study chart.
  const bool chart = ShowsStudyChart(resultTabs->currentWidget());
  exportPng->setEnabled(chart);
  exportSvg->setEnabled(chart);
}

void StudyWindow::ExportCsvClicked() {
  const QString path = chooseFile(QCoreApplication::translate("sched::StudyWindow", "Zapisz tabelę"), QStringLiteral("CSV (*.csv)"), true);
  if (path.isEmpty()) return;
  // The CSV covers the summary the model holds; only a FileError from the write is turned into a
  // status message.
  const std::string text = SummaryCsv(tableModel->Summary());
  try {
    WriteExportFile(path, text);
  } catch (const FileError& error) {
    ShowStatus(ErrorTextOf(error), true);
    return;
  }
  ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Zapisano %1").arg(path));
}

void StudyWindow::ExportChartClicked(bool svg) {
  auto* view = qobject_cast<QChartView*>(resultTabs->currentWidget());
  // Another kind of tab, or a chart that is not a study chart, makes the click do nothing.
  if (view == nullptr || !ShowsStudyChart(view)) return;
  const QString path = chooseFile(svg ? QCoreApplication::translate("sched::StudyWindow", "Zapisz wykres jako SVG") : QCoreApplication::translate("sched::StudyWindow", "Zapisz wykres jako PNG"),
                                  svg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)"), true);
  if (path.isEmpty()) return;
  try {
    if (svg) {
      ExportChartSvg(*view, path);
    } else {
      ExportChartPng(*view, path);
    }
    ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Zapisano %1").arg(path));
  } catch (const std::exception& error) {
    ShowStatus(ErrorTextOf(error), true);
  }
}

// The report of the results file the window runs into, as the command
// line's `report` writes it.
void StudyWindow::ReportClicked() {
  if (resultsPath_.isEmpty()) return;
  const QString path = chooseFile(QCoreApplication::translate("sched::StudyWindow", "Zapisz raport"),
                                  QStringLiteral("HTML (*.html)"), true);
  if (path.isEmpty()) return;
  try {
    // The results file is read again from disk rather than taken from results_, so the report
    // covers every run that file holds.
    const MergedResults merged = SummarizeResultFiles({PathOf(resultsPath_)});
    const std::string html = HtmlReport(
        merged, {.resultFiles = {QFileInfo(resultsPath_).fileName().toStdString()},
                 .output = QFileInfo(path).fileName().toStdString()});
    WriteExportFile(path, html);
  } catch (const std::exception& error) {
    ShowStatus(ErrorTextOf(error), true);
    return;
  }
  ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Zapisano %1").arg(path));
}

// The critical-difference diagram of the method the table shows, written
// as the Qt-free SVG text, or that text drawn as PNG: the format by the
// name's suffix, else by the filter chosen.
void StudyWindow::DiagramClicked() {
  if (!results_) return;
  // No diagram comes back when fewer than two configurations have results on the same instances,
  // and the status then says so.
  const std::optional<CriticalDifferenceDiagram> diagram = StudyDiagram(
      results_->Configurations(), results_->Compared(), tableModel->ShownMethod(), InstalledCaptionLanguage());
  if (!diagram) {
    ShowStatus(QCoreApplication::translate("sched::StudyWindow",
                                           "Diagram CD wymaga co najmniej dwóch konfiguracji z wynikami na tych "
                                           "samych zadaniach."),
               true);
    return;
  }
  const std::optional<ChosenFile> file =
      ChooseFile(this, FileRequest{FileRequest::Purpose::save,
                                   QCoreApplication::translate("sched::StudyWindow", "Zapisz diagram CD"),
                                   QString(),
                                   {QStringLiteral("SVG (*.svg)"), QStringLiteral("PNG (*.png)")}});
  if (!file) return;
  const QString suffix = QFileInfo(file->path).suffix().toLower();
  // A suffix of "png" or "svg" decides the format, and otherwise the chosen filter does: "cd.svg"
  // with the PNG filter gives SVG, and "cd" with the PNG filter gives PNG. The path is written as
  // chosen, with no suffix added.
  const bool png = suffix == QStringLiteral("png") || (suffix != QStringLiteral("svg") && FilterSuffix(file->filter) == QStringLiteral("png"));
  try {
    const std::string svg = CriticalDifferenceSvg(*diagram);
    if (png) {
      const QByteArray bytes = SvgAsPngBytes(svg);
      // An empty byte array means the SVG could not be drawn, and it is reported through the same
      // catch as a failed write.
      if (bytes.isEmpty()) {
        throw std::runtime_error(QCoreApplication::translate("sched::StudyWindow", "Nie można utworzyć obrazu PNG dla %1")
                                     .arg(file->path)
                                     .toStdString());
      }
      WriteExportFile(file->path, bytes);
    } else {
      WriteExportFile(file->path, svg);
    }
  } catch (const std::exception& error) {
    ShowStatus(ErrorTextOf(error), true);
    return;
  }
  ShowStatus(QCoreApplication::translate("sched::StudyWindow", "Zapisano %1").arg(file->path));
}

void StudyWindow::showEvent(QShowEvent* event) {
  // Fitted only once, on the first show the program asks for, not on one the window system causes.
  if (!event->spontaneous() && !fitted_) {
    fitted_ = true;
    FitToScreen();
  }
  QWidget::showEvent(event);
  // Each show refreshes the placeholders and checks against the main window's current settings.
  MainWindowValuesChanged();
}

void StudyWindow::changeEvent(QEvent* event) {
  // Back from the main window, whose values may have changed.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) MainWindowValuesChanged();
  QWidget::changeEvent(event);
}

// No larger than the free area of the screen, and inside it; the contents
// scroll where they do not fit.
void StudyWindow::FitToScreen() {
  const QScreen* place = screen();
  if (place == nullptr) return;
  const QRect free = place->availableGeometry();
  // Without a native window yet, the frame counts as zero.
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Example: an available area of 1920×1040 with frame margins of 8, 31, 8 and 8 leaves room for
  // 1904×1001, so 1180×720 is kept.
  const QSize room = free.size().shrunkBy(frame);
  resize(size().boundedTo(room));
  const QSize outer = size().grownBy(frame);
  // The std::max keeps the clamp's upper bound at or above its lower one when the framed window is
  // wider or taller than the area. In the example above, x is held within 0 to 1920 − 1196 = 724.
  move(std::clamp(x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())),
       std::clamp(y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
}

void StudyWindow::closeEvent(QCloseEvent* event) {
  // Closing stops the runs in progress; the finished ones stay in the file.
  CancelClicked();
  QWidget::closeEvent(event);
}

// Shows the summary in the table, and offers its methods in the switch.
void StudyWindow::ShowTable(const StudySummary& summary) {
  // SetSummary keeps the method shown when the new summary still has its rows.
  tableModel->SetSummary(summary);
  gapToBestFoundNote->setText(GapToBestFoundText(summary));
  gapToBestFoundNote->setVisible(!gapToBestFoundNote->text().isEmpty());
  QStringList keys;
  for (const std::string& method : tableModel->Methods()) keys << QString::fromStdString(method);
  QStringList offered;
  for (int i = 0; i < tableMethod->count(); ++i) offered << tableMethod->itemData(i).toString();
  // Changing the combo here must not fire its change signal and switch the model back while the
  // list is being rebuilt.
  const QSignalBlocker blocker(tableMethod);
  // The list is rebuilt only when the methods differ, so each refresh during a run leaves an
  // unchanged list alone.
  if (offered != keys) {
    tableMethod->clear();
    for (const QString& key : keys) tableMethod->addItem(MethodCaption(key.toStdString()), key);
  }
  // indexOf gives -1 when the shown method is not offered, for example with an empty summary, and
  // that leaves the combo with no selection.
  tableMethod->setCurrentIndex(static_cast<int>(keys.indexOf(QString::fromStdString(tableModel->ShownMethod()))));
  // With a single method there is nothing to switch to.
  tableMethod->setEnabled(keys.size() > 1);
}

// "9 × 5 × 10 = 450 przebiegów": the editor's study, configurations x
// instances x replicates. Until a run starts, the bar shows the same count.
void StudyWindow::ShowPlannedRuns() {
  std::optional<PlannedRuns> planned;
  try {
    // Any exception means some field is refused; the count is then reported as unknown.
    planned = PlanRuns(CurrentStudy());
  } catch (const std::exception&) {
    // The editor holds a value the study refuses; the field says which.
  }
  if (planned) {
    plannedRuns->setText(QCoreApplication::translate("sched::StudyWindow", "%1 × %2 × %3 = %4 %5 (konfiguracje × zadania × powtórzenia)")
                             .arg(planned->configurations)
                             .arg(planned->instances)
                             .arg(planned->replicates)
                             .arg(planned->Runs())
                             .arg(RunsWord(planned->Runs())));
  } else {
    plannedRuns->setText(QCoreApplication::translate("sched::StudyWindow", "Liczba przebiegów: nieznana, dopóki ustawienia badania są błędne"));
  }
  // During and after a run the bar belongs to the run's counts.
  if (runShown_) return;
  if (planned) {
    ShowRunsDone(0, planned->Runs());
  } else {
    // A range of 0 to 1 at value 0 with no text shows an empty bar rather than the busy bar that a
    // range of 0 to 0 would give.
    studyProgress->setRange(0, 1);
    studyProgress->setValue(0);
    studyProgress->setTextVisible(false);
    progressText->clear();
  }
}

// The bar and its label from one count.
void StudyWindow::ShowRunsDone(std::int64_t done, std::int64_t total, const QString& timeLeft) {
  // QProgressBar takes int values, so 64-bit counts are clamped to between 0 and INT32_MAX.
  const auto bounded = [](std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, 0, INT32_MAX)); };
  // A maximum of at least 1 keeps a total of 0 from turning the bar into a busy indicator: done 5
  // with total 0 gives a range of 0 to 1, a value of 1 and the text "5 / 0".
  studyProgress->setRange(0, std::max(1, bounded(total)));
  studyProgress->setValue(std::min(bounded(done), studyProgress->maximum()));
  // The text uses the counts without clamping, even where the bar itself is clamped.
  studyProgress->setFormat(QStringLiteral("%1 / %2").arg(done).arg(total));
  studyProgress->setTextVisible(true);
  QString text = QCoreApplication::translate("sched::StudyWindow", "Przebiegi: %1 z %2").arg(done).arg(total);
  if (!timeLeft.isEmpty()) text += QCoreApplication::translate("sched::StudyWindow", " · pozostało ok. %1").arg(timeLeft);
  progressText->setText(text);
}

// Forgets the study last run: its table, its charts and its progress.
void StudyWindow::ClearResults() {
  // Dropped first, so RunsTaken and ShowProgress ignore anything still on its way from an earlier
  // run.
  results_.reset();
  totalRuns_ = 0;
  ShowTable(StudySummary{});
  ClearStudyCharts(*gapChart, *convergenceChart, ChartCaptions(*this));
  // Cleared before ShowPlannedRuns, so the bar goes back to showing the planned count.
  runShown_ = false;
  ShowPlannedRuns();
  // Refreshes the export buttons now that the table is empty.
  SetRunning(Running());
}

}  // namespace sched
