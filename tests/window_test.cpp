// The main window as a user drives it: its start state, the two compute
// commands from their buttons with the exact texts they show, errors in the
// error box, and the order of a field's exit and a command.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/population.h"
#include "solvers/run_settings_check.h"
#include "solvers/ratio_heuristic.h"
#include "app/program_state.h"
#include "ui/tform1.h"
#include "ui/toolkit/fonts.h"
#include "window_test_support.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QSignalSpy>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

// The embedded formula pictures, taken away and put back by a test.
static void RemoveFormulaPictures() { Q_CLEANUP_RESOURCE(formulas); }
// The pictures are removed only while a window is being built, in
// missingPicturesLeaveEmptyPicturesAndTheWindowWorks, and restored right after, so every later
// window gets them again.
static void RestoreFormulaPictures() { Q_INIT_RESOURCE(formulas); }

namespace sched {

namespace {

// The row is 46 "- " pairs plus a final hyphen: 47 hyphens and 93 characters in all, the hyphen
// count startState checks.
const QString kHyphenRow = QString("- ").repeated(46) + "-";

// Texts the first Button1 run after program start shows on the defaults.
const QString kHeuristicCmax = "3519.37646484375";
// Each job index follows two spaces, and the ten indices match the default job count of "10" in
// MaskEdit1; the genetic algorithm's order labels show the same indices with one more leading
// space.
const QString kHeuristicOrder = "  7  3  1  4  9  2  5  8  0  6";

}  // namespace

// QtTest runs each private slot as a case, calling init before it and cleanup after it, so every
// case starts from a freshly built, shown window and nothing carries over between cases.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  // The window is owned here; it is destroyed in cleanup and also rebuilt inside a case when the
  // picture resources must be missing at construction.
  std::unique_ptr<TForm1> form_;

  QString Text(const char* label) const {
    const QLabel* control = form_->findChild<QLabel*>(label);
    // A missing label yields a readable placeholder instead of a null dereference, so a misspelt
    // name fails a QCOMPARE with its own name in the message.
    return control != nullptr ? control->text() : QStringLiteral("<no label %1>").arg(label);
  }

  // The texts of the labels Button1 writes, by label name.
  QStringList MainRunTexts() const {
    QStringList texts;
    // The order is relied on elsewhere: indices 0 and 1 are the heuristic's two labels, index 2 is
    // the time, and everything from index 3 is what GeneticTexts returns.
    for (const char* name : {"HCmax", "wynikh", "TimeClock", "wynikAG", "GCmax", "wynik1", "G2Cmax", "wynik2",
                             "G3Cmax", "wynik3", "G4Cmax", "wynik4", "SGCmax", "wynikhg"}) {
      texts << Text(name);
    }
    return texts;
  }

  // Labels of the genetic algorithm and the hybrid (everything but the heuristic and the time).
  QStringList GeneticTexts() const { return MainRunTexts().mid(3); }

