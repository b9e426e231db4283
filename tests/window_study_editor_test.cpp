// The study window's editor and frame, driven through the window system on
// a 1280 x 1024 screen, at device pixel ratio 1 and 2: a refused setting
// said in Polish beside its field with nothing saved or run; the main
// window's values shown in the empty fields and followed as they change; a
// study saved once, with ".json", and run again without asking; the window
// inside the screen with every button reached through its scroll bars; and
// the main window's close asking first while a study runs.

#include "app/program_state.h"
#include "app/study/run_record.h"
#include "app/study/study_file.h"
#include "app/study/summarize_results.h"
#include "ui/study/study_close_question.h"
#include "ui/study/study_window.h"
#include "ui/tform1.h"
#include "tests/file_answers.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>

using namespace sched;

namespace {

QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The part of `widget` that has to show for a person to use it: the whole
// of it, or as much around its centre as the scroll area can show.
QRect NeededPart(const QWidget* widget, const QScrollArea* scroll) {
  const QSize room = scroll->viewport()->size();
  QRect part = widget->rect();
  if (part.width() > room.width()) part.setWidth(room.width() / 2), part.moveCenter(widget->rect().center());
  if (part.height() > room.height()) part.setHeight(room.height() / 2), part.moveCenter(widget->rect().center());
  return part;
}

bool Shows(const QWidget* widget, const QScrollArea* scroll) {
  const QRect part = NeededPart(widget, scroll);
  const QRect place(widget->mapTo(scroll->viewport(), part.topLeft()), part.size());
  return scroll->viewport()->rect().contains(place);
}

// The scroll area that `widget` scrolls in, if any: the study window's, or
// the main window's at a high pixel ratio.
QScrollArea* ScrollAreaOf(QWidget* widget) {
  for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(parent); scroll != nullptr && scroll->widget() != nullptr) {
      return scroll;
    }
  }
  return nullptr;
}

// Clicks the scroll bars of the scroll area around `widget` until it shows:
// on the track a page at a time while far, on the arrow a step at a time
// when near. False when it never shows.
bool ScrollTo(QWidget* widget) {
  QScrollArea* scroll = ScrollAreaOf(widget);
  if (scroll == nullptr) return true;
  for (int click = 0; click < 200 && !Shows(widget, scroll); ++click) {
    const QRect part = NeededPart(widget, scroll);
    const QRect place(widget->mapTo(scroll->viewport(), part.topLeft()), part.size());
    const QRect view = scroll->viewport()->rect();
    const bool across = place.left() < view.left() || place.right() > view.right();
    QScrollBar* bar = across ? scroll->horizontalScrollBar() : scroll->verticalScrollBar();
    if (!bar->isVisible()) return false;
    const bool forward = across ? place.right() > view.right() : place.bottom() > view.bottom();
    const int distance = across ? (forward ? place.right() - view.right() : view.left() - place.left())
                                : (forward ? place.bottom() - view.bottom() : view.top() - place.top());
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    const int length = horizontal ? bar->width() : bar->height();
    const int arrow = horizontal ? bar->height() : bar->width();
    // The arrow at the bar's end, or the track just inside it.
    const int along = distance > bar->pageStep() ? (forward ? length - arrow - 3 : arrow + 3)
                                                 : (forward ? length - arrow / 2 : arrow / 2);
    const QPoint at = horizontal ? QPoint(along, bar->height() / 2) : QPoint(bar->width() / 2, along);
    QTest::mouseClick(WindowOf(bar), Qt::LeftButton, {}, bar->mapTo(bar->window(), at));
  }
  return Shows(widget, scroll);
}

// Scrolls to the control and clicks its middle.
void ScrollAndClick(QWidget* widget) {
  QVERIFY2(ScrollTo(widget), qPrintable(widget->objectName()));
  QWidget* window = widget->window();
  const QPoint centre = widget->mapTo(window, widget->rect().center());
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, centre);
}

