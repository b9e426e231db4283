#include "ui/study/study_window.h"

#include "app/instance_ranges.h"
#include "app/program_state.h"
#include "app/study/run_record.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/summary_tables.h"
#include "app/study/values_text.h"
#include "app/text_file.h"
#include "ui/study/study_charts.h"
#include "ui/study/study_table_model.h"
#include "ui/toolkit/file_chooser.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>

namespace sched {

namespace {

constexpr int kRefreshMilliseconds = 200;

template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdString()); }

std::uint64_t ReadSeedText(const QString& text, const char* what) {
  bool ok = false;
  const qulonglong value = text.trimmed().toULongLong(&ok);
  if (!ok) throw StudyError(std::string(what) + ": \"" + text.toStdString() + "\" is not a whole number from 0");
  return value;
}

QString DurationText(double seconds) {
  const qint64 whole = static_cast<qint64>(seconds + 0.5);
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

StudyWindow::StudyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("studyWindow"));
  setWindowTitle(QStringLiteral("Badanie parametrów"));
  // The file dialog of every window (file_chooser.h), which asks before it replaces a file.
  chooseFile = [this](const QString& caption, const QString& filter, bool save) {
    const std::optional<ChosenFile> file = ChooseFile(
        this, FileRequest{save ? FileRequest::Purpose::save : FileRequest::Purpose::open, caption, QString(), {filter}});
    return file ? file->path : QString();
  };
  BuildControls();
  refreshTimer_.setSingleShot(true);
  connect(&refreshTimer_, &QTimer::timeout, this, [this] { Refresh(); });
  progressTimer_.setInterval(250);
  connect(&progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });
  SetRunning(false);
  resize(1180, 720);
}

StudyWindow::~StudyWindow() {
  if (control_) control_->RequestCancel();
  if (worker_.joinable()) worker_.join();
}

