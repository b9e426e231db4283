// The study window's controls and their layout: the editor on the left,
// the plan, the progress, the result tabs and the exports on the right, all
// inside a scroll area; each control is connected to its handler.

#include "app/ga_settings_table.h"
#include "app/instance_ranges.h"
#include "ui/study/study_table_model.h"
#include "ui/study/study_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/language.h"
#include "ui/views/view_words.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

namespace sched {

namespace {

// Returns the control it was given, so that a control can be created, named and stored in one
// expression; the names passed in this file are plain ASCII, so reading them as Latin-1 keeps them
// as written.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

// Creates every control of the window, stores each in its public member, connects it to its
// handler and lays the whole out inside studyScroll, which becomes the window's only child;
// BuildTableControls reads resultTabs, configurationTable and threads and searches the children
// made here, so this has to have run before it.
void StudyWindow::BuildControls() {
  auto* settings = new QGroupBox(QCoreApplication::translate("sched::StudyWindow", "Ustawienia algorytmu (lista „500, 750, 1000” lub zakres „0:50:25”; puste: jak w oknie)"));
  // The numbers on the left, the operators beside them, so that the editor
  // grows no taller with them.
  auto* settingsColumns = new QHBoxLayout(settings);
  // Two form columns side by side, each given equal stretch; settingsForm starts at the numbers
  // column and is moved to the operators column before the operator fields are added.
  auto* numbersForm = new QFormLayout;
  auto* operatorsForm = new QFormLayout;
  settingsColumns->addLayout(numbersForm, 1);
  settingsColumns->addLayout(operatorsForm, 1);
  QFormLayout* settingsForm = numbersForm;
  // A field with the label of its refusal below it, hidden while none.
  const auto valuesField = [&](SettingsField which, const char* name, const char* caption) {
    // The refusal label is named after its field with "Error" appended, e.g.
    // "populationSizeValues" gives "populationSizeValuesError".
    auto* field = Named(new QLineEdit, name);
    auto* error = Named(new QLabel, (std::string(name) + "Error").c_str());
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: #b00000;"));
    error->hide();
    // The field and its refusal label share one form row through this wrapper, whose zero margins
    // keep the field aligned with the fields of the other rows.
    auto* place = new QWidget;
    auto* column = new QVBoxLayout(place);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(field);
    column->addWidget(error);
    settingsForm->addRow(QCoreApplication::translate("sched::StudyWindow", caption), place);
    // The SettingsField value is the slot of this field in settingsFields_, settingsErrors_ and
    // typing_, so CheckSettings can put each refusal beside the field it concerns.
    const auto index = static_cast<std::size_t>(which);
    settingsFields_[index] = field;
    settingsErrors_[index] = error;
    // textEdited comes only from the person's typing, not from setText, so typing_ marks just the
    // fields being typed in; textChanged also comes from setText, so a loaded study's values are
    // checked as well; editingFinished clears the mark and checks again, so a refusal held back
    // while typing shows once the field is left.
    connect(field, &QLineEdit::textEdited, this, [this, index] { typing_.set(index); });
    connect(field, &QLineEdit::textChanged, this, [this] { CheckSettings(false); });
    connect(field, &QLineEdit::editingFinished, this, [this, index] {
      typing_.reset(index);
      CheckSettings(false);
    });
    return field;
  };
  using F = SettingsField;
  // The caption is only marked for translation here; valuesField translates it under the same
  // context when it adds the form row.
  populationSizeValues = valuesField(F::populationSize, "populationSizeValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Wielkość populacji"));
  generationCountValues = valuesField(F::generationCount, "generationCountValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Liczba pokoleń"));
  parentPoolSizeValues = valuesField(F::parentPoolSize, "parentPoolSizeValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Pula rodzicielska"));
  pmxFromValues = valuesField(F::pmxFrom, "pmxFromValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "PMX od"));
  pmxToValues = valuesField(F::pmxTo, "pmxToValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "PMX do"));
  mutationPerMilleValues = valuesField(F::mutationPerMille, "mutationPerMilleValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Mutacja [‰]"));
  // The lambda reads settingsForm by reference, so from here on the fields go into the operators
  // column.
  settingsForm = operatorsForm;
  crossoverValues = valuesField(F::crossover, "crossoverValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Krzyżowanie"));
  mutationOperatorValues = valuesField(F::mutationOperator, "mutationOperatorValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Operator mutacji"));
  selectionValues = valuesField(F::selection, "selectionValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Selekcja"));
  tournamentSizeValues = valuesField(F::tournamentSize, "tournamentSizeValues", QT_TRANSLATE_NOOP("sched::StudyWindow", "Turniej k"));
  // An operator's field says which words it takes, and what each one names.
  const bool english = InstalledCaptionLanguage() == CaptionLanguage::english;
  // The key must name a row of the settings table, since GaSettingRowOf's result is dereferenced
  // without a check.
  for (const auto& [field, key] : {std::pair{crossoverValues, "crossover"}, std::pair{mutationOperatorValues, "mutationOperator"},
                                   std::pair{selectionValues, "selection"}}) {
    QStringList lines;
    // One tooltip line per choice, "key: name", where the name is English or Polish according to
    // the installed caption language.
    for (const SettingChoice& choice : GaSettingRowOf(key)->choices()) {
      const std::string_view name = english ? choice.englishName : choice.polishName;
      lines << QStringLiteral("%1: %2").arg(QString::fromUtf8(choice.key.data(), static_cast<qsizetype>(choice.key.size())),
                                             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // The tooltip is a translated heading with the row's keys inserted as the example, followed by
    // one line per choice.
    field->setToolTip(QCoreApplication::translate("sched::StudyWindow", "Lista operatorów oddzielonych przecinkami, np. „%1”:")
                          .arg(QString::fromStdString(ChoiceKeysText(*GaSettingRowOf(key)))) +
                      QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
  }
  tournamentSizeValues->setToolTip(QCoreApplication::translate(
      "sched::StudyWindow", "Liczba kandydatów turnieju; działa tylko przy selekcji „tournament”."));

  auto* instances = new QGroupBox(QCoreApplication::translate("sched::StudyWindow", "Zadania"));
  auto* instancesGrid = new QGridLayout(instances);
  useCurrentInstance = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "bieżące zadanie z okna głównego")), "useCurrentInstance");
  useRandomInstances = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "losowe zadania:")), "useRandomInstances");
  // By default a study uses random instances only: 5 of them for n = 10, generated from seed 1.
  useRandomInstances->setChecked(true);
  randomCount = Named(new QSpinBox, "randomCount");
  randomCount->setRange(1, 10000);
  randomCount->setValue(5);
  randomJobCounts = Named(new QLineEdit(QStringLiteral("10")), "randomJobCounts");
  randomPreset = Named(new QComboBox, "randomPreset");
  // Only the presets' captions are added, with no item data, so a preset is known here just by its
  // position in kInstancePresets.
  for (const InstancePreset& preset : kInstancePresets) {
    randomPreset->addItem(QString::fromUtf8(preset.caption.data(), static_cast<qsizetype>(preset.caption.size())));
  }
  randomSeed = Named(new QLineEdit(QStringLiteral("1")), "randomSeed");
  // The grid has four columns: the two check boxes span a whole row, then "po [count] dla n = [job
  // counts]", the preset and the seed each span columns 1 to 3 beside their label.
  instancesGrid->addWidget(useCurrentInstance, 0, 0, 1, 4);
  instancesGrid->addWidget(useRandomInstances, 1, 0, 1, 4);
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "po")), 2, 0);
  instancesGrid->addWidget(randomCount, 2, 1);
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "dla n =")), 2, 2);
  instancesGrid->addWidget(randomJobCounts, 2, 3);
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "zakresy")), 3, 0);
  instancesGrid->addWidget(randomPreset, 3, 1, 1, 3);
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "ziarno")), 4, 0);
  instancesGrid->addWidget(randomSeed, 4, 1, 1, 3);
  // The family: a kind, its parameters as fractions of Σa, correlated b.
  randomKind = Named(new QComboBox, "randomKind");
  // Each item keeps its InstanceKind as an int in its item data, so a reader can take the kind
  // from the data rather than from the item's position.
  for (const InstanceKind kind : {InstanceKind::base, InstanceKind::releaseTimes, InstanceKind::boundedShortening,
                                  InstanceKind::releaseAndBounded}) {
    randomKind->addItem(KindCaption(kind), static_cast<int>(kind));
  }
  randomKind->setToolTip(QCoreApplication::translate("sched::StudyWindow", "Rodzaj losowych instancji: a i b losowane jak "
                                                     "„losuj”, terminy dostępności r i okno skracania [d, D] jako "
                                                     "ułamki sumy czasów bazowych Σa."));
  randomReleaseSpread = Named(new QLineEdit, "randomReleaseSpread");
  // The placeholders show in grey what an empty field stands for; by the tooltips, an empty d is 0
  // and an empty D has no end.
  randomReleaseSpread->setPlaceholderText(QStringLiteral("0,5"));
  randomReleaseSpread->setToolTip(QCoreApplication::translate("sched::StudyWindow", "r losowane równomiernie z [0, ułamek · Σa]"));
  randomShorteningStart = Named(new QLineEdit, "randomShorteningStart");
  randomShorteningStart->setPlaceholderText(QStringLiteral("0"));
  randomShorteningStart->setToolTip(QCoreApplication::translate("sched::StudyWindow", "d = ułamek · Σa (puste: 0)"));
  randomShorteningEnd = Named(new QLineEdit, "randomShorteningEnd");
  randomShorteningEnd->setPlaceholderText(QStringLiteral("∞"));
  randomShorteningEnd->setToolTip(QCoreApplication::translate("sched::StudyWindow", "D = ułamek · Σa (puste: bez końca)"));
  randomCorrelated = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "b zależne od a (skorelowane)")),
                           "randomCorrelated");
  // Kept narrow: the editor's column must leave the tables their width.
  randomKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  randomKind->setMinimumContentsLength(10);
  for (QLineEdit* fraction : {randomReleaseSpread, randomShorteningStart, randomShorteningEnd}) {
    fraction->setMaximumWidth(70);
  }
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "rodzaj")), 5, 0);
  instancesGrid->addWidget(randomKind, 5, 1, 1, 3);
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "r do")), 6, 0);
  instancesGrid->addWidget(randomReleaseSpread, 6, 1);
  instancesGrid->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "· Σa")), 6, 2, 1, 2);
  instancesGrid->addWidget(new QLabel(QStringLiteral("d")), 7, 0);
  instancesGrid->addWidget(randomShorteningStart, 7, 1);
  instancesGrid->addWidget(new QLabel(QStringLiteral("D")), 7, 2);
  instancesGrid->addWidget(randomShorteningEnd, 7, 3);
  instancesGrid->addWidget(randomCorrelated, 8, 0, 1, 4);
  // Called once right after the connection so that the fields' enabled state matches the first
  // kind before any change of kind is signalled.
  connect(randomKind, &QComboBox::currentIndexChanged, this, [this] { EnableFamilyFields(); });
  EnableFamilyFields();

  auto* runs = new QGroupBox(QCoreApplication::translate("sched::StudyWindow", "Przebiegi"));
  auto* runsForm = new QFormLayout(runs);
  replicates = Named(new QSpinBox, "replicates");
  // A study has 1 to 1,000,000 replicates, 10 by default.
  replicates->setRange(1, 1000000);
  replicates->setValue(10);
  studySeed = Named(new QLineEdit(QStringLiteral("1")), "studySeed");
  runsForm->addRow(QCoreApplication::translate("sched::StudyWindow", "Powtórzenia"), replicates);
  runsForm->addRow(QCoreApplication::translate("sched::StudyWindow", "Ziarno badania"), studySeed);
  auto* methods = new QHBoxLayout;
  methodGa = Named(new QCheckBox(QStringLiteral("GA")), "methodGa");
  methodHybrid = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "hybryda")), "methodHybrid");
  methodHeuristic = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "heurystyka")), "methodHeuristic");
  methodOptimum = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "optimum")), "methodOptimum");
  // All four methods start checked.
  for (QCheckBox* method : {methodGa, methodHybrid, methodHeuristic, methodOptimum}) {
    method->setChecked(true);
    methods->addWidget(method);
  }
  runsForm->addRow(QCoreApplication::translate("sched::StudyWindow", "Metody"), methods);
  recordGenerations = Named(new QCheckBox(QCoreApplication::translate("sched::StudyWindow", "zapisuj przebieg pokoleń (zbieżność)")), "recordGenerations");
  recordGenerations->setChecked(true);
  runsForm->addRow(recordGenerations);
  // What the settings are checked against: the job counts and recording.
  for (QCheckBox* box : {useCurrentInstance, useRandomInstances, recordGenerations}) {
    connect(box, &QCheckBox::toggled, this, [this] { CheckSettings(false); });
  }
  connect(randomJobCounts, &QLineEdit::textChanged, this, [this] { CheckSettings(false); });
  threads = Named(new QSpinBox, "threads");
  threads->setRange(1, 1024);
  // std::max keeps at least one thread whatever count the platform reports.
  threads->setValue(std::max(1, QThread::idealThreadCount()));
  runsForm->addRow(QCoreApplication::translate("sched::StudyWindow", "Wątki"), threads);

  // Starts hidden and empty, taking no room in the editor until it has text to show.
  keptParts = Named(new QLabel, "keptParts");
  keptParts->setWordWrap(true);
  keptParts->setToolTip(QCoreApplication::translate("sched::StudyWindow", "Tych części wczytanego badania edytor nie pokazuje; zapis zachowuje je bez zmian."));
  keptParts->hide();

  // Each button's clicked signal goes to a private handler; its checked argument is dropped, and
  // the two chart exports differ only in the flag, false for PNG and true for SVG.
  loadStudy = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Wczytaj…")), "loadStudy");
  saveStudy = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Zapisz…")), "saveStudy");
  runStudy = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Uruchom")), "runStudy");
  cancelStudy = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Anuluj")), "cancelStudy");
  exportCsv = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Tabela CSV…")), "exportCsv");
  exportPng = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Wykres PNG…")), "exportPng");
  exportSvg = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Wykres SVG…")), "exportSvg");
  connect(loadStudy, &QPushButton::clicked, this, [this] { LoadClicked(); });
  connect(saveStudy, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(runStudy, &QPushButton::clicked, this, [this] { RunClicked(); });
  connect(cancelStudy, &QPushButton::clicked, this, [this] { CancelClicked(); });
  connect(exportCsv, &QPushButton::clicked, this, [this] { ExportCsvClicked(); });
  connect(exportPng, &QPushButton::clicked, this, [this] { ExportChartClicked(false); });
  connect(exportSvg, &QPushButton::clicked, this, [this] { ExportChartClicked(true); });
  exportReport = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Raport…")), "exportReport");
  exportReport->setToolTip(QCoreApplication::translate(
      "sched::StudyWindow", "Raport HTML z wyników: tabele z testami, wykresy, wpływ ustawień, badanie i polecenia"));
  connect(exportReport, &QPushButton::clicked, this, [this] { ReportClicked(); });
  exportDiagram = Named(new QPushButton(QCoreApplication::translate("sched::StudyWindow", "Diagram CD…")), "exportDiagram");
  exportDiagram->setToolTip(QCoreApplication::translate(
      "sched::StudyWindow", "Diagram krytycznej różnicy (test Friedmana, Nemenyi, α = 0,05) dla metody w tabeli, "
                            "jako SVG lub PNG"));
  connect(exportDiagram, &QPushButton::clicked, this, [this] { DiagramClicked(); });

  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(loadStudy);
  fileButtons->addWidget(saveStudy);
  auto* runButtons = new QHBoxLayout;
  runButtons->addWidget(runStudy);
  runButtons->addWidget(cancelStudy);

  // The editor column from top to bottom: file buttons, kept parts, settings, instances, runs, run
  // buttons; the final stretch keeps them packed at the top when the column is taller.
  auto* editor = new QVBoxLayout;
  editor->addLayout(fileButtons);
  editor->addWidget(keptParts);
  editor->addWidget(settings);
  editor->addWidget(instances);
  editor->addWidget(runs);
  editor->addLayout(runButtons);
  editor->addStretch(1);

  plannedRuns = Named(new QLabel, "plannedRuns");
  plannedRuns->setToolTip(
      QCoreApplication::translate("sched::StudyWindow", "Przebieg to jedna konfiguracja na jednym zadaniu w jednym powtórzeniu. Każdy liczy wszystkie "
                     "zaznaczone metody (heurystykę i optimum raz na zadanie), więc metody nie mnożą przebiegów."));
  studyProgress = Named(new QProgressBar, "studyProgress");
  progressText = Named(new QLabel, "progressText");
  studyStatus = Named(new QLabel, "studyStatus");
  studyStatus->setWordWrap(true);
  // The status text can be selected with the mouse, so an error message can be copied.
  studyStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The model is owned by the window; the view sees it only through the proxy, which sorts by the
  // model's kSortRole values rather than by the shown text.
  tableModel = new StudyTableModel(this);
  sortedTable = new QSortFilterProxyModel(this);
  sortedTable->setSourceModel(tableModel);
  sortedTable->setSortRole(StudyTableModel::kSortRole);
  // With a dynamic sort the proxy sorts again whenever the model's rows change, so rows added as
  // runs finish stay in the chosen order.
  sortedTable->setDynamicSortFilter(true);
  configurationTable = Named(new QTableView, "configurationTable");
  configurationTable->setFont(TableFont());
  configurationTable->setModel(sortedTable);
  configurationTable->setSortingEnabled(true);
  // The table opens sorted by configuration, ascending.
  configurationTable->sortByColumn(StudyTableModel::kConfiguration, Qt::AscendingOrder);
  configurationTable->verticalHeader()->hide();
  configurationTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  configurationTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  gapChart = Named(new QChartView, "gapChart");
  gapChart->setRenderHint(QPainter::Antialiasing);
  convergenceChart = Named(new QChartView, "convergenceChart");
  convergenceChart->setRenderHint(QPainter::Antialiasing);
  resultTabs = Named(new QTabWidget, "resultTabs");
  resultTabs->addTab(configurationTable, QCoreApplication::translate("sched::StudyWindow", "Konfiguracje"));
  resultTabs->addTab(gapChart, QCoreApplication::translate("sched::StudyWindow", "Odstęp od optimum"));
  resultTabs->addTab(convergenceChart, QCoreApplication::translate("sched::StudyWindow", "Zbieżność"));
  // SetRunning is called with the running state unchanged, so that it runs again whenever the
  // person switches to another tab.
  connect(resultTabs, &QTabWidget::currentChanged, this, [this] { SetRunning(Running()); });

  gapToBestFoundNote = Named(new QLabel, "gapToBestFoundNote");
  gapToBestFoundNote->setWordWrap(true);
  // Hidden and empty until it is needed, so it takes no room under the tabs.
  gapToBestFoundNote->hide();

  auto* exports = new QHBoxLayout;
  exports->addWidget(new QLabel(QCoreApplication::translate("sched::StudyWindow", "Eksport:")));
  exports->addWidget(exportCsv);
  exports->addWidget(exportPng);
  exports->addWidget(exportSvg);
  exports->addWidget(exportDiagram);
  exports->addWidget(exportReport);
  exports->addStretch(1);

  // The right column from top to bottom: the plan, the progress bar and text, the tabs (the only
  // part given stretch), the note, the exports and the status.
  auto* results = new QVBoxLayout;
  results->addWidget(plannedRuns);
  results->addWidget(studyProgress);
  results->addWidget(progressText);
  results->addWidget(resultTabs, 1);
  results->addWidget(gapToBestFoundNote);
  results->addLayout(exports);
  results->addWidget(studyStatus);

  // The contents scroll inside a window that fits the screen at any scale.
  // A chart asks for room by its legend and a table by its rows; their tabs
  // take the height there is, so that the contents (whose wrapped labels
  // make them as tall as they ask) do not grow from tab to tab.
  resultTabs->setSizePolicy(resultTabs->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
  // With the vertical size hint ignored, this minimum is what keeps the tabs from shrinking to
  // nothing when the window is small.
  resultTabs->setMinimumSize(320, 240);
  auto* contents = Named(new QWidget, "studyContents");
  auto* whole = new QHBoxLayout(contents);
  // The editor keeps the width it asks for (stretch 0) and the results take all the width left
  // over.
  whole->addLayout(editor, 0);
  whole->addLayout(results, 1);
  studyScroll = Named(new QScrollArea, "studyScroll");
  // A resizable widget follows the scroll area's viewport, so scroll bars appear only when the
  // viewport is smaller than the contents' minimum size.
  studyScroll->setWidgetResizable(true);
  studyScroll->setFrameShape(QFrame::NoFrame);
  studyScroll->setWidget(contents);
  // The window's own layout holds just the scroll area, with zero margins, so the area fills the
  // window.
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(studyScroll);
}

// The table's method switch, and the plan of runs kept up to date with the
// editor.
void StudyWindow::BuildTableControls() {
  // The combo box starts empty; a method is shown in the table only once an item with its key as
  // item data is chosen.
  tableMethod = Named(new QComboBox, "tableMethod");
  tableMethod->setToolTip(QCoreApplication::translate("sched::StudyWindow", "Metoda, której konfiguracje pokazuje tabela"));
  auto* corner = new QWidget;
  auto* cornerLayout = new QHBoxLayout(corner);
  cornerLayout->setContentsMargins(4, 0, 4, 2);
  auto* caption = new QLabel(QCoreApplication::translate("sched::StudyWindow", "&Metoda w tabeli:"));
  caption->setBuddy(tableMethod);
  cornerLayout->addWidget(caption);
  cornerLayout->addWidget(tableMethod);
  // The switch sits in the top-right corner of the tab bar, beside the tabs rather than inside the
  // table's tab.
  resultTabs->setCornerWidget(corner, Qt::TopRightCorner);
  // The corner is shown only while the table's tab is current; because the corner is the
  // connection's context object, the connection ends when the corner is destroyed.
  connect(resultTabs, &QTabWidget::currentChanged, corner,
          [this, corner] { corner->setVisible(resultTabs->currentWidget() == configurationTable); });
  // The index is -1 when the combo box has no current item, for example after it is cleared;
  // otherwise the item's data, the method's key, is passed to the model as a std::string.
  connect(tableMethod, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) tableModel->ShowMethod(tableMethod->itemData(index).toString().toStdString());
  });

  // Every field of the editor can change the count; the switch and the
  // threads cannot.
  // Counted once the editor has settled (a loaded study fills many fields).
  planTimer_.setSingleShot(true);
  planTimer_.setInterval(0);
  connect(&planTimer_, &QTimer::timeout, this, [this] { ShowPlannedRuns(); });
  const auto planChanged = [this] { planTimer_.start(); };
  // findChildren searches every descendant of the window, including the controls that setWidget
  // placed inside the scroll area, so this needs BuildControls to have run already.
  for (QLineEdit* field : findChildren<QLineEdit*>()) connect(field, &QLineEdit::textChanged, this, planChanged);
  for (QSpinBox* field : findChildren<QSpinBox*>()) {
    // The thread count does not change how many runs a study makes, so its box does not reschedule
    // the count.
    if (field != threads) connect(field, &QSpinBox::valueChanged, this, planChanged);
  }
  for (QCheckBox* box : findChildren<QCheckBox*>()) connect(box, &QCheckBox::toggled, this, planChanged);
  for (QComboBox* box : findChildren<QComboBox*>()) {
    // The table's method switch only chooses which rows are shown, so it does not reschedule the
    // count either.
    if (box != tableMethod) connect(box, &QComboBox::currentIndexChanged, this, planChanged);
  }
}

}  // namespace sched