// Clicks into the field, selects what it holds and types `text` over it
// (the field is not left).
void Type(QWidget* field, const QString& text) {
  ScrollAndClick(field);
  QTRY_VERIFY(field->hasFocus());
  QWindow* window = WindowOf(field);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Delete);
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

void TypeAndLeave(QWidget* field, const QString& text) {
  Type(field, text);
  QTest::keyClick(WindowOf(field), Qt::Key_Tab);
}

// A main window's field: what it holds selected and typed over (an empty
// text would raise its conversion error), then left.
void TypeOverAndLeave(QWidget* field, const QString& text) {
  ScrollAndClick(field);
  QTRY_VERIFY(field->hasFocus());
  QWindow* window = WindowOf(field);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
  QTest::keyClick(window, Qt::Key_Tab);
}

QLabel* ErrorOf(const QLineEdit* field) {
  return field->window()->findChild<QLabel*>(field->objectName() + QStringLiteral("Error"));
}

// Answers the close question through its window with a click on the named
// button, or with Return (its default button) for an empty name; records
// the questions asked.
class CloseAnswers {
 public:
  explicit CloseAnswers(std::deque<QString> answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(20);
  }
  const QStringList& Asked() const { return asked_; }

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->objectName() != QStringLiteral("closeDuringStudyQuestion") || answers_.empty() ||
        box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) {
      return;
    }
    asked_ << box->text();
    const QString answer = answers_.front();
    answers_.pop_front();
    if (answer.isEmpty()) {
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    } else {
      auto* button = box->findChild<QPushButton*>(answer);
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
    }
  }

  std::deque<QString> answers_;
  QStringList asked_;
  QTimer timer_;
};

}  // namespace

class WindowStudyEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ResetDecimalSeparator();
    errors_ = std::make_unique<ErrorRecorder>();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
    asked_.clear();
    answers_.clear();
    folder_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    window_ = nullptr;
    form_.reset();
    fileAnswers_.reset();
    QVERIFY2(errors_->Boxes().empty(), qPrintable(errors_->Texts().join(QLatin1Char('\n'))));
    errors_.reset();
  }

  void ARefusedValueIsSaidBesideItsFieldAndNothingIsWritten();
  void EmptyFieldsShowTheMainWindowsValuesAsTheyChange();
  void ALoadedStudysInstanceFilesCountInTheCheck();
  void OperatorListsTypedAreSavedInTheGrid();
  void AStudyIsSavedOnceWithItsSuffixAndRunsWithoutAskingAgain();
  void TheWindowFitsTheScreenAndEveryButtonIsReached();
  void ClosingTheMainWindowDuringAStudyAsksFirst();

 private:
  // Badania › Badanie parametrów…, with the mouse; sets window_.
  void OpenStudyWindow() {
    TForm1& form = *form_;
    QTest::mouseClick(WindowOf(form.MainMenu1), Qt::LeftButton, {},
                      form.MainMenu1->mapTo(&form, form.MainMenu1->actionGeometry(form.Badania1->menuAction()).center()));
    QTRY_VERIFY_WITH_TIMEOUT(form.Badania1->isVisible() && form.Badania1->windowHandle() != nullptr, 5000);
    QTest::mouseClick(form.Badania1->windowHandle(), Qt::LeftButton, {},
                      form.Badania1->actionGeometry(form.badanie1).center());
    QTRY_VERIFY(form.studyWindow != nullptr && form.studyWindow->isVisible());
    window_ = form.studyWindow;
    QVERIFY(ShowActive(*window_));
    fileAnswers_ = std::make_unique<FileAnswers>(answers_, &asked_);
  }

  // A small study: the given settings on one random 7-job instance, one
  // replicate, generations not recorded, two threads.
  void DefineSmallStudy(const QString& population, const QString& pool) {
    StudyWindow& window = *window_;
    Type(window.populationSizeValues, population);
    Type(window.generationCountValues, QStringLiteral("3"));
    Type(window.parentPoolSizeValues, pool);
    Type(window.randomCount, QStringLiteral("1"));
    Type(window.randomJobCounts, QStringLiteral("7"));
    Type(window.replicates, QStringLiteral("1"));
    Type(window.threads, QStringLiteral("2"));
    QTest::keyClick(WindowOf(window.threads), Qt::Key_Tab);
  }

  QStringList Files() const { return QDir(folder_->path()).entryList(QDir::Files); }

  std::unique_ptr<ErrorRecorder> errors_;
  std::unique_ptr<TForm1> form_;
  StudyWindow* window_ = nullptr;
  std::deque<QString> answers_;  // the file dialogs' answers, in order
  QStringList asked_;            // the file dialogs' captions, as asked
  std::unique_ptr<FileAnswers> fileAnswers_;
  std::unique_ptr<QTemporaryDir> folder_;  // one for each test
};