void StudyWindow::BuildControls() {
  auto* settings = new QGroupBox(QStringLiteral("Ustawienia algorytmu (lista „500, 750, 1000” lub zakres „0:50:25”; puste: jak w oknie)"));
  auto* settingsForm = new QFormLayout(settings);
  const auto valuesField = [&](const char* name, const char* caption) {
    auto* field = Named(new QLineEdit, name);
    settingsForm->addRow(QString::fromUtf8(caption), field);
    connect(field, &QLineEdit::textEdited, this, [this] { EditorChanged(); });
    return field;
  };
  populationSizeValues = valuesField("populationSizeValues", "Wielkość populacji");
  generationCountValues = valuesField("generationCountValues", "Liczba pokoleń");
  parentPoolSizeValues = valuesField("parentPoolSizeValues", "Pula rodzicielska");
  pmxFromValues = valuesField("pmxFromValues", "PMX od");
  pmxToValues = valuesField("pmxToValues", "PMX do");
  mutationPerMilleValues = valuesField("mutationPerMilleValues", "Mutacja [‰]");

  auto* instances = new QGroupBox(QStringLiteral("Zadania"));
  auto* instancesGrid = new QGridLayout(instances);
  useCurrentInstance = Named(new QCheckBox(QStringLiteral("bieżące zadanie z okna głównego")), "useCurrentInstance");
  useRandomInstances = Named(new QCheckBox(QStringLiteral("losowe zadania:")), "useRandomInstances");
  useRandomInstances->setChecked(true);
  randomCount = Named(new QSpinBox, "randomCount");
  randomCount->setRange(1, 10000);
  randomCount->setValue(5);
  randomJobCounts = Named(new QLineEdit(QStringLiteral("10")), "randomJobCounts");
  randomPreset = Named(new QComboBox, "randomPreset");
  for (const InstancePreset& preset : kInstancePresets) {
    randomPreset->addItem(QString::fromUtf8(preset.caption.data(), static_cast<qsizetype>(preset.caption.size())));
  }
  randomSeed = Named(new QLineEdit(QStringLiteral("1")), "randomSeed");
  instancesGrid->addWidget(useCurrentInstance, 0, 0, 1, 4);
  instancesGrid->addWidget(useRandomInstances, 1, 0, 1, 4);
  instancesGrid->addWidget(new QLabel(QStringLiteral("po")), 2, 0);
  instancesGrid->addWidget(randomCount, 2, 1);
  instancesGrid->addWidget(new QLabel(QStringLiteral("dla n =")), 2, 2);
  instancesGrid->addWidget(randomJobCounts, 2, 3);
  instancesGrid->addWidget(new QLabel(QStringLiteral("zakresy")), 3, 0);
  instancesGrid->addWidget(randomPreset, 3, 1, 1, 3);
  instancesGrid->addWidget(new QLabel(QStringLiteral("ziarno")), 4, 0);
  instancesGrid->addWidget(randomSeed, 4, 1, 1, 3);

  auto* runs = new QGroupBox(QStringLiteral("Przebiegi"));
  auto* runsForm = new QFormLayout(runs);
  replicates = Named(new QSpinBox, "replicates");
  replicates->setRange(1, 1000000);
  replicates->setValue(10);
  studySeed = Named(new QLineEdit(QStringLiteral("1")), "studySeed");
  runsForm->addRow(QStringLiteral("Powtórzenia"), replicates);
  runsForm->addRow(QStringLiteral("Ziarno badania"), studySeed);
  auto* methods = new QHBoxLayout;
  methodGa = Named(new QCheckBox(QStringLiteral("GA")), "methodGa");
  methodHybrid = Named(new QCheckBox(QStringLiteral("hybryda")), "methodHybrid");
  methodHeuristic = Named(new QCheckBox(QStringLiteral("heurystyka")), "methodHeuristic");
  methodOptimum = Named(new QCheckBox(QStringLiteral("optimum")), "methodOptimum");
  for (QCheckBox* method : {methodGa, methodHybrid, methodHeuristic, methodOptimum}) {
    method->setChecked(true);
    methods->addWidget(method);
  }
  runsForm->addRow(QStringLiteral("Metody"), methods);
  recordGenerations = Named(new QCheckBox(QStringLiteral("zapisuj przebieg pokoleń (zbieżność)")), "recordGenerations");
  recordGenerations->setChecked(true);
  runsForm->addRow(recordGenerations);
  threads = Named(new QSpinBox, "threads");
  threads->setRange(1, 1024);
  threads->setValue(std::max(1, QThread::idealThreadCount()));
  runsForm->addRow(QStringLiteral("Wątki"), threads);

  for (QCheckBox* box : {useCurrentInstance, useRandomInstances, methodGa, methodHybrid, methodHeuristic,
                         methodOptimum, recordGenerations}) {
    connect(box, &QCheckBox::clicked, this, [this] { EditorChanged(); });
  }
  for (QLineEdit* field : {randomJobCounts, randomSeed, studySeed}) {
    connect(field, &QLineEdit::textEdited, this, [this] { EditorChanged(); });
  }
  for (QSpinBox* box : {randomCount, replicates}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { EditorChanged(); });
  }
  connect(randomPreset, &QComboBox::activated, this, [this] { EditorChanged(); });

  loadStudy = Named(new QPushButton(QStringLiteral("Wczytaj…")), "loadStudy");
  saveStudy = Named(new QPushButton(QStringLiteral("Zapisz…")), "saveStudy");
  runStudy = Named(new QPushButton(QStringLiteral("Uruchom")), "runStudy");
  cancelStudy = Named(new QPushButton(QStringLiteral("Anuluj")), "cancelStudy");
  exportCsv = Named(new QPushButton(QStringLiteral("Tabela CSV…")), "exportCsv");
  exportPng = Named(new QPushButton(QStringLiteral("Wykres PNG…")), "exportPng");
  exportSvg = Named(new QPushButton(QStringLiteral("Wykres SVG…")), "exportSvg");
  connect(loadStudy, &QPushButton::clicked, this, [this] { LoadClicked(); });
  connect(saveStudy, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(runStudy, &QPushButton::clicked, this, [this] { RunClicked(); });
  connect(cancelStudy, &QPushButton::clicked, this, [this] { CancelClicked(); });
  connect(exportCsv, &QPushButton::clicked, this, [this] { ExportCsvClicked(); });
  connect(exportPng, &QPushButton::clicked, this, [this] { ExportChartClicked(false); });
  connect(exportSvg, &QPushButton::clicked, this, [this] { ExportChartClicked(true); });

  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(loadStudy);
  fileButtons->addWidget(saveStudy);
  auto* runButtons = new QHBoxLayout;
  runButtons->addWidget(runStudy);
  runButtons->addWidget(cancelStudy);

  auto* editor = new QVBoxLayout;
  editor->addLayout(fileButtons);
  editor->addWidget(settings);
  editor->addWidget(instances);
  editor->addWidget(runs);
  editor->addLayout(runButtons);
  editor->addStretch(1);

  studyProgress = Named(new QProgressBar, "studyProgress");
  studyProgress->setRange(0, 1);
  studyProgress->setValue(0);
  studyProgress->setFormat(QStringLiteral("%v / %m"));
  progressText = Named(new QLabel, "progressText");
  studyStatus = Named(new QLabel, "studyStatus");
  studyStatus->setWordWrap(true);
  studyStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

  tableModel = new StudyTableModel(this);
  sortedTable = new QSortFilterProxyModel(this);
  sortedTable->setSourceModel(tableModel);
  sortedTable->setSortRole(StudyTableModel::kSortRole);
  sortedTable->setDynamicSortFilter(true);
  configurationTable = Named(new QTableView, "configurationTable");
  configurationTable->setModel(sortedTable);
  configurationTable->setSortingEnabled(true);
  configurationTable->sortByColumn(StudyTableModel::kConfiguration, Qt::AscendingOrder);
  configurationTable->verticalHeader()->hide();
  configurationTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  configurationTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  gapChart = Named(new QChartView, "gapChart");
  gapChart->setRenderHint(QPainter::Antialiasing);
  convergenceChart = Named(new QChartView, "convergenceChart");
  convergenceChart->setRenderHint(QPainter::Antialiasing);
  resultTabs = Named(new QTabWidget, "resultTabs");
  resultTabs->addTab(configurationTable, QStringLiteral("Konfiguracje"));
  resultTabs->addTab(gapChart, QStringLiteral("Odstęp od optimum"));
  resultTabs->addTab(convergenceChart, QStringLiteral("Zbieżność"));
  connect(resultTabs, &QTabWidget::currentChanged, this, [this] { SetRunning(Running()); });

  auto* exports = new QHBoxLayout;
  exports->addWidget(new QLabel(QStringLiteral("Eksport:")));
  exports->addWidget(exportCsv);
  exports->addWidget(exportPng);
  exports->addWidget(exportSvg);
  exports->addStretch(1);

  auto* results = new QVBoxLayout;
  results->addWidget(studyProgress);
  results->addWidget(progressText);
  results->addWidget(resultTabs, 1);
  results->addLayout(exports);
  results->addWidget(studyStatus);

  auto* whole = new QHBoxLayout(this);
  whole->addLayout(editor, 0);
  whole->addLayout(results, 1);
}