 private slots:
  // The decimal separator is reset before the window exists, so the numbers it formats and parses
  // look the same in every case; ShowActive must succeed because several cases depend on keyboard
  // focus.
  void init() {
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() { form_.reset(); }

  void everyControlCarriesItsName() {
    QStringList names = {
        "Image1", "Image2", "Image3", "Bevel16", "StatusBar1", "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4",
        "GroupBox5", "GroupBox6", "Bevel2", "Label8", "Label9", "Label11", "Label12", "Label13", "Label14",
        "MaskEdit1", "losuj", "PZCmax", "Bevel10", "Bevel11", "Label1", "Bevel1", "wynikpz", "Bevel15", "Label7",
        "TimeClockPZ", "Button2", "StaticText7", "StaticText8", "StaticText9", "Label6", "Bevel8", "czasg",
        "TimeClock", "Bevel9", "Label10", "wynikAG", "StaticText1", "los", "Button1", "StaticText2", "StaticText3",
        "StaticText4", "StaticText5", "StaticText6", "lpokolen", "pmx2", "prodzicielska", "pmx1", "pmutacji",
        "HCmax", "wynikh", "Bevel12", "Bevel13", "SGCmax", "wynikhg", "Bevel7", "Bevel14", "GCmax", "G2Cmax",
        "G3Cmax", "G4Cmax", "Label2", "Label3", "Label4", "Label5", "wynik1", "wynik2", "wynik3", "wynik4",
        "Label15", "Bevel3", "Bevel4", "Bevel5", "Bevel6", "MainMenu1"};
    // The 20 a-fields and 20 b-fields are added by pattern, giving 40 job field names besides the
    // fixed list.
    for (int k = 1; k <= 20; ++k) names << QString("a%1").arg(k) << QString("b%1").arg(k);
    for (const QString& name : names) QVERIFY2(form_->findChild<QWidget*>(name) != nullptr, qPrintable(name));
    // Menu items are actions rather than widgets, so they are searched for as QAction; QVERIFY2
    // prints the name that was not found.
    for (const char* item : {"N1", "koniec1", "Opcje1", "Parametry1", "par1", "par2", "par3", "par4", "info1"}) {
      QVERIFY2(form_->findChild<QAction*>(item) != nullptr, item);
    }
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
  }

  void startState() {
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("Problem szeregowania zadań na 1 procesorze"));
    QCOMPARE(form_->Client()->size(), QSize(676, 535));
    QCOMPARE(form_->pos(), QPoint(290, 267));
    // Focus starts on los; tabOrder depends on this, because its first Tab leaves los and must
    // land on Button1.
    QCOMPARE(QApplication::focusWidget(), form_->los);

    const std::pair<const char*, QString> captions[] = {
        {"HCmax", "HCmax"}, {"TimeClock", "TimeClock"}, {"wynikAG", "wynikAG"}, {"GCmax", "GCmax"},
        {"G2Cmax", "G2Cmax"}, {"G3Cmax", "GpulaCmax"}, {"G4Cmax", "GlastCmax"}, {"SGCmax", "SGCmax"},
        {"TimeClockPZ", "TimeClockPZ"}, {"PZCmax", "PZCmax"}, {"czasg", ""}};
    for (const auto& [name, caption] : captions) QCOMPARE(Text(name), caption);
    for (const char* order : {"wynikh", "wynik1", "wynik2", "wynik3", "wynik4", "wynikpz", "wynikhg"}) {
      QCOMPARE(Text(order), kHyphenRow);
    }
    QCOMPARE(kHyphenRow.count('-'), 47);

    const std::pair<Field*, QString> fields[] = {{form_->MaskEdit1, "10"},    {form_->los, "5000"},
                                                 {form_->lpokolen, "20"},     {form_->prodzicielska, "1000"},
                                                 {form_->pmx1, "4"},          {form_->pmx2, "6"},
                                                 {form_->pmutacji, "10"}};
    for (const auto& [field, text] : fields) QCOMPARE(field->text(), text);

    // JobField(i) is the a-field and JobField(i + kMaxJobs) the b-field of the same job; only the
    // first 10 jobs, the default count, are enabled along with their captions.
    for (int i = 0; i < kMaxJobs; ++i) {
      for (LabeledEdit* field : {form_->JobField(i), form_->JobField(i + kMaxJobs)}) {
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->isEnabled(), i < 10);
        QCOMPARE(field->EditLabel()->isEnabled(), i < 10);
      }
      // Field index i carries the name with number i + 1, so index 0 is a1 and b1.
      QCOMPARE(form_->JobField(i)->objectName(), QString("a%1").arg(i + 1));
      QCOMPARE(form_->JobField(i + kMaxJobs)->objectName(), QString("b%1").arg(i + 1));
      QCOMPARE(form_->JobField(i)->EditLabel()->text(), QString("a%1").arg(i + 1));
    }