// The issue's case: the main window's population of 2000 and a pool of 500
// typed into the study. The refusal shows in Polish under the pool once the
// field is left (not while it is typed), "Uruchom" and "Zapisz…" ask for no
// file and write none, and a population that takes the pool clears it.
void WindowStudyEditorTest::ARefusedValueIsSaidBesideItsFieldAndNothingIsWritten() {
  TypeOverAndLeave(form_->los, QStringLiteral("2000"));
  TypeOverAndLeave(form_->prodzicielska, QStringLiteral("400"));
  QCOMPARE(form_->state.gaSettings.populationSize, 2000);
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QLabel* poolError = ErrorOf(window.parentPoolSizeValues);
  QVERIFY(poolError != nullptr);
  QVERIFY(poolError->isHidden());

  Type(window.parentPoolSizeValues, QStringLiteral("500"));
  QVERIFY2(poolError->isHidden(), "a refusal while the value is typed");
  QTest::keyClick(WindowOf(window.parentPoolSizeValues), Qt::Key_Tab);
  QVERIFY(poolError->isVisible());
  QCOMPARE(poolError->text(), QString::fromUtf8("Pula rodzicielska 500 jest za duża: przy wielkości populacji 2000 "
                                                "może wynosić najwyżej 400 (0,2 · 2000). Wielkość populacji 2000 "
                                                "pochodzi z okna głównego (jej pole jest puste)."));
  // Beside its field: just below it, in the same column.
  const QRect field = window.parentPoolSizeValues->geometry();
  const QRect label(poolError->mapTo(window.parentPoolSizeValues->parentWidget(), QPoint(0, 0)), poolError->size());
  QVERIFY(label.top() >= field.bottom() && label.top() - field.bottom() < 10);
  QCOMPARE(label.left(), field.left());
  for (QLineEdit* other : {window.populationSizeValues, window.generationCountValues, window.pmxFromValues,
                           window.pmxToValues, window.mutationPerMilleValues}) {
    QVERIFY2(ErrorOf(other)->isHidden(), qPrintable(other->objectName()));
  }

  for (QPushButton* button : {window.runStudy, window.saveStudy}) {
    ScrollAndClick(button);
    QVERIFY2(asked_.isEmpty(), qPrintable(asked_.join(QLatin1Char('|'))));
    QCOMPARE(Files(), QStringList{});
    QVERIFY(!window.Running());
    QVERIFY2(window.studyStatus->text().startsWith(QString::fromUtf8("Nic nie zapisano")),
             qPrintable(window.studyStatus->text()));
    QTRY_COMPARE(QApplication::focusWidget(), window.parentPoolSizeValues);
  }

  // Other fields' refusals, each under its own field.
  Type(window.populationSizeValues, QStringLiteral("40"));
  Type(window.mutationPerMilleValues, QStringLiteral("1:x"));
  QTest::keyClick(WindowOf(window.mutationPerMilleValues), Qt::Key_Tab);
  QCOMPARE(ErrorOf(window.populationSizeValues)->text(),
           QString::fromUtf8("Wielkość populacji 40 jest za mała: musi wynosić co najmniej 50."));
  QVERIFY(ErrorOf(window.mutationPerMilleValues)->text().startsWith(QString::fromUtf8("„1:x” nie jest listą")));
  QVERIFY(poolError->isHidden());  // no population left to check the pool against
  Type(window.mutationPerMilleValues, QString());

  // A population that takes the pool clears it as it is typed.
  Type(window.populationSizeValues, QStringLiteral("3000"));
  QVERIFY(poolError->isHidden());
  QVERIFY(ErrorOf(window.populationSizeValues)->isHidden());
  QVERIFY(ErrorOf(window.mutationPerMilleValues)->isHidden());
  ScrollAndClick(window.saveStudy);
  QCOMPARE(asked_, QStringList{QStringLiteral("Zapisz badanie")});
}