QString StudyWindow::ResultsPath() const {
  if (studyPath_.isEmpty()) return {};
  return QString::fromStdString(DefaultResultsPath(PathOf(studyPath_), Shard{}).string());
}

void StudyWindow::EditorChanged() { edited_ = true; }

StudyDefinition StudyWindow::EditorStudy() const {
  StudyDefinition study;
  ConfigurationGrid grid;
  const GaSettings& current = gaSettings;
  const auto take = [](QLineEdit* field, const char* what, std::int32_t fallback) {
    const std::optional<IntegerValues> values = ParseValuesText(field->text().toStdString(), what);
    return values ? *values : IntegerValues(std::vector<std::int32_t>{fallback});
  };
  grid.populationSize = take(populationSizeValues, "populationSize", current.populationSize);
  grid.generationCount = take(generationCountValues, "generationCount", current.generationCount);
  grid.parentPoolSize = take(parentPoolSizeValues, "parentPoolSize", current.parentPoolSize);
  grid.mutationPerMille = take(mutationPerMilleValues, "mutationPerMille", current.mutationPerMille);
  const std::optional<IntegerValues> from = ParseValuesText(pmxFromValues->text().toStdString(), "pmxFrom");
  const std::optional<IntegerValues> to = ParseValuesText(pmxToValues->text().toStdString(), "pmxTo");
  if (from && to) throw StudyError("pmxFrom, pmxTo: give one of them, not both (pmxTo is always pmxFrom + 2)");
  if (to) {
    // pmxTo is always pmxFrom + 2: the grid varies pmxFrom.
    if (const auto* range = std::get_if<IntegerRange>(&*to)) {
      grid.pmxFrom = IntegerRange{range->from - 2, range->to - 2, range->step};
    } else {
      std::vector<std::int32_t> values;
      for (const std::int32_t value : std::get<std::vector<std::int32_t>>(*to)) values.push_back(value - 2);
      grid.pmxFrom = values;
    }
  } else {
    grid.pmxFrom = from ? *from : IntegerValues(std::vector<std::int32_t>{current.pmxFrom});
  }
  study.configurations = grid;

  if (useCurrentInstance->isChecked()) {
    InlineInstance current;
    current.name = "bieżące";
    current.instance = jobInstance;
    study.instances.emplace_back(std::in_place_type<InlineInstance>, std::move(current));
  }
  if (useRandomInstances->isChecked()) {
    RandomInstances random;
    const std::optional<IntegerValues> counts = ParseValuesText(randomJobCounts->text().toStdString(), "jobCounts");
    if (!counts) throw StudyError("jobCounts: give the job counts of the random instances");
    random.jobCounts = *counts;
    random.count = randomCount->value();
    random.preset = randomPreset->currentIndex() + 1;
    random.ranges = kInstancePresets[static_cast<std::size_t>(randomPreset->currentIndex())].ranges;
    const std::uint64_t seed = ReadSeedText(randomSeed->text(), "random seed");
    if (seed > 0xFFFFFFFFu) throw StudyError("random seed: lies outside 0 to 4294967295");
    random.seed = static_cast<std::uint32_t>(seed);
    study.instances.push_back(random);
  }
  if (study.instances.empty()) throw StudyError("instances: choose the current instance or random ones");
  study.replicates = replicates->value();
  study.seed = ReadSeedText(studySeed->text(), "seed");
  study.methods = {methodGa->isChecked(), methodHybrid->isChecked(), methodHeuristic->isChecked(),
                   methodOptimum->isChecked()};
  if (!study.methods.ga && !study.methods.hybrid) throw StudyError("methods: needs \"ga\" or \"hybrid\"");
  study.recordGenerations = recordGenerations->isChecked();
  // A round trip through the file's text checks the study as a file would be.
  return ParseStudy(StudyText(study));
}

