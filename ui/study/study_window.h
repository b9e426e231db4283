#pragma once
// "Badanie parametrów": a window that defines or loads a tuning study, runs
// it with progress, the time left and a cancel, and shows the table of
// configurations, a box plot of the gap and the mean convergence per
// configuration as the runs finish; it exports the table as CSV, the
// charts as PNG and SVG (view_export.h's writer), and the critical-difference
// diagram of the table's method (study_diagram.h) as its SVG text or that
// text drawn as PNG. Under the tabs, a note names the instances whose gaps
// are to the best value found, when there are any.
//
// The editor checks the settings fields as they are typed (a refused value
// is said in Polish beside its field, and nothing is saved or run while one
// is), and an empty field shows the main window's value it takes. The window
// fits its screen: its contents scroll inside it at any scale.
//
// The window only wires its controls: the editor's checks are Qt-free
// (study_editor_check.h), the runs belong to a StudySession
// (study_session.h), which runs the study library off the window's thread;
// every finished run goes into the results file next to the study file, so
// a cancelled or closed study keeps its finished runs and a later run of
// the same file resumes. The tables and the gaps of the charts fold the
// session's records in as they come (results_so_far.h).

#include "app/program_state.h"
#include "app/study/results_so_far.h"
#include "app/study/study_editor_check.h"
#include "app/study/study_runner.h"
#include "ui/study/study_session.h"

#include <QCheckBox>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <array>
#include <bitset>
#include <memory>
#include <optional>

namespace sched {

class StudyTableModel;

class StudyWindow : public QWidget {
  Q_OBJECT

 public:
  // `state`: the main window's, whose settings fill the empty fields and
  // whose instance the box "current instance" adds; it outlives the window.
  explicit StudyWindow(const ProgramState& state, QWidget* parent = nullptr);

  bool Running() const { return session_->Running(); }
  // Cancels the study in progress and waits until its worker has ended:
  // the finished runs are in the results file.
  void StopAndWait();
  QString StudyPath() const { return studyPath_; }
  QString ResultsPath() const;

  // The main window's settings or instance may have changed: the empty
  // fields' placeholders and the settings' check follow them.
  void MainWindowValuesChanged();

  // Everything below scrolls inside the window.
  QScrollArea* studyScroll;

  // The editor: one field per setting of the genetic algorithm (a list or a
  // range; empty: the main window's current value), each with a label below
  // it ("populationSizeValuesError", ...) that says why its value is refused.
  QLineEdit* populationSizeValues;
  QLineEdit* generationCountValues;
  QLineEdit* parentPoolSizeValues;
  QLineEdit* pmxFromValues;
  QLineEdit* pmxToValues;
  QLineEdit* mutationPerMilleValues;
  // The operators as lists of their keys ("pmx, ox, cx"; empty: the main
  // window's), and the tournament's k as the numbers are given.
  QLineEdit* crossoverValues;
  QLineEdit* mutationOperatorValues;
  QLineEdit* selectionValues;
  QLineEdit* tournamentSizeValues;
  // The parts of a loaded study that the editor cannot show, kept as loaded.
  QLabel* keptParts;
  QCheckBox* useCurrentInstance;
  QCheckBox* useRandomInstances;
  QSpinBox* randomCount;
  QLineEdit* randomJobCounts;
  QComboBox* randomPreset;
  QLineEdit* randomSeed;
  // The family of the random instances: the kind, then its parameters as
  // fractions of Σa, each field enabled only for the kinds that read it.
  QComboBox* randomKind;
  QLineEdit* randomReleaseSpread;
  QLineEdit* randomShorteningStart;
  QLineEdit* randomShorteningEnd;
  QCheckBox* randomCorrelated;
  QSpinBox* replicates;
  QLineEdit* studySeed;
  QCheckBox* methodGa;
  QCheckBox* methodHybrid;
  QCheckBox* methodHeuristic;
  QCheckBox* methodOptimum;
  QCheckBox* recordGenerations;
  QSpinBox* threads;