// An empty field says which value it takes: the main window's, followed as
// the main window's fields change; a refusal of such a value says so.
void WindowStudyEditorTest::EmptyFieldsShowTheMainWindowsValuesAsTheyChange() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  const auto placeholders = [&window] {
    QStringList texts;
    for (const QLineEdit* field : {window.populationSizeValues, window.generationCountValues,
                                   window.parentPoolSizeValues, window.pmxFromValues, window.pmxToValues,
                                   window.mutationPerMilleValues}) {
      texts << field->placeholderText();
    }
    return texts;
  };
  QCOMPARE(placeholders(), (QStringList{"jak w oknie: 5000", "jak w oknie: 20", "jak w oknie: 1000",
                                        "jak w oknie: 4", "jak w oknie: 6", "jak w oknie: 10"}));

  // Typed in the main window, beside the open study window: the population
  // follows as it is typed; the job count moves the crossover pair.
  QVERIFY(ShowActive(*form_));
  TypeOverAndLeave(form_->los, QStringLiteral("3000"));
  TypeOverAndLeave(form_->MaskEdit1, QStringLiteral("14"));
  TypeOverAndLeave(form_->lpokolen, QStringLiteral("35"));
  QCOMPARE(placeholders(), (QStringList{"jak w oknie: 3000", "jak w oknie: 35", "jak w oknie: 1000",
                                        "jak w oknie: 6", "jak w oknie: 8", "jak w oknie: 10"}));

  // The main window keeps its pool of 1000 over the smaller population: the
  // study would refuse it, and the empty pool field says why.
  QLabel* poolError = ErrorOf(window.parentPoolSizeValues);
  QVERIFY(poolError->isVisible());
  QVERIFY2(poolError->text().startsWith(QString::fromUtf8("Pula rodzicielska 1000 jest za duża: przy wielkości "
                                                          "populacji 3000 może wynosić najwyżej 600")),
           qPrintable(poolError->text()));
  QVERIFY(poolError->text().contains(QString::fromUtf8("Pole jest puste, więc obowiązuje wartość z okna głównego.")));
  TypeOverAndLeave(form_->prodzicielska, QStringLiteral("600"));
  QVERIFY(poolError->isHidden());
  QCOMPARE(placeholders().at(2), QStringLiteral("jak w oknie: 600"));
}

// The crossover is checked against the job counts of the loaded study's
// instance files too, read when it is loaded.
void WindowStudyEditorTest::ALoadedStudysInstanceFilesCountInTheCheck() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("instances")));
  QFile instance(folder_->filePath(QStringLiteral("instances/six.json")));
  QVERIFY(instance.open(QIODevice::WriteOnly));
  instance.write(R"({"jobCount": 6, "jobs": [{"a": 40, "b": 0.05}, {"a": 30, "b": 0.02}, {"a": 50, "b": 0.04},
                                           {"a": 20, "b": 0.01}, {"a": 60, "b": 0.03}, {"a": 10, "b": 0.06}]})");
  instance.close();
  QFile study(folder_->filePath(QStringLiteral("files.json")));
  QVERIFY(study.open(QIODevice::WriteOnly));
  study.write(R"({"replicates": 1, "configurations": {"grid": {"populationSize": 100, "generationCount": 2,
                  "parentPoolSize": 20, "pmxFrom": 2, "mutationPerMille": 10}},
                  "instances": [{"file": "instances/six.json"}]})");
  study.close();
  answers_ = {study.fileName()};
  ScrollAndClick(window.loadStudy);
  QCOMPARE(window.pmxFromValues->text(), QStringLiteral("2"));
  QVERIFY(ErrorOf(window.pmxFromValues)->isHidden());

  TypeAndLeave(window.pmxFromValues, QStringLiteral("3, 4"));
  QCOMPARE(ErrorOf(window.pmxFromValues)->text(),
           QString::fromUtf8("PMX od 4 wykracza poza zakres od 0 do 3 (n − 3 dla n = 6 zadań)."));
  const QString before = FileText(study.fileName());
  ScrollAndClick(window.runStudy);
  QCOMPARE(asked_.size(), 1);  // the load's
  QVERIFY(!window.Running());
  QCOMPARE(FileText(study.fileName()), before);
  QVERIFY(!QFileInfo::exists(window.ResultsPath()));
}