void StudyWindow::ShowInEditor(const StudyDefinition& study) {
  const QSignalBlocker blockers[] = {QSignalBlocker(randomCount), QSignalBlocker(replicates)};
  if (const auto* grid = std::get_if<ConfigurationGrid>(&study.configurations)) {
    populationSizeValues->setText(Utf8(ValuesText(grid->populationSize)));
    generationCountValues->setText(Utf8(ValuesText(grid->generationCount)));
    parentPoolSizeValues->setText(Utf8(ValuesText(grid->parentPoolSize)));
    pmxFromValues->setText(Utf8(ValuesText(grid->pmxFrom)));
    pmxToValues->clear();
    mutationPerMilleValues->setText(Utf8(ValuesText(grid->mutationPerMille)));
  }
  useCurrentInstance->setChecked(false);
  useRandomInstances->setChecked(false);
  for (const InstanceSource& source : study.instances) {
    if (const auto* random = std::get_if<RandomInstances>(&source)) {
      useRandomInstances->setChecked(true);
      randomCount->setValue(random->count);
      randomJobCounts->setText(Utf8(ValuesText(random->jobCounts)));
      if (random->preset) randomPreset->setCurrentIndex(*random->preset - 1);
      randomSeed->setText(QString::number(random->seed));
    } else if (std::holds_alternative<InlineInstance>(source)) {
      useCurrentInstance->setChecked(true);
    }
  }
  replicates->setValue(study.replicates);
  studySeed->setText(QString::number(study.seed));
  methodGa->setChecked(study.methods.ga);
  methodHybrid->setChecked(study.methods.hybrid);
  methodHeuristic->setChecked(study.methods.heuristic);
  methodOptimum->setChecked(study.methods.optimum);
  recordGenerations->setChecked(study.recordGenerations);
}

StudyDefinition StudyWindow::CurrentStudy() const {
  if (loaded_ && !edited_) return *loaded_;
  return EditorStudy();
}

void StudyWindow::ShowStatus(const QString& text, bool error) {
  studyStatus->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
  studyStatus->setText(text);
}

void StudyWindow::LoadClicked() {
  const QString path = chooseFile(QStringLiteral("Wczytaj badanie"), QStringLiteral("Badania (*.json);;Wszystkie pliki (*)"), false);
  if (path.isEmpty()) return;
  try {
    const StudyDefinition study = ReadStudyFile(PathOf(path));
    loaded_ = study;
    studyPath_ = path;
    ShowInEditor(study);
    edited_ = false;
    ShowStatus(QStringLiteral("Wczytano %1").arg(path));
  } catch (const std::exception& error) {
    ShowStatus(Utf8(error.what()), true);
  }
}

