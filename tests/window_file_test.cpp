// The file commands of the menu "&Plik" as a user drives them, every click
// and key through the window system: an instance opened into the fields as
// "losuj" would write them, a bad file refused with nothing changed, an
// instance saved and opened again bit for bit, the results shown saved as CSV
// or JSON, the desktop's file dialog, and the window's texts reproduced by
// shortsched-cli from an instance the window saved.

#include "app/computing_time.h"
#include "app/instance_file.h"
#include "app/jobs_fingerprint.h"
#include "app/program_state.h"
#include "app/result_text.h"
#include "app/shown_results.h"
#include "model/job_instance.h"
#include "ui/tform1.h"
#include "ui/toolkit/file_chooser.h"
#include "file_answers.h"
#include "window_test_support.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace sched {

namespace {

const QString kCaption = QString::fromUtf8("Problem szeregowania zadań na 1 procesorze");

QString TitleWith(const QString& fileName) { return kCaption + QString::fromUtf8(" — ") + fileName; }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
}

bool Write(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A job instance compared bit for bit (a negative zero is not a zero).
bool SameBits(const JobInstance& x, const JobInstance& y) {
  if (x.jobCount != y.jobCount) return false;
  for (int i = 0; i < kMaxJobs; ++i) {
    if (std::bit_cast<std::uint32_t>(x.baseTime[i]) != std::bit_cast<std::uint32_t>(y.baseTime[i]) ||
        std::bit_cast<std::uint32_t>(x.shorteningRate[i]) != std::bit_cast<std::uint32_t>(y.shorteningRate[i])) {
      return false;
    }
  }
  return true;
}

// Types the text key by key into the window's focused control.
void TypeKeys(QWindow* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

// The result labels of each method as the results files name it.
struct MethodLabels {
  const char* method;
  const char* cmax;
  const char* order;
  const char* seconds;  // null: not timed
};
const MethodLabels kMethodLabels[] = {
    {"heuristic", "HCmax", "wynikh", nullptr},         {"ga-best", "GCmax", "wynik1", "TimeClock"},
    {"ga-second", "G2Cmax", "wynik2", "TimeClock"},    {"ga-pool", "G3Cmax", "wynik3", "TimeClock"},
    {"ga-last", "G4Cmax", "wynik4", "TimeClock"},      {"hybrid", "SGCmax", "wynikhg", nullptr},
    {"optimum", "PZCmax", "wynikpz", "TimeClockPZ"},
};

// One row of a results file: method, Cmax, seconds and order as texts.
struct Row {
  QString cmax;
  QString seconds;
  QStringList order;
  QString instance;  // the fingerprint of the jobs
};

std::map<QString, Row> CsvRows(const QByteArray& csv, QStringList* methods = nullptr) {
  std::map<QString, Row> rows;
  const QStringList lines = QString::fromUtf8(csv).split('\n', Qt::SkipEmptyParts);
  // The window's files name each row's jobs; the command line's do not.
  const qsizetype columns = lines.value(0).split(',').size();
  for (const QString& line : lines.mid(1)) {
    const QStringList cells = line.split(',');
    if (cells.size() != columns || columns < 4) continue;
    rows[cells[0]] = {cells[1], cells[2], cells[3].split(' ', Qt::SkipEmptyParts), cells.value(4)};
    if (methods != nullptr) *methods << cells[0];
  }
  return rows;
}

}  // namespace

class WindowFileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  QTemporaryDir folder_;
  // Error boxes no test expects; a test that expects one records its own.
  std::optional<ErrorRecorder> unexpectedErrors_;

  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  QString Text(const char* control) const {
    if (const auto* label = form_->findChild<QLabel*>(control)) return label->text();
    if (const auto* field = form_->findChild<QLineEdit*>(control)) return field->text();
    return QStringLiteral("<no control %1>").arg(control);
  }

  // The texts of every input field, by name.
  std::map<QString, QString> FieldTexts() const {
    std::map<QString, QString> texts;
    for (const QLineEdit* field : form_->findChildren<QLineEdit*>()) texts[field->objectName()] = field->text();
    return texts;
  }

  std::vector<bool> JobFieldsEnabled() const {
    std::vector<bool> enabled;
    for (int entry = 0; entry < kJobFieldCount; ++entry) enabled.push_back(form_->JobField(entry)->isEnabled());
    return enabled;
  }

  void NewWindow() {
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }

  QWindow* Window() const { return form_->windowHandle(); }

  QPoint CentreOf(const QWidget* control) const { return control->mapTo(form_.get(), control->rect().center()); }

  void Click(const QWidget* control) { QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(control)); }

  // Clicks into the field and types over its text; the field is not left.
  void Type(const QLineEdit* field, const QString& text) {
    Click(field);
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    TypeKeys(Window(), text);
  }

  void TypeAndLeave(const QLineEdit* field, const QString& text) {
    Type(field, text);
    QTest::keyClick(Window(), Qt::Key_Tab);
  }

  // Types a whole instance of ten jobs: a1 ... a10, b1 ... b10 in tab
  // order, each left with Tab, which ends in the job count field.
  void TypeTenJobs(const QStringList& texts) {
    QCOMPARE(texts.size(), 20);
    Click(form_->a1);
    for (const QString& text : texts) {
      QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
      TypeKeys(Window(), text);
      QTest::keyClick(Window(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), form_->MaskEdit1);
  }

  // Opens a menu of the menu bar with the mouse.
  void OpenMenu(QMenu* menu) {
    QMenuBar* bar = form_->MainMenu1;
    const QPoint item = bar->mapTo(form_.get(), bar->actionGeometry(menu->menuAction()).center());
    QTest::mouseClick(Window(), Qt::LeftButton, {}, item);
    QTRY_VERIFY(menu->isVisible() && menu->windowHandle() != nullptr && menu->windowHandle()->isExposed());
  }

  // Clicks an item of an open menu; a submenu opens, a command closes the menu.
  void ClickItem(QMenu* menu, QAction* item) {
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
  }

  // "&Plik" › item, with the mouse.
  void ChooseFileCommand(QAction* item) {
    OpenMenu(form_->N1);
    ClickItem(form_->N1, item);
    QTRY_VERIFY(!form_->N1->isVisible());
  }

  // "Opcje" › "Parametry" › preset, with the mouse.
  void ChoosePresetItem(QAction* preset) {
    OpenMenu(form_->Opcje1);
    ClickItem(form_->Opcje1, form_->Parametry1->menuAction());
    QTRY_VERIFY(form_->Parametry1->isVisible() && form_->Parametry1->windowHandle()->isExposed());
    ClickItem(form_->Parametry1, preset);
    QTRY_VERIFY(!form_->Opcje1->isVisible());
  }

  void SaveThroughShortcut(FileAnswers& chooser, const QString& path) {
    chooser.Answer(path);
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
  }

  void OpenThroughShortcut(FileAnswers& chooser, const QString& path) {
    chooser.Answer(path);
    QTest::keyClick(Window(), Qt::Key_O, Qt::ControlModifier);
  }

  // A fresh program: a new window, with the start state and no results shown.
  void RestartProgram() {
    form_.reset();
    ResetDecimalSeparator();
    NewWindow();
  }

  // The time a file gives a method whose label shows one: the monotonic
  // clock's, kept with the results shown, in six decimals; not the label's.
  QString SavedSeconds(const MethodLabels& labels) const {
    if (labels.seconds == nullptr) return {};
    const std::optional<double>& seconds = QString(labels.method) == "optimum" ? form_->shownResults.searchSeconds
                                                                              : form_->shownResults.geneticAlgorithmSeconds;
    return seconds ? QString::fromStdString(SecondsText(*seconds)) : QStringLiteral("(no time kept)");
  }

  // Every result row against the label texts it stands for, digit for digit
  // (and its time when `withTimes`).
  void CompareWithLabels(const std::map<QString, Row>& rows, bool withTimes) {
    for (const MethodLabels& labels : kMethodLabels) {
      const auto row = rows.find(labels.method);
      QVERIFY2(row != rows.end(), labels.method);
      QCOMPARE(row->second.cmax, Text(labels.cmax));
      QCOMPARE(row->second.order, Text(labels.order).split(' ', Qt::SkipEmptyParts));
      if (withTimes) {
        QCOMPARE(row->second.seconds, SavedSeconds(labels));
        QVERIFY(!row->second.seconds.contains('-') && !row->second.seconds.contains('e', Qt::CaseInsensitive));
      }
    }
  }

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    unexpectedErrors_.emplace();
    ResetDecimalSeparator();
    NewWindow();
  }
  void cleanup() {
    form_.reset();
    const QStringList errors = unexpectedErrors_->Texts();
    unexpectedErrors_.reset();
    QCOMPARE(errors, QStringList{});
  }

  void fileMenuHoldsTheFileCommandsAboveKoniec() {
    const QList<QAction*> items = form_->N1->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[0], form_->otworz1);
    QCOMPARE(items[1], form_->zapisz1);
    QCOMPARE(items[2], form_->zapiszWyniki1);
    QVERIFY(items[3]->isSeparator());
    QCOMPARE(items[4], form_->koniec1);
    QCOMPARE(form_->otworz1->text(), QString::fromUtf8("Otwórz…"));
    QCOMPARE(form_->zapisz1->text(), QString::fromUtf8("Zapisz…"));
    QCOMPARE(form_->zapiszWyniki1->text(), QString::fromUtf8("Zapisz wyniki…"));
    QCOMPARE(form_->koniec1->text(), QStringLiteral("koniec"));
    QCOMPARE(form_->otworz1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(form_->zapisz1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    for (const char* name : {"otworz1", "zapisz1", "zapiszWyniki1"}) QVERIFY(form_->findChild<QAction*>(name));
    QCOMPARE(form_->windowTitle(), kCaption);
  }

  // A window state saved and opened in a freshly started program: the
  // fields show what "losuj" wrote, the state is the one saved, and the job
  // count rule has run for the count of the file.
  void openingASavedStateGivesTheFieldsAndTheStateLosujLeft() {
    FileAnswers chooser;
    TypeAndLeave(form_->MaskEdit1, "12");
    ChoosePresetItem(form_->par3);
    Click(form_->losuj);
    TypeAndLeave(form_->lpokolen, "30");
    TypeAndLeave(form_->pmx1, "6");
    const std::map<QString, QString> texts = FieldTexts();
    const ProgramState saved = form_->state;
    QCOMPARE(texts.at("a12"), QString::fromStdString(FormatNumber(form_->state.jobInstance.baseTime[11])));
    QCOMPARE(texts.at("pmx2"), "8");

    const QString path = PathOf("state.json");
    SaveThroughShortcut(chooser, path);
    QCOMPARE(form_->windowTitle(), TitleWith("state.json"));
    QCOMPARE(chooser.Requests().back().purpose, FileRequest::Purpose::save);

    RestartProgram();
    chooser.Answer(path);
    ChooseFileCommand(form_->otworz1);
    QCOMPARE(chooser.Requests().back().purpose, FileRequest::Purpose::open);
    QCOMPARE(chooser.Requests().back().filters.first(), QStringLiteral("Instancje (*.json *.txt *.csv)"));

    QCOMPARE(FieldTexts(), texts);
    QVERIFY(SameBits(form_->state.jobInstance, saved.jobInstance));
    QCOMPARE(form_->state.gaSettings, saved.gaSettings);
    QCOMPARE(form_->state.instanceRanges, (InstanceRanges{100, 0.01f}));
    QCOMPARE(form_->state.randomSource, Rand15::AtProgramStart());  // loading draws nothing
    for (int i = 0; i < 12; ++i) {
      QCOMPARE(form_->state.candidateOrder[i], i);
      QCOMPARE(form_->state.bestOrder[i], i);
    }
    for (int entry = 0; entry < kJobFieldCount; ++entry) QCOMPARE(JobFieldsEnabled()[entry], entry % kMaxJobs < 12);
    QCOMPARE(form_->windowTitle(), TitleWith("state.json"));
  }

  // Files the window did not write: the job count rule resets the crossover
  // pair for the count when the file holds no settings, the jobs listed get
  // their texts, the others keep theirs, and the fields beyond n are
  // disabled with their texts.
  void openingAFileAppliesTheJobCountRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("jobCount");
    QTest::addColumn<QStringList>("texts");  // MaskEdit1, pmx1, pmx2, a1, b1, b7, a7, a8, a9
    QTest::newRow("table of six jobs")
        << "six.txt" << QByteArray("a b\n380 0.0625\n320 0.02\n430 0.045\n650 0.03\n350 0.03\n442 0.5\n") << 6
        << QStringList{"6", "2", "4", "380", "6.25", "7", "70", "80", "90"};
    QTest::newRow("eight of ten jobs listed")
        << "eight.json"
        << QByteArray("{\"jobCount\": 8, \"jobs\": [{\"a\": 1, \"b\": 0}, {\"a\": 2, \"b\": 0}, {\"a\": 3, \"b\": 0},"
                      " {\"a\": 4, \"b\": 0}, {\"a\": 5, \"b\": 0}, {\"a\": 6, \"b\": 0}, {\"a\": 7, \"b\": -0.25},"
                      " {\"a\": 8, \"b\": 0}, {\"a\": 9.5, \"b\": 0}, {\"a\": 10, \"b\": 0}]}\n")
        << 8 << QStringList{"8", "3", "5", "1", "0", "-25", "7", "8", "9.5"};
    QTest::newRow("twenty jobs in a spreadsheet's CSV")
        << "twenty.csv"
        << QByteArray("1,0.25\n2,0.25\n3,0.25\n4,0.25\n5,0.25\n6,0.25\n7,0.25\n8,0.25\n9,0.25\n10,0.25\n"
                      "11,0.25\n12,0.25\n13,0.25\n14,0.25\n15,0.25\n16,0.25\n17,0.25\n18,0.25\n19,0.25\n20,0.25\n")
        << 20 << QStringList{"20", "9", "11", "1", "25", "25", "7", "8", "9"};
  }
  void openingAFileAppliesTheJobCountRule() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, jobCount);
    QFETCH(QStringList, texts);
    FileAnswers chooser;
    TypeTenJobs({"10", "20", "30", "40", "50", "60", "70", "80", "90", "100",  //
                 "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    const GaSettings settings = form_->state.gaSettings;
    QVERIFY(Write(PathOf(name), content));

    OpenThroughShortcut(chooser, PathOf(name));

    QCOMPARE((QStringList{Text("MaskEdit1"), Text("pmx1"), Text("pmx2"), Text("a1"), Text("b1"), Text("b7"),
                          Text("a7"), Text("a8"), Text("a9")}),
             texts);
    QCOMPARE(form_->state.jobInstance.jobCount, jobCount);
    QCOMPARE(form_->state.gaSettings.pmxFrom, jobCount / 2 - 1);
    QCOMPARE(form_->state.gaSettings.populationSize, settings.populationSize);
    for (int entry = 0; entry < kJobFieldCount; ++entry) {
      QCOMPARE(JobFieldsEnabled()[entry], entry % kMaxJobs < jobCount);
    }
    QCOMPARE(form_->windowTitle(), TitleWith(name));
  }

  // A file that cannot be used changes nothing: no field, no value, no
  // title; the error box, titled as the program, names the file, the line
  // and what is wrong, in Polish (the reader's English message, which the
  // command line prints, names the same file and line).
  void badFileIsRefusedAndChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // empty: no such file
    QTest::addColumn<QString>("where");       // what the message starts with, after the folder
    QTest::addColumn<int>("line");            // the line the box names, 0 for none
    QTest::addColumn<QString>("detail");      // what the box says is wrong, or how that starts
    QTest::newRow("job count outside 6..20") << "n5.json" << QByteArray("{\n  \"jobCount\": 5,\n  \"jobs\": []\n}\n")
                                             << "n5.json:2: " << 2 << "liczba zadań 5 poza zakresem 6–30.";
    QTest::newRow("a text that is no number") << "abc.txt" << QByteArray("380 0.06\n320 abc\n") << "abc.txt:2: " << 2
                                              << "współczynnik b „abc” nie jest liczbą.";
    QTest::newRow("truncated")
        << "cut.json" << QByteArray("{\n  \"jobCount\": 6,\n  \"jobs\": [\n    {\"a\": 1, \"b\": 0.1},\n")
        << "cut.json:5: " << 5 << "niepoprawna składnia JSON (";
    QTest::newRow("binary") << "binary.dat" << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00", 9) << "binary.dat:1: "
                            << 1 << "dane binarne (bajt 0x7F), to nie jest plik instancji.";
    QTest::newRow("beyond the float range")
        << "huge.txt" << QByteArray("1 0.1\n2 0.1\n3 0.1\n4 0.1\n5 0.1\n6 1e39\n") << "huge.txt:6: " << 6
        << "współczynnik b 1e39 wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej.";
    QTest::newRow("missing") << "missing.json" << QByteArray() << "missing.json: " << 0 << "";
  }
  void badFileIsRefusedAndChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, where);
    QFETCH(int, line);
    QFETCH(QString, detail);
    const QString path = PathOf(name);
    if (!content.isEmpty()) QVERIFY(Write(path, content));
    QString message;
    try {
      ReadInstanceFile(path.toStdString());
    } catch (const FileError& e) {
      message = QString::fromUtf8(e.what());
    }
    QVERIFY2(message.startsWith(PathOf(where)), qPrintable(message));

    FileAnswers chooser;
    ErrorRecorder errors;
    TypeAndLeave(form_->MaskEdit1, "7");
    Click(form_->losuj);
    const std::map<QString, QString> texts = FieldTexts();
    const std::vector<bool> enabled = JobFieldsEnabled();
    const ProgramState before = form_->state;

    OpenThroughShortcut(chooser, path);

    QCOMPARE(errors.Texts().size(), 1);
    const QString shown = errors.Texts().front();
    if (content.isEmpty()) {
      QCOMPARE(shown, QString::fromUtf8("Nie można otworzyć pliku „%1”: nie ma takiego pliku ani folderu.").arg(path));
    } else {
      // What is wrong comes in Polish after the file and line; the English
      // words of the message are not shown.
      const QString start = QString::fromUtf8("Nie można użyć pliku „%1” (wiersz %2): ").arg(path).arg(line);
      QVERIFY2(shown.startsWith(start + detail), qPrintable(shown));
      QVERIFY2(!shown.contains(message.mid(PathOf(where).size())), qPrintable(shown));
    }
    QCOMPARE(errors.Boxes().front().caption, QString::fromUtf8("Problem szeregowania zadań na 1 procesorze"));
    QCOMPARE(FieldTexts(), texts);
    QCOMPARE(JobFieldsEnabled(), enabled);
    QVERIFY(form_->state == before);
    QCOMPARE(form_->windowTitle(), kCaption);
  }

  // Typed extremes, saved and opened in a fresh program, come back bit for
  // bit, and saving them again writes the same bytes.
  void savedStateOpensBitForBit() {
    FileAnswers chooser;
    TypeTenJobs({"3.4028234E38", "1E-45", "0.1", "16777217", "1E-38", "123456.789", "7", "8", "9", "10",
                 "99.99999", "-1E-40", "-0", "-1E6", "1.17549435E-36", "0.001", "33.3", "-99.5", "1E-5", "50"});
    QCOMPARE(std::bit_cast<std::uint32_t>(form_->state.jobInstance.shorteningRate[2]), 0x80000000u);  // "-0" is a negative zero
    TypeAndLeave(form_->los, "123457");
    TypeAndLeave(form_->pmutacji, "-3");
    const ProgramState saved = form_->state;
    SaveThroughShortcut(chooser, PathOf("extremes.json"));

    RestartProgram();
    OpenThroughShortcut(chooser, PathOf("extremes.json"));
    QVERIFY(SameBits(form_->state.jobInstance, saved.jobInstance));
    QCOMPARE(form_->state.gaSettings, saved.gaSettings);
    QCOMPARE(form_->state.instanceRanges, saved.instanceRanges);
    SaveThroughShortcut(chooser, PathOf("again.json"));
    QCOMPARE(ReadAll(PathOf("again.json")), ReadAll(PathOf("extremes.json")));
    QCOMPARE(form_->windowTitle(), TitleWith("again.json"));
  }

  void failedSaveIsShownAndKeepsTheTitle() {
    FileAnswers chooser;
    ErrorRecorder errors;
    const QString path = PathOf("no such folder/x.json");
    SaveThroughShortcut(chooser, path);
    QCOMPARE(errors.Texts().size(), 1);
    QCOMPARE(errors.Texts().front(),
             QString::fromUtf8("Nie można zapisać pliku „%1”: nie ma takiego pliku ani folderu.").arg(path));
    QCOMPARE(form_->windowTitle(), kCaption);
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);  // the chooser is cancelled: nothing happens
    QCOMPARE(errors.Texts().size(), 1);
  }

  // "Zapisz wyniki…" is offered once a command has shown results, and
  // writes every result shown with the window's texts.
  void resultsFileHoldsEveryResultShown() {
    FileAnswers chooser;
    OpenMenu(form_->N1);
    QVERIFY(!form_->zapiszWyniki1->isEnabled());
    QTest::keyClick(form_->N1->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!form_->N1->isVisible());

    Click(form_->Button1);
    chooser.Answer(PathOf("main.csv"), QStringLiteral("CSV (*.csv)"));
    ChooseFileCommand(form_->zapiszWyniki1);
    QStringList methods;
    const std::map<QString, Row> mainRows = CsvRows(ReadAll(PathOf("main.csv")), &methods);
    QCOMPARE(methods, (QStringList{"heuristic", "ga-best", "ga-second", "ga-pool", "ga-last", "hybrid"}));
    QCOMPARE(mainRows.at("heuristic").cmax, "3519.37646484375");
    QCOMPARE(mainRows.at("ga-best").cmax, Text("wynikAG"));
    QCOMPARE(mainRows.at("ga-last").seconds,
             QString::fromStdString(SecondsText(form_->shownResults.geneticAlgorithmSeconds.value_or(-1))));
    QCOMPARE(mainRows.at("hybrid").seconds, QString());
    for (const auto& [method, row] : mainRows) QCOMPARE(row.instance, QString::fromStdString(JobsFingerprint(form_->state.jobInstance)));
    QCOMPARE(chooser.Requests().back().filters, (QStringList{"CSV (*.csv)", "JSON (*.json)"}));

    Click(form_->Button2);
    chooser.Answer(PathOf("all.csv"), QStringLiteral("CSV (*.csv)"));
    ChooseFileCommand(form_->zapiszWyniki1);
    CompareWithLabels(CsvRows(ReadAll(PathOf("all.csv"))), true);

    chooser.Answer(PathOf("all.json"), QStringLiteral("JSON (*.json)"));
    ChooseFileCommand(form_->zapiszWyniki1);
    const nlohmann::json json = nlohmann::json::parse(ReadAll(PathOf("all.json")).toStdString());
    QCOMPARE(json.at("jobCount").get<int>(), 10);
    QVERIFY(!json.contains("instance"));  // no instance file in use
    QCOMPARE(json.at("results").size(), std::size(kMethodLabels));
    for (const MethodLabels& labels : kMethodLabels) {
      const auto row = std::find_if(json.at("results").begin(), json.at("results").end(),
                                    [&labels](const nlohmann::json& r) { return r.at("method") == labels.method; });
      QVERIFY2(row != json.at("results").end(), labels.method);
      QCOMPARE(row->at("cmax").get<double>(), Text(labels.cmax).toDouble());
      QStringList order;
      for (const int job : row->at("order")) order << QString::number(job);
      QCOMPARE(order, Text(labels.order).split(' ', Qt::SkipEmptyParts));
      QCOMPARE(row->contains("seconds"), labels.seconds != nullptr);
      if (labels.seconds != nullptr) QCOMPARE(row->at("seconds").get<double>(), SavedSeconds(labels).toDouble());
    }
  }

  // The extension decides the format; a name with neither takes the filter's.
  void resultsFormatFollowsExtensionThenFilter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("csv name, JSON filter") << "r1.csv" << "JSON (*.json)" << QByteArray("method,cmax,");
    QTest::newRow("JSON name, CSV filter") << "r2.JSON" << "CSV (*.csv)" << QByteArray("{");
    QTest::newRow("no extension, JSON filter") << "r3" << "JSON (*.json)" << QByteArray("{");
    QTest::newRow("other extension, CSV filter") << "r4.txt" << "CSV (*.csv)" << QByteArray("method,cmax,");
  }
  void resultsFormatFollowsExtensionThenFilter() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QByteArray, start);
    FileAnswers chooser;
    Click(form_->Button1);
    chooser.Answer(PathOf(name), filter);
    ChooseFileCommand(form_->zapiszWyniki1);
    QVERIFY(ReadAll(PathOf(name)).startsWith(start));
  }

  // "Otwórz…" takes a Polish spreadsheet's CSV (";" and the decimal comma)
  // and the "Instancja" view's own CSV, whatever the process locale.
  void spreadsheetTablesOpenAsInstances() {
    FileAnswers chooser;
    QVERIFY(Write(PathOf("arkusz.csv"), "a;b\r\n380;0,06\r\n320;0,02\r\n430;0,045\r\n1;0\r\n2;0\r\n3;0,5\r\n"));
    OpenThroughShortcut(chooser, PathOf("arkusz.csv"));
    QCOMPARE(form_->state.jobInstance.jobCount, 6);
    QCOMPARE(form_->state.jobInstance.shorteningRate[0], 0.06f);
    QCOMPARE(form_->state.jobInstance.shorteningRate[2], 0.045f);
    QCOMPARE(form_->state.jobInstance.baseTime[5], 3.0f);
    QCOMPARE(form_->MaskEdit1->text(), "6");

    QVERIFY(Write(PathOf("instancja.csv"),
                  "Zadanie,Nr w kolejnościach,Pola,a,b,b w setnych,b/a,Miejsce w kolejności heurystyki\n"
                  "1,0,\"a1, b1\",100,0.0599999986588955,6,6E-4,\n2,1,\"a2, b2\",200,0.01,1,5E-5,\n"
                  "3,2,\"a3, b3\",300,0.01,1,3.333E-5,\n4,3,\"a4, b4\",400,0.01,1,2.5E-5,\n"
                  "5,4,\"a5, b5\",500,0.01,1,2E-5,\n6,5,\"a6, b6\",600,0.01,1,1.667E-5,\n"
                  "7,6,\"a7, b7\",700,0.25,25,3.571E-4,\n"));
    OpenThroughShortcut(chooser, PathOf("instancja.csv"));
    QCOMPARE(form_->state.jobInstance.jobCount, 7);
    QCOMPARE(form_->state.jobInstance.baseTime[6], 700.0f);
    QCOMPARE(form_->state.jobInstance.shorteningRate[0], 0.06f);
    QCOMPARE(form_->state.jobInstance.shorteningRate[6], 0.25f);
  }

  // The results file names the instance file only while every result shown
  // was computed on the instance of that file.
  void resultsNameTheInstanceFileTheyWereComputedOn() {
    FileAnswers chooser;
    QVERIFY(Write(PathOf("seven.txt"), "10 0.01\n20 0.02\n30 0.03\n40 0.04\n50 0.05\n60 0.06\n70 0.07\n"));
    QVERIFY(Write(PathOf("six.txt"), "10 0.01\n20 0.02\n30 0.03\n40 0.04\n50 0.05\n60 0.06\n"));
    const auto header = [&](const char* name) {
      chooser.Answer(PathOf(name), QStringLiteral("JSON (*.json)"));
      ChooseFileCommand(form_->zapiszWyniki1);
      return nlohmann::json::parse(ReadAll(PathOf(name)).toStdString());
    };
    OpenThroughShortcut(chooser, PathOf("seven.txt"));
    Click(form_->Button1);
    Click(form_->Button2);
    const nlohmann::json computed = header("seven-results.json");
    QCOMPARE(QString::fromStdString(computed.value("instance", "")), QStringLiteral("seven.txt"));
    QCOMPARE(computed.at("jobCount").get<int>(), 7);
    QCOMPARE(computed.at("results").size(), std::size(kMethodLabels));

    OpenThroughShortcut(chooser, PathOf("six.txt"));
    const nlohmann::json stale = header("stale.json");
    QVERIFY(!stale.contains("instance"));
    QCOMPARE(stale.at("jobCount").get<int>(), 7);
    QVERIFY(stale.at("results") == computed.at("results"));
    // Each row names the jobs it was computed on, not the six jobs now.
    const JobInstance six = form_->state.jobInstance;
    OpenThroughShortcut(chooser, PathOf("seven.txt"));
    const std::string seven = JobsFingerprint(form_->state.jobInstance);
    QVERIFY(seven != JobsFingerprint(six));
    for (const nlohmann::json& row : stale.at("results")) QCOMPARE(row.at("jobs").get<std::string>(), seven);
    OpenThroughShortcut(chooser, PathOf("six.txt"));
    chooser.Answer(PathOf("stale.csv"), QStringLiteral("CSV (*.csv)"));
    ChooseFileCommand(form_->zapiszWyniki1);
    const std::map<QString, Row> staleRows = CsvRows(ReadAll(PathOf("stale.csv")));
    QCOMPARE(staleRows.size(), std::size(kMethodLabels));
    for (const auto& [method, row] : staleRows) QCOMPARE(row.instance, QString::fromStdString(seven));
    QCOMPARE(chooser.Requests().back().startPath, PathOf("six-wyniki.csv"));
  }

  // A menu command leaves the focus where it is: the field being edited
  // keeps its unaccepted text and is checked when it is left. The desktop's
  // dialog is used here, typed into through its window.
  void fileDialogOpensAndSavesAndTheEditedFieldStaysEdited() {
    QVERIFY(Write(PathOf("dialog.txt"), "1 0.01\n2 0.02\n3 0.03\n4 0.04\n5 0.05\n6 0.06\n7 0.07\n8 0.08\n"));
    QStringList exits;
    connect(form_->lpokolen, &Field::exited, [&] { exits << "lpokolen"; });
    Type(form_->lpokolen, "77");

    // Waits for the dialog the next command opens, types the name into it
    // and presses Return, as a user would.
    const auto answerDialog = [this](const QString& typed) {
      auto* poll = new QTimer(form_.get());
      connect(poll, &QTimer::timeout, [poll, typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->windowHandle() == nullptr || !dialog->windowHandle()->isExposed() ||
            QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != dialog) {
          return;
        }
        poll->stop();
        poll->deleteLater();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        TypeKeys(dialog->windowHandle(), typed);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        if (dialog->isVisible()) QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);  // the completer took one
        if (dialog->isVisible()) dialog->reject();  // not taken: the test fails instead of waiting
      });
      poll->start(20);
    };
    answerDialog(PathOf("dialog.txt"));
    QTest::keyClick(Window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form_->windowTitle(), TitleWith("dialog.txt"));
    QCOMPARE(Text("MaskEdit1"), "8");
    // No window manager runs here to give the window back its activation
    // once the dialog has closed.
    QVERIFY(ShowActive(*form_));

    answerDialog(PathOf("typed without extension"));
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(form_->windowTitle(), TitleWith("typed without extension.json"));
    QVERIFY(ReadAll(PathOf("typed without extension.json")).startsWith("{"));

    QVERIFY(ShowActive(*form_));
    QCOMPARE(QApplication::focusWidget(), form_->lpokolen);
    QCOMPARE(Text("lpokolen"), "77");
    QCOMPARE(exits, QStringList{});
    QCOMPARE(form_->state.gaSettings.generationCount, 20);
    QTest::keyClick(Window(), Qt::Key_Tab);
    QCOMPARE(exits, QStringList{"lpokolen"});
    QCOMPARE(form_->state.gaSettings.generationCount, 77);
  }

  // Saving over an existing file asks first, in Polish, in a box of its own
  // window: "Nie" keeps the file and leaves the dialog open, "Tak" replaces
  // it. The desktop's dialog and the question are answered through their
  // windows.
  void savingOverAFileAsksBeforeReplacingIt() {
    const QByteArray old = "{\"name\": \"old\"}\n";
    QVERIFY(Write(PathOf("old.json"), old));
    QStringList questions;
    QList<QByteArray> contentWhenAsked;
    std::deque<QString> answers{QStringLiteral("replaceNo"), QStringLiteral("replaceYes")};
    auto* question = new QTimer(form_.get());
    connect(question, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->objectName() != QStringLiteral("replaceQuestion") || answers.empty() ||
          box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) {
        return;
      }
      questions << box->text();
      contentWhenAsked << ReadAll(PathOf("old.json"));
      auto* button = box->findChild<QPushButton*>(answers.front());
      answers.pop_front();
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
    });
    question->start(20);
    auto* dialogPoll = new QTimer(form_.get());
    connect(dialogPoll, &QTimer::timeout, [this, dialogPoll] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog->windowHandle() == nullptr || !dialog->windowHandle()->isExposed() ||
          QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != dialog) {
        return;
      }
      dialogPoll->stop();
      dialogPoll->deleteLater();
      QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
      TypeKeys(dialog->windowHandle(), PathOf("old.json"));
      // Return until the dialog closes: the completer may take one, each
      // other one asks (and a question answered waits inside the press).
      for (int press = 0; press < 4 && dialog->isVisible(); ++press) {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
      }
      if (dialog->isVisible()) dialog->reject();  // not taken: the test fails instead of waiting
    });
    dialogPoll->start(20);
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    question->stop();
    delete question;

    const QString asked = QString::fromUtf8("Plik „old.json” już istnieje.\nCzy zastąpić go?");
    QCOMPARE(questions, (QStringList{asked, asked}));
    QCOMPARE(contentWhenAsked, (QList<QByteArray>{old, old}));  // "Nie" kept it
    QVERIFY(ReadAll(PathOf("old.json")).startsWith("{\n"));    // "Tak" replaced it
    QVERIFY(ReadAll(PathOf("old.json")) != old);
    QCOMPARE(form_->windowTitle(), TitleWith("old.json"));
    QVERIFY(ShowActive(*form_));
  }

  // An instance saved from the window and solved by shortsched-cli gives the
  // window's texts, digit for digit (the times excepted): in a program that
  // opens the file and computes at once (seed 1, the start of the sequence),
  // and in the window that drew and saved it, whose random source has moved
  // on ("losuj" drew), given to the command line as the seed that leads to it.
  void commandLineSolvesASavedInstanceAsTheWindowDoes_data() {
    QTest::addColumn<bool>("reopen");
    QTest::newRow("opened in a fresh program") << true;
    QTest::newRow("the window that saved it") << false;
  }
  void commandLineSolvesASavedInstanceAsTheWindowDoes() {
    QFETCH(bool, reopen);
    FileAnswers chooser;
    TypeAndLeave(form_->MaskEdit1, "11");
    ChoosePresetItem(form_->par2);
    Click(form_->losuj);
    TypeAndLeave(form_->los, "3000");
    TypeAndLeave(form_->prodzicielska, "400");
    TypeAndLeave(form_->lpokolen, "25");
    TypeAndLeave(form_->pmx2, "8");
    TypeAndLeave(form_->pmutacji, "30");
    const QString path = PathOf("solved.json");
    SaveThroughShortcut(chooser, path);
    if (reopen) {
      RestartProgram();
      OpenThroughShortcut(chooser, path);
    }
    // The seed S whose source, after the one value dropped at start, is in
    // the window's state: state = S * 22695477 + 1 (mod 2^32).
    std::uint32_t inverse = 22695477u;
    for (int step = 0; step < 5; ++step) inverse *= 2u - 22695477u * inverse;
    QCOMPARE(22695477u * inverse, 1u);
    const std::uint32_t seed = (form_->state.randomSource.State() - 1u) * inverse;
    QCOMPARE(seed == 1u, reopen);

    Click(form_->Button1);
    Click(form_->Button2);

    QProcess cli;
    cli.start(QStringLiteral(SCHED_CLI_PROGRAM), {"solve", path, "--methods", "all", "--format", "csv", "--seed",
                                                  QString::number(seed)});
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.readAllStandardError(), QByteArray());
    QCOMPARE(cli.exitCode(), 0);
    const std::map<QString, Row> rows = CsvRows(cli.readAllStandardOutput());
    CompareWithLabels(rows, false);
    QCOMPARE(rows.at("ga-best").cmax, Text("wynikAG"));
    QCOMPARE(rows.at("heuristic").order.size(), 11);
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowFileTest)
#include "window_file_test.moc"