// The operators are typed as lists of their keys: a word that names none is
// said beside its field; the lists and k's values make the saved study's
// grid, named by key in its file, and the fields show them back.
void WindowStudyEditorTest::OperatorListsTypedAreSavedInTheGrid() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QCOMPARE(window.crossoverValues->placeholderText(), QStringLiteral("jak w oknie: pmx"));
  QCOMPARE(window.selectionValues->placeholderText(), QStringLiteral("jak w oknie: ranked-pairs"));
  QCOMPARE(window.tournamentSizeValues->placeholderText(), QStringLiteral("jak w oknie: 2"));

  TypeAndLeave(window.crossoverValues, QStringLiteral("ox, ux"));
  QLabel* crossoverError = ErrorOf(window.crossoverValues);
  QVERIFY(crossoverError->isVisible());
  QCOMPARE(crossoverError->text(), QString::fromUtf8("„ox, ux” nie jest listą operatorów: wpisz spośród pmx, "
                                                     "pmx-drawn, ox, cx, oddzielając je przecinkami."));
  ScrollAndClick(window.saveStudy);
  QVERIFY2(asked_.isEmpty(), qPrintable(asked_.join(QLatin1Char('|'))));
  QTRY_COMPARE(QApplication::focusWidget(), window.crossoverValues);

  Type(window.crossoverValues, QStringLiteral("ox, cx"));
  QVERIFY(crossoverError->isHidden());
  Type(window.mutationOperatorValues, QStringLiteral("insertion"));
  Type(window.selectionValues, QStringLiteral("tournament"));
  TypeAndLeave(window.tournamentSizeValues, QStringLiteral("3, 5"));
  // 2 crossovers x 2 tournament sizes, on the 5 random instances, 10 times.
  QTRY_VERIFY2(window.plannedRuns->text().startsWith(QString::fromUtf8("4 × 5 × 10 = 200")),
               qPrintable(window.plannedRuns->text()));

  answers_ = {folder_->filePath(QStringLiteral("operatory.json"))};
  ScrollAndClick(window.saveStudy);
  QCOMPARE(asked_, QStringList{QStringLiteral("Zapisz badanie")});
  const StudyDefinition saved = ReadStudyFile(window.StudyPath().toStdString());
  const auto* grid = std::get_if<ConfigurationGrid>(&saved.configurations);
  QVERIFY(grid != nullptr);
  QVERIFY(grid->crossover == IntegerValues(std::vector<std::int32_t>{2, 3}));
  QVERIFY(grid->mutationOperator == IntegerValues(std::vector<std::int32_t>{1}));
  QVERIFY(grid->selection == IntegerValues(std::vector<std::int32_t>{1}));
  QVERIFY(grid->tournamentSize == IntegerValues(std::vector<std::int32_t>{3, 5}));
  const QString text = FileText(window.StudyPath());
  const QJsonObject written =
      QJsonDocument::fromJson(text.toUtf8()).object()[QStringLiteral("configurations")][QStringLiteral("grid")].toObject();
  QCOMPARE(written[QStringLiteral("crossover")].toArray(),
           (QJsonArray{QStringLiteral("ox"), QStringLiteral("cx")}));
  QCOMPARE(written[QStringLiteral("selection")].toString(), QStringLiteral("tournament"));
  QCOMPARE(written[QStringLiteral("tournamentSize")].toArray(), (QJsonArray{3, 5}));
  // The saved study is the one the editor shows now.
  QCOMPARE(window.crossoverValues->text(), QStringLiteral("ox, cx"));
  QCOMPARE(window.mutationOperatorValues->text(), QStringLiteral("insertion"));
  QCOMPARE(window.tournamentSizeValues->text(), QStringLiteral("3, 5"));
}