void StudyWindow::SaveClicked() {
  try {
    const StudyDefinition study = CurrentStudy();
    const QString path = chooseFile(QStringLiteral("Zapisz badanie"), QStringLiteral("Badania (*.json)"), true);
    if (path.isEmpty()) return;
    WriteStudyFile(PathOf(path), study);
    loaded_ = study;
    edited_ = false;
    studyPath_ = path;
    ShowStatus(QStringLiteral("Zapisano %1").arg(path));
  } catch (const std::exception& error) {
    ShowStatus(Utf8(error.what()), true);
  }
}

void StudyWindow::RunClicked() {
  if (Running()) return;
  try {
    const StudyDefinition study = CurrentStudy();
    if (studyPath_.isEmpty() || edited_) {
      // The runs stream into a file next to the study file: save it first.
      const QString path = chooseFile(QStringLiteral("Zapisz badanie przed uruchomieniem"),
                                      QStringLiteral("Badania (*.json)"), true);
      if (path.isEmpty()) return;
      WriteStudyFile(PathOf(path), study);
      loaded_ = study;
      edited_ = false;
      studyPath_ = path;
    }
    const ResolvedStudy resolved = ResolveStudy(study, PathOf(studyPath_).parent_path());
    Start(resolved, ResultsPath());
  } catch (const std::exception& error) {
    ShowStatus(Utf8(error.what()), true);
  }
}

void StudyWindow::Start(const ResolvedStudy& study, const QString& resultsPath) {
  study_ = study;
  resultsPath_ = resultsPath;
  accumulator_.emplace(study);
  gaps_.assign(study.configurations.size(), {});
  totalRuns_ = RunCount(study);
  alreadyDone_ = 0;
  {
    std::lock_guard lock(pendingMutex_);
    pending_.clear();
    refreshPosted_ = false;
  }
  tableModel->SetSummary(accumulator_->Summarize());
  ShowGapBoxes(*gapChart, tableModel->Summary(), gaps_);
  ShowConvergence(*convergenceChart, tableModel->Summary());
  studyProgress->setRange(0, static_cast<int>(std::min<std::int64_t>(totalRuns_, INT32_MAX)));
  studyProgress->setValue(0);
  control_ = std::make_unique<StudyControl>();
  ShowStatus(QStringLiteral("Wyniki: %1").arg(resultsPath));

  StudyRunOptions options;
  options.threads = threads->value();
  options.control = control_.get();
  options.onRunFinished = [this](const RunRecord& record) { TakeRun(record); };
  options.onRunInFile = [this](const RunRecord& record) {
    alreadyDone_.fetch_add(1);
    TakeRun(record);
  };
  runClock_.start();
  lastRefresh_.invalidate();
  SetRunning(true);
  progressTimer_.start();
  worker_ = std::thread([this, study, path = PathOf(resultsPath), options] {
    StudyRunResult result;
    QString error;
    try {
      result = RunStudy(study, path, options);
    } catch (const std::exception& failure) {
      error = Utf8(failure.what());
    }
    QMetaObject::invokeMethod(this, [this, result, error] { Finished(result, error); }, Qt::QueuedConnection);
  });
}

void StudyWindow::TakeRun(const RunRecord& record) {
  std::lock_guard lock(pendingMutex_);
  pending_.push_back(record);
  if (refreshPosted_) return;
  refreshPosted_ = true;
  QMetaObject::invokeMethod(this, [this] { RefreshSoon(); }, Qt::QueuedConnection);
}

void StudyWindow::RefreshSoon() {
  if (refreshTimer_.isActive()) return;
  const qint64 since = lastRefresh_.isValid() ? lastRefresh_.elapsed() : kRefreshMilliseconds;
  refreshTimer_.start(static_cast<int>(std::max<qint64>(0, kRefreshMilliseconds - since)));
}