    QVERIFY(form_->par1->isChecked());
    for (QAction* preset : {form_->par2, form_->par3, form_->par4}) QVERIFY(!preset->isChecked());
    QCOMPARE(form_->par2->text(), QStringLiteral("a(0,500), b(0,0.05)"));
    QCOMPARE(form_->N1->title(), QStringLiteral("&Plik"));
    QCOMPARE(form_->koniec1->text(), QStringLiteral("koniec"));
    QCOMPARE(form_->info1->menu(), nullptr);

    // The status bar holds exactly two panels: a 380-pixel one whose text ends with the year and
    // an empty 100-pixel one.
    const auto& panels = form_->StatusBar1->Panels();
    QCOMPARE(panels.size(), std::size_t{2});
    QCOMPARE(panels[0].width, 380);
    QVERIFY(panels[0].text.endsWith(" - 2006"));
    QCOMPARE(panels[1].width, 100);
    QVERIFY(panels[1].text.isEmpty());

    QCOMPARE(form_->Image1->Picture().size(), QSize(138, 28));
    QCOMPARE(form_->Image2->Picture().size(), QSize(33, 29));
    QCOMPARE(form_->Image3->Picture().size(), QSize(65, 29));
  }

  // Labels and static texts size themselves to their captions; with the
  // window's fonts they come out at the sizes of the design.
  void captionsTakeTheirDesignSizes() {
    // The design sizes hold only with the bitmap font installed; without it the case is skipped
    // rather than failing on sizes measured with another font.
    if (QFontInfo(DesignFont(13)).pixelSize() != 16) QSKIP("the bitmap MS Sans Serif is not installed");
    const std::pair<const char*, QSize> sizes[] = {
        {"Label2", {85, 13}},        // default font
        {"wynikh", {279, 13}},       // the hyphen row
        {"Label6", {134, 16}},       // 13 px characters
        {"PZCmax", {58, 16}},        // 13 px, bold
        {"GCmax", {40, 13}},         // bold
        {"StaticText1", {153, 17}},  // a static text's border
        {"a10Label", {18, 13}},      // a job field's caption
    };
    for (const auto& [name, size] : sizes) QCOMPARE(form_->findChild<QLabel*>(name)->size(), size);
    // bottom() + 1 is the first row below the caption, and a 3-pixel gap after it gives the top of
    // the edit.
    QCOMPARE(form_->a10->EditLabel()->geometry().bottom() + 1 + 3, form_->a10->y());
  }

  void tabOrder() {
    // The Tab sequence starts from los, where focus is at start, and ends back on los after
    // visiting every enabled control once.
    QStringList expected = {"Button1", "lpokolen", "pmx2", "prodzicielska", "pmx1", "pmutacji", "Button2"};
    for (int k = 1; k <= 10; ++k) expected << QString("a%1").arg(k);
    for (int k = 1; k <= 10; ++k) expected << QString("b%1").arg(k);
    expected << "MaskEdit1" << "losuj" << "los";
    // Every field is left on the way, so each holds a text its rule takes.
    for (int i = 0; i < 10; ++i) {
      // Only the first 10 jobs are filled because the disabled fields beyond them take no focus
      // and are never left.
      form_->JobField(i)->setText("100");
      form_->JobField(i + kMaxJobs)->setText("5");
    }
    // No exit may raise an error on the way; the recorder collects any text the error box would
    // have shown during the case.
    ErrorRecorder errors;
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
      // Each Tab goes to whichever widget has focus now, so a field's exit runs as focus leaves
      // it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QVERIFY(errors.Texts().isEmpty());
  }

  void button1RightAfterStart() {
    // The exact texts checked next hold only for the first Button1 run after start, because the
    // genetic results continue the random sequence from program start.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(Text("HCmax"), kHeuristicCmax);
    QCOMPARE(Text("wynikh"), kHeuristicOrder);
    // Every genetic label here except G4Cmax equals the heuristic's Cmax; G4Cmax shows a different
    // value and order.
    for (const char* cmax : {"wynikAG", "GCmax", "G2Cmax", "G3Cmax"}) QCOMPARE(Text(cmax), kHeuristicCmax);
    QCOMPARE(Text("wynik1"), "   7  3  1  4  9  2  5  8  0  6");
    QCOMPARE(Text("G4Cmax"), "3639.99072265625");
    QCOMPARE(Text("wynik4"), "   3  7  8  0  1  4  5  6  9  2");
    QCOMPARE(Text("SGCmax"), kHeuristicCmax);
    QCOMPARE(Text("wynikhg"), kHeuristicOrder);
    // wynik2 and wynik3 are checked only for their form: three leading spaces and ten indices.
    for (const char* genes : {"wynik2", "wynik3"}) {
      QVERIFY(Text(genes).startsWith("   "));
      QCOMPARE(Text(genes).split(' ', Qt::SkipEmptyParts).size(), 10);
    }
    bool isNumber = false;
    // The time varies between runs, so the check is only that it parses as a number.
    Text("TimeClock").toDouble(&isNumber);
    QVERIFY2(isNumber, qPrintable(Text("TimeClock")));
    // Neither the search's labels nor the heuristic's arrays beyond n change.
    QCOMPARE(Text("PZCmax"), "PZCmax");
    QCOMPARE(Text("wynikpz"), kHyphenRow);
  }

  void secondButton1RunContinuesTheRandomSequence() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QStringList first = MainRunTexts();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QStringList second = MainRunTexts();
    // The heuristic uses no random numbers, so its value and order repeat; the time at index 2 is
    // skipped, and the genetic labels must differ because the sequence has moved on.
    QCOMPARE(second.mid(0, 2), first.mid(0, 2));
    QVERIFY(GeneticTexts() != first.mid(3));
    // Each run writes its orders anew: they never grow.
    QCOMPARE(Text("wynik4").split(' ', Qt::SkipEmptyParts).size(), 10);
  }

  void button2ForTenJobs() {
    // With ten jobs the search shows the heuristic's value and order, and it leaves every Button1
    // label untouched.
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(Text("PZCmax"), kHeuristicCmax);
    QCOMPARE(Text("wynikpz"), kHeuristicOrder);
    QVERIFY(Text("TimeClockPZ") != "TimeClockPZ");
    QCOMPARE(Text("HCmax"), "HCmax");
  }

  void floatingPointErrorIsShownAndLabelsKeepTheirTexts() {
    ErrorRecorder errors;
    // A zero base time for the first job makes the run divide by zero; the unchanged random state
    // shows the error stops the run before any number is drawn.
    form_->state.jobInstance.baseTime[0] = 0;
    const std::uint32_t randomState = form_->state.randomSource.State();
    const QStringList before = MainRunTexts();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(errors.Texts(), QStringList{"Floating point division by zero."});
    QCOMPARE(MainRunTexts(), before);
    QCOMPARE(form_->state.randomSource.State(), randomState);
    // The button must not stay pressed after the error box.
    QVERIFY(!form_->Button1->isDown());
  }

  // Settings that would index outside the population are refused before
  // anything runs: no order is reset, no number drawn, no label written.
  void settingsBreakingThreePoolsBelowPopulationAreRefused() {
    ErrorRecorder errors;
    form_->los->setText("3000");  // pool 1000: 3 · 1000 is not below 3000
    form_->state.bestOrder[0] = 5;
    const std::uint32_t randomState = form_->state.randomSource.State();
    const QStringList before = MainRunTexts();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    // The expected refusal is produced by running the same check on the settings the window now
    // holds, so the test follows the checker's own message instead of copying it.
    QString refusal;
    try {
      CheckRunSettings(form_->state.gaSettings);
    } catch (const SettingsError& e) {
      refusal = ErrorBoxText(QString::fromUtf8(e.what()));
    }
    QVERIFY(!refusal.isEmpty());
    QCOMPARE(errors.Texts(), QStringList{refusal});
    QCOMPARE(MainRunTexts(), before);
    QCOMPARE(form_->state.randomSource.State(), randomState);
    QCOMPARE(form_->state.bestOrder[0], 5);

    // At 3001, three pools of 1000 are below the population, so the run goes ahead; the error
    // count stays at one and the heuristic shows.
    form_->los->setText("3001");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(errors.Texts().size(), 1);
    QCOMPARE(Text("HCmax"), kHeuristicCmax);
  }

  void populationThatCannotBeObtainedLeavesTheHeuristicShown() {
    const std::uint64_t available = AvailablePhysicalMemory();
    // With 1,000,000,000 bytes free the size is 50,000,001, a population whose bytes exceed what
    // is free.
    const std::uint64_t size = available / 20 + 1;  // 1.4 times what is free
    // The size must fit in a signed 32-bit integer; on a machine with more free memory no
    // enterable size can exceed it, so the case is skipped.
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      QSKIP("this machine could hold the largest population");
    }
    ErrorRecorder errors;
    form_->los->setText(QString::number(size));
    // This confirms the allocation really exceeds free memory before the click, so the case cannot
    // pass by accident.
    QVERIFY(PopulationBytes(form_->state.gaSettings.populationSize) > available);
    const QStringList genetic = GeneticTexts();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // The heuristic runs before the population is allocated, so its labels update while the time
    // and genetic labels keep their old texts.
    QCOMPARE(errors.Texts(), QStringList{"Out of memory."});
    QCOMPARE(Text("HCmax"), kHeuristicCmax);
    QCOMPARE(Text("wynikh"), kHeuristicOrder);
    QCOMPARE(Text("TimeClock"), "TimeClock");
    QCOMPARE(GeneticTexts(), genetic);
  }

  // When the hybrid fails, the algorithm's records show and the hybrid's
  // labels keep their texts.
  void displayShowsOnlyTheResultsThatWereReached() {
    // The result is built by hand and passed straight to ShowMainRun, so the display rules are
    // checked without running any solver.
    MainRunResult result;
    result.jobCount = 6;
    result.heuristic = HeuristicResult{3456.0f, {2, 0, 5, 1, 4, 3}};
    const std::array<std::int8_t, kJobCapacity> genes = {2, 0, 5, 1, 4, 3};
    result.geneticAlgorithm.summary =
        GaSummary{12.25L, {1563.211181640625f, genes}, {1600.0f, genes}, {1700.5f, genes}, {1800.0f, genes}};
    result.error = std::make_exception_ptr(FloatOverflowError());
    form_->ShowMainRun(result);
    QCOMPARE(Text("HCmax"), "3456");
    QCOMPARE(Text("wynikh"), "  2  0  5  1  4  3");
    QCOMPARE(Text("TimeClock"), "12.25");
    // Cmax values show 15 significant digits: 1563.211181640625 is rounded to 1563.21118164063.
    QCOMPARE(Text("wynikAG"), "1563.21118164063");
    QCOMPARE(Text("GCmax"), "1563.21118164063");
    QCOMPARE(Text("wynik1"), "   2  0  5  1  4  3");
    QCOMPARE(Text("G3Cmax"), "1700.5");
    // With the error set, the hybrid's labels keep their captions while the algorithm's records
    // before it are shown.
    QCOMPARE(Text("SGCmax"), "SGCmax");
    QCOMPARE(Text("wynikhg"), kHyphenRow);

    SearchRunResult failed;
    failed.jobCount = 6;
    failed.error = std::make_exception_ptr(FloatOverflowError());
    // A search result holding only an error leaves the search's caption and time label as they
    // were.
    form_->ShowSearchRun(failed);
    QCOMPARE(Text("PZCmax"), "PZCmax");
    QCOMPARE(Text("TimeClockPZ"), "TimeClockPZ");
  }

  // Typing into a field and pressing a button runs the field's exit first;
  // choosing a menu command runs no exit.
  void fieldExitRunsBeforeAButtonCommandButNotBeforeAMenuCommand() {
    QStringList log;
    // Each exit entry records HCmax at that moment, showing whether Button1 had already run when
    // the exit fired.
    connect(form_->los, &Field::exited, [&] { log << "exit, HCmax=" + Text("HCmax"); });
    connect(form_->Button1, &QPushButton::clicked, [&] { log << "Button1"; });
    connect(form_->par2, &QAction::triggered, [&] { log << "par2"; });
    connect(form_->info1, &QAction::triggered, [&] { log << "Info"; });

    // Typing "0" turns the default "5000" into "50000"; the log then shows the exit before Button1
    // with HCmax still at its caption.
    QTest::keyClicks(form_->los, "0");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(log, (QStringList{"exit, HCmax=HCmax", "Button1"}));
    QCOMPARE(Text("HCmax"), kHeuristicCmax);

    log.clear();
    form_->los->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(form_->los, "1");
    // Neither the preset nor the menu item leaves the field, so no exit entry appears, and the
    // typed "1" makes the text "500001".
    ChoosePreset(*form_, form_->par2);
    QTest::mouseClick(form_->MainMenu1, Qt::LeftButton, {},
                      form_->MainMenu1->actionGeometry(form_->info1).center());
    QCOMPARE(log, (QStringList{"par2", "Info"}));
    QCOMPARE(form_->los->text(), QStringLiteral("500001"));

    // "Info" does nothing.
    QCOMPARE(Text("HCmax"), kHeuristicCmax);

    // The field is still the one being edited: leaving it now is an exit.
    QTRY_COMPARE(QApplication::focusWidget(), form_->los);
    // Only now does focus leave los, and this exit sees the heuristic value Button1 wrote earlier.
    QTest::keyClick(form_->los, Qt::Key_Tab);
    QCOMPARE(log.last(), "exit, HCmax=" + kHeuristicCmax);
  }

  // An exit that fails while the user clicks "Oblicz" stops the command: it
  // must not run on the input just rejected.
  void rejectedExitCancelsTheCommand() {
    ErrorRecorder errors;
    // Replacing the exit handler with one that always throws makes the next exit fail whatever the
    // typed text; the error box shows the message with a final period.
    form_->los->OnExit([](QObject*) { throw EConvertError("'5x' is not a valid integer value"); });
    QTest::keyClicks(form_->los, "7");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(errors.Texts(), QStringList{"'5x' is not a valid integer value."});
    // HCmax keeps its caption because the command did not run, and focus returns to los so the
    // rejected text can be corrected.
    QCOMPARE(Text("HCmax"), "HCmax");
    QVERIFY(!form_->Button1->isDown());
    QTRY_COMPARE(QApplication::focusWidget(), form_->los);
  }

  void missingPicturesLeaveEmptyPicturesAndTheWindowWorks() {
    // The old window is destroyed first so the new one is built while the resource is
    // unregistered.
    form_.reset();
    RemoveFormulaPictures();
    form_ = std::make_unique<TForm1>();
    RestoreFormulaPictures();
    QVERIFY(ShowActive(*form_));
    // Each picture is null rather than missing, and Button1 still produces the usual heuristic
    // result.
    for (Image* image : {form_->Image1, form_->Image2, form_->Image3}) QVERIFY(image->Picture().isNull());
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(Text("HCmax"), kHeuristicCmax);
  }
};

}  // namespace sched

// The moc include below is needed because WindowTest declares Q_OBJECT inside this .cpp file.
SCHED_WINDOW_TEST_MAIN(sched::WindowTest)
#include "window_test.moc"