// "Uruchom" on a new study asks for its file once; a name typed without
// ".json" gets it. An edit before any run is saved over the same file
// without asking; once the file has results, an edit needs a name of its
// own and the first file stays as it was.
void WindowStudyEditorTest::AStudyIsSavedOnceWithItsSuffixAndRunsWithoutAskingAgain() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  DefineSmallStudy(QStringLiteral("300"), QStringLiteral("60"));
  answers_ = {folder_->filePath(QStringLiteral("badanie1"))};
  ScrollAndClick(window.saveStudy);
  const QString saved = folder_->filePath(QStringLiteral("badanie1.json"));
  QCOMPARE(window.StudyPath(), saved);
  QCOMPARE(Files(), QStringList{QStringLiteral("badanie1.json")});
  QCOMPARE(asked_.size(), 1);

  // Edited, then run: saved over its file, not asked.
  Type(window.replicates, QStringLiteral("2"));
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  ScrollAndClick(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
  QCOMPARE(asked_.size(), 1);
  QVERIFY2(window.studyStatus->text().startsWith(QString::fromUtf8("Zakończono: 2 przebiegów")),
           qPrintable(window.studyStatus->text()));
  QCOMPARE(ReadStudyFile(saved.toStdString()).replicates, 2);
  QCOMPARE(window.ResultsPath(), folder_->filePath(QStringLiteral("badanie1.results.jsonl")));

  // Run again: the same file, every run found in its results.
  ScrollAndClick(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 60000);
  QCOMPARE(asked_.size(), 1);
  QVERIFY2(window.studyStatus->text().startsWith(QString::fromUtf8("Zakończono: 2 przebiegów (2 wcześniej")),
           qPrintable(window.studyStatus->text()));

  // Edited once it has results: a name of its own, ".json" added.
  const QString before = FileText(saved);
  Type(window.replicates, QStringLiteral("3"));
  answers_ = {folder_->filePath(QStringLiteral("badanie2"))};
  ScrollAndClick(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 3, 60000);
  QCOMPARE(asked_.size(), 2);
  QVERIFY2(asked_.at(1).contains(QStringLiteral("badanie1.results.jsonl")), qPrintable(asked_.at(1)));
  QCOMPARE(window.StudyPath(), folder_->filePath(QStringLiteral("badanie2.json")));
  QCOMPARE(FileText(saved), before);
  QCOMPARE(ReadStudyFile(window.StudyPath().toStdString()).replicates, 3);
  QVERIFY2(window.studyStatus->text().startsWith(QString::fromUtf8("Zakończono: 3 przebiegów (0 wcześniej")),
           qPrintable(window.studyStatus->text()));
}