void StudyWindow::Refresh() {
  std::vector<RunRecord> records;
  {
    std::lock_guard lock(pendingMutex_);
    records.swap(pending_);
    refreshPosted_ = false;
  }
  lastRefresh_.start();
  if (!accumulator_ || !study_) return;
  const bool gaOnChart = study_->methods.ga;
  for (const RunRecord& record : records) {
    accumulator_->Add(record);
    const std::optional<float>& cmax = gaOnChart ? record.ga : record.hybrid;
    if (record.error.empty() && cmax && record.optimum) {
      gaps_[static_cast<std::size_t>(record.key.configuration)].push_back(GapPercent(*cmax, *record.optimum));
    }
  }
  if (records.empty()) return;
  tableModel->SetSummary(accumulator_->Summarize());
  ShowGapBoxes(*gapChart, tableModel->Summary(), gaps_);
  ShowConvergence(*convergenceChart, tableModel->Summary());
  ShowProgress();
}

void StudyWindow::ShowProgress() {
  if (!control_) return;
  const std::int64_t done = alreadyDone_.load() + control_->RunsFinished();
  studyProgress->setValue(static_cast<int>(std::min<std::int64_t>(done, studyProgress->maximum())));
  QString text = QStringLiteral("Przebiegi: %1 z %2").arg(done).arg(totalRuns_);
  const double share = control_->Progress();
  if (Running() && share > 0.001 && control_->RunsToDo() > 0) {
    const double elapsed = static_cast<double>(runClock_.elapsed()) / 1000.0;
    text += QStringLiteral(" · pozostało ok. %1").arg(DurationText(elapsed / share * (1 - share)));
  }
  progressText->setText(text);
}

void StudyWindow::Finished(const StudyRunResult& result, const QString& error) {
  if (worker_.joinable()) worker_.join();
  progressTimer_.stop();
  refreshTimer_.stop();
  Refresh();
  ShowProgress();
  SetRunning(false);
  if (!error.isEmpty()) {
    ShowStatus(error, true);
  } else if (result.cancelled) {
    ShowStatus(QStringLiteral("Anulowano: zachowano %1 z %2 przebiegów w %3; ponowne uruchomienie dokończy badanie.")
                   .arg(result.alreadyDone + result.finished)
                   .arg(totalRuns_)
                   .arg(resultsPath_));
  } else {
    ShowStatus(QStringLiteral("Zakończono: %1 przebiegów (%2 wcześniej zapisanych), wyniki w %3.")
                   .arg(result.alreadyDone + result.finished)
                   .arg(result.alreadyDone)
                   .arg(resultsPath_));
  }
  emit StudyEnded();
}

void StudyWindow::CancelClicked() {
  if (control_ && Running()) control_->RequestCancel();
}

void StudyWindow::SetRunning(bool running) {
  for (QWidget* control : std::initializer_list<QWidget*>{loadStudy, saveStudy, runStudy, threads}) {
    control->setEnabled(!running);
  }
  cancelStudy->setEnabled(running);
  const bool chart = resultTabs->currentWidget() != configurationTable;
  exportPng->setEnabled(chart);
  exportSvg->setEnabled(chart);
}

void StudyWindow::ExportCsvClicked() {
  const QString path = chooseFile(QStringLiteral("Zapisz tabelę"), QStringLiteral("CSV (*.csv)"), true);
  if (path.isEmpty()) return;
  const std::string text = SummaryCsv(tableModel->Summary());
  try {
    WriteTextFile(PathOf(path), text);
  } catch (const FileError& error) {
    ShowStatus(QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, Utf8(error.Reason())), true);
    return;
  }
  ShowStatus(QStringLiteral("Zapisano %1").arg(path));
}

void StudyWindow::ExportChartClicked(bool svg) {
  auto* view = qobject_cast<QChartView*>(resultTabs->currentWidget());
  if (view == nullptr) return;
  const QString path = chooseFile(svg ? QStringLiteral("Zapisz wykres jako SVG") : QStringLiteral("Zapisz wykres jako PNG"),
                                  svg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)"), true);
  if (path.isEmpty()) return;
  try {
    if (svg) {
      ExportChartSvg(*view, path);
    } else {
      ExportChartPng(*view, path);
    }
    ShowStatus(QStringLiteral("Zapisano %1").arg(path));
  } catch (const std::exception& error) {
    ShowStatus(Utf8(error.what()), true);
  }
}

void StudyWindow::closeEvent(QCloseEvent* event) {
  // Closing stops the runs in progress; the finished ones stay in the file.
  CancelClicked();
  QWidget::closeEvent(event);
}

}  // namespace sched