  QPushButton* loadStudy;
  QPushButton* saveStudy;
  QPushButton* runStudy;
  QPushButton* cancelStudy;
  QPushButton* exportCsv;
  QPushButton* exportPng;
  QPushButton* exportSvg;
  QPushButton* exportReport;
  // The critical-difference diagram of the table's method, as SVG or PNG.
  QPushButton* exportDiagram;

  // The runs the editor's study will make, "9 × 5 × 10 = 450 przebiegów".
  QLabel* plannedRuns;
  QProgressBar* studyProgress;
  QLabel* progressText;
  QLabel* studyStatus;

  QTabWidget* resultTabs;
  // The method whose rows the table shows (beside the tabs, on the table's tab).
  QComboBox* tableMethod;
  QTableView* configurationTable;
  // Under the tabs, shown only when some gaps are to the best value found
  // because an instance's exact optimum was out of reach.
  QLabel* gapToBestFoundNote;
  QChartView* gapChart;
  QChartView* convergenceChart;

  StudyTableModel* tableModel;
  QSortFilterProxyModel* sortedTable;

 signals:
  void StudyEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Asks for a file name with ChooseFile (file_chooser.h: the file dialog,
  // which asks before it replaces a file): `save` for a file to write.
  // Empty: cancelled.
  QString chooseFile(const QString& caption, const QString& filter, bool save);
  void BuildControls();
  EditorFields ReadEditor() const;
  // Enables the family's parameter fields that the chosen kind reads.
  void EnableFamilyFields();
  MainWindowValues MainWindow() const;
  void ShowInEditor(const StudyDefinition& study);
  StudyDefinition CurrentStudy() const;
  void SaveStudyAs(const QString& path, const StudyDefinition& study);
  // Asks for the file to save the study in: a name without ".json" gets it
  // (and an existing file of that name is replaced only when the person
  // says so). Empty: cancelled.
  QString AskStudyPath(const QString& caption);
  // Checks the settings fields and shows each refusal beside its field; a
  // field being typed in shows a new refusal only once it is left, unless
  // `now`. True when nothing is refused.
  bool CheckSettings(bool now);
  void ShowMainWindowPlaceholders();
  void FitToScreen();

  void LoadClicked();
  void SaveClicked();
  void RunClicked();
  void CancelClicked();
  void ExportCsvClicked();
  void ExportChartClicked(bool svg);
  void ReportClicked();
  void DiagramClicked();

  void Start(const ResolvedStudy& study, const QString& resultsPath);
  void RunsTaken(const std::vector<RunRecord>& records);
  void ShowResults();
  void ShowProgress(std::int64_t done, std::int64_t total, std::optional<double> secondsLeft);
  void Finished(const StudyRunResult& result);
  void Failed(const QString& error);
  void SetRunning(bool running);
  void ShowStatus(const QString& text, bool error = false);

  // The table, its method switch and the progress.
  void BuildTableControls();
  void ShowTable(const StudySummary& summary);
  void ShowPlannedRuns();
  void ShowRunsDone(std::int64_t done, std::int64_t total, const QString& timeLeft = {});
  void ClearResults();

  const ProgramState& state_;
  EditorBasis basis_;  // the study of studyPath_ as written, and what the editor showed of it
  QString studyPath_;

  std::array<QLineEdit*, kSettingsFieldCount> settingsFields_{};
  std::array<QLabel*, kSettingsFieldCount> settingsErrors_{};
  std::bitset<kSettingsFieldCount> typing_;  // typed in since the field was last left
  bool fitted_ = false;

  // The study being run or last run.
  StudySession* session_;
  QString resultsPath_;
  std::optional<ResultsSoFar> results_;
  std::int64_t totalRuns_ = 0;
  bool runShown_ = false;  // the bar shows a run's progress, not the editor's plan

  QTimer planTimer_;
};

}  // namespace sched