// The window lies inside the screen's free area and can be made smaller;
// its contents scroll, and each button is reached with the scroll bars and
// used with the mouse.
void WindowStudyEditorTest::TheWindowFitsTheScreenAndEveryButtonIsReached() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  const QRect free = window.screen()->availableGeometry();
  qInfo("device pixel ratio %g, free area %dx%d, window %dx%d", window.devicePixelRatio(), free.width(),
        free.height(), window.frameGeometry().width(), window.frameGeometry().height());
  QVERIFY(free.contains(window.frameGeometry()));
  QVERIFY(window.studyScroll->isAncestorOf(window.runStudy));
  QVERIFY(window.minimumSizeHint().width() < free.width() / 2);
  QVERIFY(window.minimumSizeHint().height() < free.height() / 2);

  // Each button shows once scrolled to, and a click there reaches it.
  for (QWidget* button : std::initializer_list<QWidget*>{window.loadStudy, window.saveStudy, window.runStudy,
                                                         window.cancelStudy, window.threads, window.exportCsv,
                                                         window.exportPng, window.exportSvg, window.exportReport,
                                                         window.exportDiagram}) {
    QVERIFY2(ScrollTo(button), qPrintable(button->objectName()));
    const QPoint centre = button->mapTo(&window, button->rect().center());
    QWidget* there = window.childAt(centre);
    QVERIFY2(there == button || button->isAncestorOf(there), qPrintable(button->objectName()));
  }
  TypeAndLeave(window.threads, QStringLiteral("3"));
  QCOMPARE(window.threads->value(), 3);
  ScrollAndClick(window.saveStudy);
  ScrollAndClick(window.loadStudy);
  QCOMPARE(asked_, (QStringList{QStringLiteral("Zapisz badanie"), QStringLiteral("Wczytaj badanie")}));

  // Smaller still: the window takes a size far below its contents'.
  const QSize small(free.width() / 2, free.height() / 2);
  window.resize(small);
  QTRY_COMPARE(window.size(), small);
  // The layout follows the new size when it next takes events.
  QTRY_VERIFY(window.studyScroll->verticalScrollBar()->isVisible());
  QVERIFY(ScrollTo(window.runStudy));
  QVERIFY(ScrollTo(window.exportSvg));
}

// With no study running the main window closes at once. While one runs, the
// close asks: the default answer (Return) keeps the window and the study
// running; "Tak" cancels the study, waits for it and closes, leaving a
// results file of whole runs that the library reads.
void WindowStudyEditorTest::ClosingTheMainWindowDuringAStudyAsksFirst() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  {
    CloseAnswers none({});
    RequestClose(form_.get());
    QTRY_VERIFY(!form_->isVisible());
    QCOMPARE(none.Asked(), QStringList{});
  }
  QVERIFY(ShowActive(*form_));
  QVERIFY(ShowActive(window));

  // Runs long enough to close between them.
  Type(window.populationSizeValues, QStringLiteral("4000, 5000"));
  Type(window.generationCountValues, QStringLiteral("3000"));
  Type(window.parentPoolSizeValues, QStringLiteral("400"));
  Type(window.randomCount, QStringLiteral("2"));
  Type(window.randomJobCounts, QStringLiteral("7"));
  Type(window.replicates, QStringLiteral("10"));
  Type(window.threads, QStringLiteral("2"));
  answers_ = {folder_->filePath(QStringLiteral("closing.json"))};
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  ScrollAndClick(window.runStudy);
  QTRY_VERIFY_WITH_TIMEOUT(window.studyProgress->value() >= 1, 30000);

  CloseAnswers answers({QString(), QStringLiteral("closeDuringStudyYes")});
  RequestClose(form_.get());
  QCOMPARE(answers.Asked(), QStringList{QString::fromUtf8(kCloseDuringStudyQuestion)});
  QVERIFY(form_->isVisible());
  QVERIFY(window.Running());
  QCOMPARE(ended.count(), 0);

  RequestClose(form_.get());
  QCOMPARE(answers.Asked().size(), 2);
  QVERIFY(!form_->isVisible());
  QVERIFY(!window.Running());  // the worker has ended before the window closed
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> all;
    for (const QString& line : FileText(window.ResultsPath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      all.push_back(line.toStdString());
    }
    return all;
  }();
  QVERIFY(lines.size() >= 2);
  QVERIFY2(lines.size() < 1 + 40, "the study ended before the close");
  for (std::size_t i = 1; i < lines.size(); ++i) ParseRunRecord(lines[i]);
  const MergedResults results = SummarizeResultFiles({window.ResultsPath().toStdString()});
  QCOMPARE(results.study.configurations.size(), std::size_t{2});
  QTRY_COMPARE(ended.count(), 1);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Anulowano")), qPrintable(window.studyStatus->text()));
}

SCHED_WINDOW_TEST_MAIN(WindowStudyEditorTest)
#include "window_study_editor_test.moc"
