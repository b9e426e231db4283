// The input fields of the window as a user drives them: text typed into a
// field, the field left with Tab, the texts and values the rules leave, the
// error boxes of rejected texts, "losuj" and the presets from the menu.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/population.h"
#include "app/field_rules.h"
#include "app/instance_ranges.h"
#include "app/result_text.h"
#include "app/program_state.h"
#include "ui/tform1.h"
#include "window_test_support.h"

#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sched {

namespace {

// Formats every GA setting on one line, so that a failed comparison of settings in parameterRules
// or fuzzEveryField shows the values the window actually holds.
QString Describe(const GaSettings& s) {
  return QStringLiteral("N=%1 G=%2 M=%3 pmx=%4,%5 mut=%6")
      .arg(s.populationSize)
      .arg(s.generationCount)
      .arg(s.parentPoolSize)
      .arg(s.pmxFrom)
      .arg(s.pmxTo)
      .arg(s.mutationPerMille);
}

// The order of this array fixes the order of ParameterTexts() and of Case::texts.
// parameterFieldsRejectTextsThatAreNoIntegers finds a field's slot by matching its name against
// this array.
const char* const kParameterFields[] = {"los", "lpokolen", "prodzicielska", "pmx1", "pmx2", "pmutacji"};

}  // namespace

// Each private slot gets a freshly built and shown TForm1 from init(). Field texts are driven
// through Type, Leave and TypeAndLeave, and the results are read back from the widgets and from
// form_->state.
class WindowFieldsTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init() for every test. parameterRules and
  // losujThenButton1ContinuesTheRandomSequence also call cleanup() and init() themselves when they
  // need a fresh window partway through.
  std::unique_ptr<TForm1> form_;

  // Looks the field up by object name and returns nullptr when no Field child has that name. Only
  // TypeAndLeave checks for that; the other callers dereference the result directly.
  Field* FieldNamed(const QString& name) const { return form_->findChild<Field*>(name); }

  // Puts the cursor into the field (no exit of the field left by it) and
  // types the text over the field's text, key by key.
  void Type(Field& field, const QString& text) {
    field.setFocus(Qt::OtherFocusReason);
    // Selecting everything first makes the typed keys replace the whole old text instead of adding
    // to it.
    field.selectAll();
    // keyClicks with an empty string would send no key and leave the old text in place. Delete on
    // the selection empties the field instead.
    if (text.isEmpty()) {
      QTest::keyClick(&field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(&field, text);
    }
  }

  // Tab moves focus out of the field, which runs the window's check on leaving it. The tests below
  // show that a rejected text keeps the focus in the field.
  void Leave(Field& field) { QTest::keyClick(&field, Qt::Key_Tab); }

  // Combines the two steps by object name. Tests in this class go through this helper when they
  // need a field's exit rule to run.
  void TypeAndLeave(const QString& name, const QString& text) {
    Field* field = FieldNamed(name);
    QVERIFY2(field != nullptr, qPrintable(name));
    // A disabled field takes neither focus nor keys, so the text would never arrive and the exit
    // rule would not run.
    QVERIFY2(field->isEnabled(), qPrintable(name));
    Type(*field, text);
    Leave(*field);
  }

  // Returns the six texts in kParameterFields order, so a whole list can be compared against
  // Case::texts or a snapshot.
  QStringList ParameterTexts() const {
    QStringList texts;
    for (const char* name : kParameterFields) texts << FieldNamed(name)->text();
    return texts;
  }

  // Interleaves each job's base-time and rate texts. For example, jobs = 3 gives a1, b1, a2, b2,
  // a3, b3: six entries, two per job. This is why later tests use mid(12) for the jobs after the
  // first six.
  QStringList JobTexts(int jobs) const {
    QStringList texts;
    for (int i = 0; i < jobs; ++i) texts << form_->JobField(i)->text() << form_->JobField(i + kMaxJobs)->text();
    return texts;
  }

 private slots:
  // Resets the decimal separator before the window is built. The test fails at once if the window
  // cannot be shown active, because focus and key tests need an active window.
  void init() {
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() {
    form_.reset();
    // Puts '.' back so that commaAsDecimalSeparator cannot leak its ',' into later tests.
    SetDecimalSeparator(U'.');
  }

  // Each case: the fields left in turn with their texts, then the six
  // parameter texts and the settings the window shows and holds.
  void parameterRules() {
    struct Case {
      const char* what;
      // Pairs of object name and typed text, each typed and then left in order. Order matters:
      // "pool kept after the population falls" sets the pool before lowering the population.
      std::vector<std::pair<const char*, const char*>> leaves;
      QStringList texts;  // los, lpokolen, prodzicielska, pmx1, pmx2, pmutacji
      // Compared with == against form_->state.gaSettings, so every member must match, not only the
      // one that changed.
      GaSettings settings;
    };
    // Rejected range values produce no box; their text and value snap back. "30" in los becomes
    // 5000, and "1", "0" or "-3" in lpokolen become 20. "$10" is taken as hexadecimal 16 and keeps
    // its text. With population 51 or 50, pool texts 9 and 11 end as 10, and with 5000, pools 9
    // and 1001 end as 1000. The crossover pair always stays two apart: pmx1 5 gives 5,7 and pmx2 3
    // gives 1,3. A rejected point resets to jobCount/2−1 and jobCount/2+1, so after 7 the rejected
    // 9 gives 4,6, not 7,9. With 6 jobs that reset is 2,4. Mutation accepts any integer, even -5.
    const Case cases[] = {
        {"population below 50", {{"los", "30"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"population 50", {{"los", "50"}}, {"50", "20", "1000", "4", "6", "10"}, {50, 20, 1000, 4, 6, 10}},
        {"population 1000000", {{"los", "1000000"}}, {"1000000", "20", "1000", "4", "6", "10"},
         {1000000, 20, 1000, 4, 6, 10}},
        {"generations in hexadecimal", {{"lpokolen", "$10"}}, {"5000", "$10", "1000", "4", "6", "10"},
         {5000, 16, 1000, 4, 6, 10}},
        {"generations 1", {{"lpokolen", "1"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"generations 0", {{"lpokolen", "0"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"generations -3", {{"lpokolen", "-3"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"generations 2", {{"lpokolen", "2"}}, {"5000", "2", "1000", "4", "6", "10"}, {5000, 2, 1000, 4, 6, 10}},
        {"pool 1000 of 5000", {{"prodzicielska", "1000"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"pool 1001 of 5000", {{"prodzicielska", "1001"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"pool 9 of 5000", {{"prodzicielska", "9"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"pool 10 of 51", {{"los", "51"}, {"prodzicielska", "10"}}, {"51", "20", "10", "4", "6", "10"},
         {51, 20, 10, 4, 6, 10}},
        {"pool 11 of 51", {{"los", "51"}, {"prodzicielska", "11"}}, {"51", "20", "10", "4", "6", "10"},
         {51, 20, 10, 4, 6, 10}},
        {"pool 9 of 50", {{"los", "50"}, {"prodzicielska", "9"}}, {"50", "20", "10", "4", "6", "10"},
         {50, 20, 10, 4, 6, 10}},
        {"pool 11 of 50", {{"los", "50"}, {"prodzicielska", "11"}}, {"50", "20", "10", "4", "6", "10"},
         {50, 20, 10, 4, 6, 10}},
        {"pool kept after the population falls", {{"prodzicielska", "1000"}, {"los", "100"}},
         {"100", "20", "1000", "4", "6", "10"}, {100, 20, 1000, 4, 6, 10}},
        {"first point 5", {{"pmx1", "5"}}, {"5000", "20", "1000", "5", "7", "10"}, {5000, 20, 1000, 5, 7, 10}},
        {"first point 7", {{"pmx1", "7"}}, {"5000", "20", "1000", "7", "9", "10"}, {5000, 20, 1000, 7, 9, 10}},
        {"first point 0", {{"pmx1", "0"}}, {"5000", "20", "1000", "0", "2", "10"}, {5000, 20, 1000, 0, 2, 10}},
        {"first point 8", {{"pmx1", "8"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"first point -1", {{"pmx1", "-1"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"first point on the second", {{"pmx1", "6"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"rejected first point after a move", {{"pmx1", "7"}, {"pmx1", "9"}},
         {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"second point 8", {{"pmx2", "8"}}, {"5000", "20", "1000", "6", "8", "10"}, {5000, 20, 1000, 6, 8, 10}},
        {"second point 9", {{"pmx2", "9"}}, {"5000", "20", "1000", "7", "9", "10"}, {5000, 20, 1000, 7, 9, 10}},
        {"second point 3", {{"pmx2", "3"}}, {"5000", "20", "1000", "1", "3", "10"}, {5000, 20, 1000, 1, 3, 10}},
        {"second point 10", {{"pmx2", "10"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"second point 2", {{"pmx2", "2"}}, {"5000", "20", "1000", "4", "6", "10"}, {5000, 20, 1000, 4, 6, 10}},
        {"second point on the first", {{"pmx2", "4"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"second point left as it is", {{"pmx2", "6"}}, {"5000", "20", "1000", "4", "6", "10"},
         {5000, 20, 1000, 4, 6, 10}},
        {"rejection with 6 jobs", {{"MaskEdit1", "6"}, {"pmx1", "5"}}, {"5000", "20", "1000", "2", "4", "10"},
         {5000, 20, 1000, 2, 4, 10}},
        {"rejection with 20 jobs", {{"MaskEdit1", "20"}, {"pmx2", "25"}}, {"5000", "20", "1000", "9", "11", "10"},
         {5000, 20, 1000, 9, 11, 10}},
        {"first point 17 with 20 jobs", {{"MaskEdit1", "20"}, {"pmx1", "17"}},
         {"5000", "20", "1000", "17", "19", "10"}, {5000, 20, 1000, 17, 19, 10}},
        {"mutation 0", {{"pmutacji", "0"}}, {"5000", "20", "1000", "4", "6", "0"}, {5000, 20, 1000, 4, 6, 0}},
        {"mutation -5", {{"pmutacji", "-5"}}, {"5000", "20", "1000", "4", "6", "-5"}, {5000, 20, 1000, 4, 6, -5}},
        {"mutation 5000", {{"pmutacji", "5000"}}, {"5000", "20", "1000", "4", "6", "5000"},
         {5000, 20, 1000, 4, 6, 5000}},
    };
    // Every case starts from a new window, because earlier cases leave changed settings and texts
    // behind.
    for (const Case& c : cases) {
      cleanup();
      init();
      // A recorder per case, so the check below sees only this case's boxes. Every case expects
      // none, because range rejections reset without a box.
      ErrorRecorder errors;
      for (const auto& [field, text] : c.leaves) TypeAndLeave(field, text);
      QVERIFY2(errors.Texts().isEmpty(), c.what);
      // The failure message lists the actual texts, so a wrong snap-back value is visible without
      // a debugger.
      QVERIFY2(ParameterTexts() == c.texts, qPrintable(QString(c.what) + ": " + ParameterTexts().join(' ')));
      QVERIFY2(form_->state.gaSettings == c.settings, qPrintable(QString(c.what) + ": " + Describe(form_->state.gaSettings)));
    }
  }

  // A text that is no integer: the box names it, the text stays, the setting
  // keeps its value, the focus comes back to the field.
  void parameterFieldsRejectTextsThatAreNoIntegers() {
    // Every one of these fails integer conversion. "2147483648" is one past the int32 maximum; the
    // trailing space in "12 " and the exponent in "1e3" are rejected too. The empty text is
    // expected to show as ''.
    const char* const texts[] = {"abc", "", "2147483648", "1.5", "12 ", "1e3"};
    // los is left out because it converts on every keystroke and is tested in
    // populationFieldWhileTyping.
    for (const char* name : {"lpokolen", "prodzicielska", "pmx1", "pmx2", "pmutacji"}) {
      for (const char* text : texts) {
        // A fresh recorder for each field and text, so exactly one box is expected per exit.
        ErrorRecorder errors;
        const GaSettings before = form_->state.gaSettings;
        const QStringList textsBefore = ParameterTexts();
        TypeAndLeave(name, text);
        const QString expected = QStringLiteral("'%1' is not a valid integer value.").arg(text);
        QVERIFY2(errors.Texts() == QStringList{expected}, qPrintable(QString(name) + " " + errors.Texts().join('|')));
        QCOMPARE(FieldNamed(name)->text(), QString(text));
        QVERIFY(form_->state.gaSettings == before);
        QStringList expectedTexts = textsBefore;
        // Builds the expected list from the snapshot, with only the typed field's entry replaced.
        // strcmp compares the names' characters; == on two const char* would compare pointers.
        for (int f = 0; f < expectedTexts.size(); ++f) {
          if (std::strcmp(kParameterFields[f], name) == 0) expectedTexts[f] = text;
        }
        QCOMPARE(ParameterTexts(), expectedTexts);
        // The rejected field takes the focus back, so the user can correct the text in place.
        QCOMPARE(QApplication::focusWidget(), FieldNamed(name));
      }
    }
  }

  // The population field converts on every keystroke: the box comes up as
  // soon as the text stops being an integer, and the population holds the
  // last value that converted, also after the field is left.
  void populationFieldWhileTyping() {
    ErrorRecorder errors;
    // keyClicks sends '3' and then 'x'. After '3' the population already holds 3, and after 'x'
    // the conversion fails, which gives the first box.
    Type(*form_->los, "3x");
    QCOMPARE(errors.Texts(), QStringList{"'3x' is not a valid integer value."});
    QCOMPARE(form_->state.gaSettings.populationSize, 3);
    // The first Backspace leaves "3", which converts without a box. The second leaves "", which
    // brings a second box with empty quotes while the population stays 3.
    QTest::keyClick(form_->los, Qt::Key_Backspace);
    QTest::keyClick(form_->los, Qt::Key_Backspace);
    QCOMPARE(errors.Texts(), (QStringList{"'3x' is not a valid integer value.", "'' is not a valid integer value."}));
    QCOMPARE(form_->state.gaSettings.populationSize, 3);
    // '7' converts to 7 and 'x' brings the third box. The population keeps 7.
    QTest::keyClicks(form_->los, "7x");
    QCOMPARE(form_->state.gaSettings.populationSize, 7);
    QCOMPARE(errors.Texts().size(), 3);

    // Leaving fails the same way and does not check the 7.
    Leave(*form_->los);
    // The exit fails on conversion before any range check. So 7, below the 50 that parameterRules
    // shows is rejected, survives as the population.
    QCOMPARE(errors.Texts().size(), 4);
    QCOMPARE(errors.Texts().last(), "'7x' is not a valid integer value.");
    QCOMPARE(form_->state.gaSettings.populationSize, 7);
    QCOMPARE(form_->los->text(), "7x");
    QCOMPARE(QApplication::focusWidget(), form_->los);

    // A click on "Oblicz" leaves the field first; its failure cancels the command.
    const QString heuristic = form_->HCmax->text();
    // The click first takes focus from los. Its failed exit is box 5, and HCmax keeping its old
    // text shows that the command behind Button1 did not run.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(errors.Texts().size(), 5);
    QCOMPARE(form_->HCmax->text(), heuristic);
    // After the cancelled click the button must not stay drawn as pressed.
    QVERIFY(!form_->Button1->isDown());

    // Typing a number again stores it; leaving it checks it.
    Type(*form_->los, "30");
    QCOMPARE(form_->state.gaSettings.populationSize, 30);
    Leave(*form_->los);
    QCOMPARE(form_->los->text(), "5000");
    QCOMPARE(form_->state.gaSettings.populationSize, 5000);
    QCOMPARE(errors.Texts().size(), 5);
  }

  void baseTimeAndRateRules() {
    ErrorRecorder errors;
    // Field a3 is job index 2: field names count from 1, the arrays from 0.
    const float baseTime2 = form_->state.jobInstance.baseTime[2];
    // Base times 0 and -5 are rejected without a box. The text becomes "100" while the stored
    // value stays as it was.
    for (const char* text : {"0", "-5"}) {
      TypeAndLeave("a3", text);
      QCOMPARE(form_->a3->text(), "100");
      QCOMPARE(form_->state.jobInstance.baseTime[2], baseTime2);
    }
    TypeAndLeave("a3", "100");
    QCOMPARE(form_->state.jobInstance.baseTime[2], 100.0f);
    // The text stays exactly as typed, and the value is that text narrowed to float.
    TypeAndLeave("a3", "1234.5678");
    QCOMPARE(form_->a3->text(), "1234.5678");
    QCOMPARE(form_->state.jobInstance.baseTime[2], 1234.5678f);

    const float rate2 = form_->state.jobInstance.shorteningRate[2];
    // Rates of 100 or more per cent are rejected without a box. The text becomes "EE" and the
    // value is kept.
    for (const char* text : {"100", "250"}) {
      TypeAndLeave("b3", text);
      QCOMPARE(form_->b3->text(), "EE");
      QCOMPARE(form_->state.jobInstance.shorteningRate[2], rate2);
    }
    // Rate texts are per cent: "99.9" is stored as 0.999 and "5" as 0.05. The expected values are
    // worked out in long double and then narrowed to float. Negative and zero rates are accepted.
    const std::pair<const char*, float> rates[] = {{"99.9", static_cast<float>(0.999L)},
                                                   {"-20", static_cast<float>(-0.2L)},
                                                   {"0", 0.0f},
                                                   {"5", static_cast<float>(0.05L)}};
    for (const auto& [text, rate] : rates) {
      TypeAndLeave("b3", text);
      QCOMPARE(form_->b3->text(), QString(text));
      QCOMPARE(form_->state.jobInstance.shorteningRate[2], rate);
    }
    QVERIFY(errors.Texts().isEmpty());

    // Other jobs are untouched by all of it.
    const JobInstance defaults = DefaultJobInstance();
    for (int i = 0; i < kMaxJobs; ++i) {
      if (i == 2) continue;
      QCOMPARE(form_->state.jobInstance.baseTime[i], defaults.baseTime[i]);
      QCOMPARE(form_->state.jobInstance.shorteningRate[i], defaults.shorteningRate[i]);
    }
  }

  void jobFieldsRejectTextsThatAreNoNumbers() {
    ErrorRecorder errors;
    const JobInstance before = form_->state.jobInstance;
    // The fields start empty: leaving one at once is an error with empty quotes.
    form_->a1->setFocus(Qt::OtherFocusReason);
    Leave(*form_->a1);
    QCOMPARE(errors.Texts(), QStringList{"'' is not a valid floating point value."});
    QCOMPARE(QApplication::focusWidget(), form_->a1);

    TypeAndLeave("b4", "250");
    // "250" is reset to "EE" silently. Leaving b4 again then fails, because "EE" itself is no
    // number.
    QCOMPARE(form_->b4->text(), "EE");
    form_->b4->setFocus(Qt::OtherFocusReason);
    Leave(*form_->b4);
    QCOMPARE(errors.Texts().last(), "'EE' is not a valid floating point value.");

    // With '.' as the separator, "1,5" fails, and so do the words "inf" and the prefix "0x". Each
    // text stays in a2 after its box.
    for (const char* text : {"1,5", "abc", "1e", "inf", "0x10"}) {
      TypeAndLeave("a2", text);
      QCOMPARE(errors.Texts().last(), QStringLiteral("'%1' is not a valid floating point value.").arg(text));
      QCOMPARE(form_->a2->text(), QString(text));
    }
    // A value no float can hold.
    TypeAndLeave("a5", "1e39");
    QCOMPARE(errors.Texts().last(), "Floating point overflow.");
    QCOMPARE(form_->a5->text(), "1e39");
    // None of the failures in this test may change any job.
    QVERIFY(form_->state.jobInstance == before);
  }

  void jobCountRule() {
    ErrorRecorder errors;
    // Both orders are set away from identity, so a reset by the job count rule can be seen.
    form_->state.bestOrder[0] = 5;
    form_->state.candidateOrder[0] = 5;
    struct Step {
      const char* text;
      const char* shown;
      std::int32_t jobCount;
      const char* pmx1;
      const char* pmx2;
    };
    // Traced steps: "6" is accepted and the pair becomes 2,4. "21" shows "10" but keeps the count
    // at 6 and still resets the pair to 2,4. "5" and "0" also show "10" but keep 20. "13" gives
    // 13/2 = 6, so the pair is 5,7. "$A" is hexadecimal 10 and keeps its text.
    const Step steps[] = {
        {"6", "6", 6, "2", "4"},     {"21", "10", 6, "2", "4"},   {"20", "20", 20, "9", "11"},
        {"5", "10", 20, "9", "11"},  {"0", "10", 20, "9", "11"},  {"13", "13", 13, "5", "7"},
        {"$A", "$A", 10, "4", "6"},
    };
    for (const Step& step : steps) {
      // Setting pmx1 to 1 before each step proves that the count rule rewrites the pair even when
      // the count is rejected.
      TypeAndLeave("pmx1", "1");  // moves the crossover pair away from the default
      TypeAndLeave("MaskEdit1", step.text);
      QCOMPARE(form_->MaskEdit1->text(), step.shown);
      QCOMPARE(form_->state.jobInstance.jobCount, step.jobCount);
      QCOMPARE(form_->pmx1->text(), step.pmx1);
      QCOMPARE(form_->pmx2->text(), step.pmx2);
      // Integer division: jobCount 13 gives pmxFrom 5 and pmxTo 7.
      QCOMPARE(form_->state.gaSettings.pmxFrom, step.jobCount / 2 - 1);
      QCOMPARE(form_->state.gaSettings.pmxTo, step.jobCount / 2 + 1);
      QVERIFY(form_->state.bestOrder == IdentityOrder());
      QVERIFY(form_->state.candidateOrder == IdentityOrder());
      for (int i = 0; i < kMaxJobs; ++i) {
        // Only the first jobCount jobs keep both of their fields enabled.
        QCOMPARE(form_->JobField(i)->isEnabled(), i < step.jobCount);
        QCOMPARE(form_->JobField(i + kMaxJobs)->isEnabled(), i < step.jobCount);
      }
      // Dirties bestOrder again, so the next step's identity check shows a fresh reset.
      form_->state.bestOrder[0] = 5;
    }
    QVERIFY(errors.Texts().isEmpty());

    // No integer: nothing changes.
    TypeAndLeave("pmx1", "1");
    TypeAndLeave("MaskEdit1", "7.0");
    QCOMPARE(errors.Texts(), QStringList{"'7.0' is not a valid integer value."});
    QCOMPARE(form_->state.jobInstance.jobCount, 10);
    QCOMPARE(form_->pmx1->text(), "1");
    QCOMPARE(form_->state.gaSettings.pmxFrom, 1);
    QCOMPARE(form_->state.bestOrder[0], 5);
  }

  // Fields of jobs beyond n keep their texts and values while disabled.
  void loweringTheJobCountAndRaisingItBackKeepsTheJobs() {
    ErrorRecorder errors;
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    // a8 is baseTime[7] and b9 is shorteningRate[8], at -3 per cent.
    TypeAndLeave("a8", "77.5");
    TypeAndLeave("b9", "-3");
    const QStringList texts = JobTexts(kMaxJobs);
    const JobInstance before = form_->state.jobInstance;

    // Lowering the count to 6 disables the fields of jobs 6 to 9 and the label of each base-time
    // field, but leaves their texts alone.
    TypeAndLeave("MaskEdit1", "6");
    QCOMPARE(JobTexts(kMaxJobs), texts);
    for (int i = 6; i < 10; ++i) {
      QVERIFY(!form_->JobField(i)->isEnabled());
      QVERIFY(!form_->JobField(i)->EditLabel()->isEnabled());
      QVERIFY(!form_->JobField(i + kMaxJobs)->isEnabled());
    }
    // "losuj" with 6 jobs draws jobs 0 to 5 only.
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    // The first 12 texts (jobs 0 to 5) are drawn anew, while texts from index 12 on and the values
    // of jobs 6 and above stay unchanged.
    QVERIFY(JobTexts(6) != texts.mid(0, 12));
    QCOMPARE(JobTexts(kMaxJobs).mid(12), texts.mid(12));
    for (int i = 6; i < kMaxJobs; ++i) {
      QCOMPARE(form_->state.jobInstance.baseTime[i], before.baseTime[i]);
      QCOMPARE(form_->state.jobInstance.shorteningRate[i], before.shorteningRate[i]);
    }

    // Raising the count back re-enables those jobs, still with their old texts and values and with
    // no redraw.
    TypeAndLeave("MaskEdit1", "10");
    QCOMPARE(JobTexts(kMaxJobs).mid(12), texts.mid(12));
    QCOMPARE(form_->state.jobInstance.baseTime[7], 77.5f);
    QCOMPARE(form_->state.jobInstance.shorteningRate[8], static_cast<float>(-3.0L * static_cast<long double>(0.01)));
    for (int i = 0; i < 10; ++i) QVERIFY(form_->JobField(i)->isEnabled() && form_->JobField(i + kMaxJobs)->isEnabled());
    QVERIFY(errors.Texts().isEmpty());
  }

  void firstLosujAfterStart() {
    // On a fresh window the random source starts from the same state each time, so the drawn texts
    // are fixed numbers.
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    const QStringList expected = {"335.14404296875", "0.0396728515625", "355.712890625", "0.3326416015625",
                                  "536.956787109375", "2.17193607240915"};
    QCOMPARE(JobTexts(3), expected);
    QCOMPARE(form_->state.jobInstance.baseTime[0], 335.14404296875f);
    QCOMPARE(form_->state.jobInstance.shorteningRate[0], static_cast<float>(130.0L * 0.1f / 32768));
    for (int i = 0; i < 10; ++i) {
      QVERIFY(!form_->JobField(i)->text().isEmpty());
      // With the starting ranges, every drawn base time is below 1000 and every rate below 0.1.
      QVERIFY(form_->state.jobInstance.baseTime[i] < 1000 && form_->state.jobInstance.shorteningRate[i] < 0.1f);
    }
    // Only the ten jobs of the default count are drawn; the job texts after the first twenty stay
    // empty.
    QVERIFY(JobTexts(kMaxJobs).mid(20).join("").isEmpty());
    // A long number shows its leading digits in the narrow field.
    QCOMPARE(form_->a1->cursorPosition(), 0);
    // Twenty draws taken.
    Rand15 source = Rand15::AtProgramStart();
    for (int k = 0; k < 20; ++k) source.rand15();
    QCOMPARE(form_->state.randomSource.State(), source.State());

    // The texts read back to the values drawn.
    ErrorRecorder errors;
    const JobInstance drawn = form_->state.jobInstance;
    // Retyping each drawn base-time text leaves the instance equal, so the shown texts convert
    // back to exactly the drawn floats.
    for (int k = 1; k <= 10; ++k) {
      TypeAndLeave(QString("a%1").arg(k), form_->JobField(k - 1)->text());
    }
    QVERIFY(errors.Texts().isEmpty());
    QVERIFY(form_->state.jobInstance == drawn);
  }

  void presetsFromTheMenu() {
    // With par1 the base times are exactly half those of firstLosujAfterStart (167.572… × 2 =
    // 335.144…), while the rates are unchanged.
    ChoosePreset(*form_, form_->par1);
    QVERIFY(form_->par1->isChecked());
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    QCOMPARE(JobTexts(3), (QStringList{"167.572021484375", "0.0396728515625", "177.8564453125", "0.3326416015625",
                                       "268.478393554688", "2.17193607240915"}));

    ChoosePreset(*form_, form_->par3);
    // Choosing par3 sets the ranges to 100 and 0.01, and it unchecks the other presets.
    QCOMPARE(form_->state.instanceRanges.baseTimeRange, 100);
    QCOMPARE(form_->state.instanceRanges.rateRange, 0.01f);
    QVERIFY(form_->par3->isChecked());
    for (QAction* other : {form_->par1, form_->par2, form_->par4}) QVERIFY(!other->isChecked());
    // A preset changes no job.
    QCOMPARE(JobTexts(1), (QStringList{"167.572021484375", "0.0396728515625"}));
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    for (int i = 0; i < 10; ++i) {
      QVERIFY(form_->state.jobInstance.baseTime[i] < 100);
      // Rate texts are per cent, so a rate below the 0.01 range shows as a number below 1.
      QVERIFY(form_->JobField(i + kMaxJobs)->text().toDouble() < 1);
    }

    // Choosing the checked preset again keeps it checked.
    ChoosePreset(*form_, form_->par3);
    QVERIFY(form_->par3->isChecked());
    ChoosePreset(*form_, form_->par4);
    QCOMPARE(form_->state.instanceRanges.baseTimeRange, 10);
    QVERIFY(form_->par4->isChecked() && !form_->par3->isChecked());
    ChoosePreset(*form_, form_->par2);
    QCOMPARE(form_->state.instanceRanges.rateRange, 0.05f);
    QVERIFY(form_->par2->isChecked() && !form_->par4->isChecked());
  }

  // "losuj" takes its draws from the program's one random sequence: the
  // genetic algorithm after it goes on from there.
  void losujThenButton1ContinuesTheRandomSequence() {
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    const JobInstance drawn = form_->state.jobInstance;
    // Button1 runs the genetic algorithm, and its result texts are joined into one string for
    // comparison.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QString afterLosuj = form_->wynik4->text() + form_->G4Cmax->text() + form_->wynik2->text();

    // The same instance typed in, with the twenty draws taken some other way.
    cleanup();
    init();
    // The same instance is set directly, bypassing "losuj" and its draws.
    form_->state.jobInstance = drawn;
    // Advancing the source by twenty draws by hand must reproduce the run. This shows that the
    // algorithm only depends on where the shared sequence stands.
    for (int k = 0; k < 20; ++k) form_->state.randomSource.rand15();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->wynik4->text() + form_->G4Cmax->text() + form_->wynik2->text(), afterLosuj);

    // Without them the run differs.
    cleanup();
    init();
    form_->state.jobInstance = drawn;
    // Without the twenty draws the source is at its start, so the run must differ.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(form_->wynik4->text() + form_->G4Cmax->text() + form_->wynik2->text() != afterLosuj);
  }

  void commaAsDecimalSeparator() {
    // This test switches to ',', and cleanup() switches back to '.'.
    SetDecimalSeparator(U',');
    ErrorRecorder errors;
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    QCOMPARE(JobTexts(3), (QStringList{"335,14404296875", "0,0396728515625", "355,712890625", "0,3326416015625",
                                       "536,956787109375", "2,17193607240915"}));
    const JobInstance drawn = form_->state.jobInstance;
    // Each drawn text, in ',' form, is retyped in both fields of every job and must convert back
    // to the same value.
    for (int entry = 0; entry < 10; ++entry) {
      TypeAndLeave(form_->JobField(entry)->objectName(), form_->JobField(entry)->text());
      TypeAndLeave(form_->JobField(entry + kMaxJobs)->objectName(), form_->JobField(entry + kMaxJobs)->text());
    }
    QVERIFY(errors.Texts().isEmpty());
    QVERIFY(form_->state.jobInstance == drawn);

    TypeAndLeave("a1", "12,25");
    QCOMPARE(form_->state.jobInstance.baseTime[0], 12.25f);
    // With ',' as the separator, "12.5" is rejected and the value from "12,25" is kept.
    TypeAndLeave("a1", "12.5");
    QCOMPARE(errors.Texts(), QStringList{"'12.5' is not a valid floating point value."});
    QCOMPARE(form_->state.jobInstance.baseTime[0], 12.25f);
  }

  // Many texts of every kind, each left in a field of the window: the window
  // ends up exactly where the field's rule puts the program (or shows the
  // rule's error and changes nothing), and goes on working.
  void fuzzEveryField() {
    // The fixed seed repeats the same texts and field choices on every run, so a failing step can
    // be reproduced.
    std::mt19937 random(20261216);
    // Returns a number from 0 to n−1, taken as the generator's output modulo n.
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Pieces are chained by randomText's default case, which mixes signs, separators, exponents,
    // hexadecimal prefixes, non-ASCII letters and digits, int32 limits, out-of-range exponents and
    // the "EE" marker.
    const QStringList pieces = {"0", "1", "2", "5", "9", "10", "20", "-", "+", ".", ",", "e", "E", "e+", "e-",
                                "$", "x", "0x", "X", "A", "f", " ", "\t", "ą", "€", "ß", "𝟙", "١", "inf", "nan",
                                "9999999999", "2147483647", "2147483648", "-2147483648", "1e4000", "1e-5000",
                                "100", "EE", "'", "%s", "\\"};
    // Case 0 gives integers from -30 to 30, and case 1 gives integers from -1000 to 11000. Case 2
    // gives decimals from -100 to 100 with 1 to 12 significant digits. Case 3 gives 1 to 400
    // digits, with a point inserted in about half of them. Cases 4 and 5 join 0 to 7 pieces, so
    // the text can be empty.
    const auto randomText = [&]() -> QString {
      switch (pick(6)) {
        case 0:
          return QString::number(pick(61) - 30);
        case 1:
          return QString::number(pick(12001) - 1000);
        case 2:
          return QString::number((pick(200001) - 100000) / 1000.0, 'g', 1 + pick(12));
        case 3: {
          QString digits;
          const int length = 1 + pick(400);
          for (int k = 0; k < length; ++k) digits += QChar('0' + pick(10));
          if (pick(2) == 0) digits.insert(pick(static_cast<int>(digits.size())), '.');
          return digits;
        }
        default: {
          QString text;
          const int count = pick(8);
          for (int k = 0; k < count; ++k) text += pieces[pick(static_cast<int>(pieces.size()))];
          return text;
        }
      }
    };

    // The seven parameter and count fields, plus a1 to a20 and b1 to b20. allNames keeps the full
    // list for checking every text after each step.
    QStringList names = {"los", "lpokolen", "prodzicielska", "pmx1", "pmx2", "pmutacji", "MaskEdit1"};
    for (int k = 1; k <= 20; ++k) names << QString("a%1").arg(k) << QString("b%1").arg(k);
    QStringList allNames = names;

    ErrorRecorder errors;
    int steps = 0;
    while (steps < 1500) {
      const QString name = names[pick(static_cast<int>(names.size()))];
      Field* field = FieldNamed(name);
      // A disabled field is picked again without counting a step, so all 1500 steps are real
      // exits.
      if (!field->isEnabled()) continue;
      ++steps;
      const QString text = randomText();

      // What the rules make of it, worked out on copies of the state.
      std::map<QString, QString> texts;
      for (const QString& n : allNames) texts[n] = FieldNamed(n)->text();
      GaSettings settings = form_->state.gaSettings;
      JobInstance instance = form_->state.jobInstance;
      QStringList boxes;
      // Runs one rule on the copies and records each text it writes. Writes to los also go through
      // PopulationSizeChangeRule, as a change to that field's text would. A thrown rule adds its
      // expected box text and returns false.
      const auto apply = [&](const std::function<FieldWrites()>& rule) {
        try {
          for (const FieldText& write : rule()) {
            texts[QString::fromStdString(FieldName(write.field))] = QString::fromStdString(write.text);
            if (write.field == FieldId::los) PopulationSizeChangeRule(write.text, settings);
          }
          return true;
        } catch (const std::exception&) {
          boxes << ErrorBoxText(std::current_exception()).value_or(QString());
          return false;
        }
      };

      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
      const std::size_t boxesBefore = errors.Boxes().size();
      // Counts every textChanged that the insert below causes, so the population's per-change
      // conversion can be replayed.
      QSignalSpy changes(field, &QLineEdit::textChanged);
      if (text.isEmpty()) {
        field->del();
      } else {
        // insert replaces the selected text in one step instead of key by key; del() clears the
        // selection for an empty text.
        field->insert(text);
      }
      // The model starts from what the field actually holds after the insert, not from the
      // generated text.
      const QString typed = field->text();
      const std::string typedUtf8 = typed.toStdString();
      texts[name] = typed;
      if (name == "los") {
        // Each recorded change of los goes through PopulationSizeChangeRule in order, as the
        // window converts it on every change.
        for (const QList<QVariant>& change : changes) {
          const std::string changed = change.at(0).toString().toStdString();
          apply([&] { return PopulationSizeChangeRule(changed, settings); });
        }
      }
      bool countRuleDone = false;
      if (name == "los") {
        apply([&] { return PopulationSizeRule(typedUtf8, settings); });
      } else if (name == "lpokolen") {
        apply([&] { return GenerationCountRule(typedUtf8, settings); });
      } else if (name == "prodzicielska") {
        apply([&] { return ParentPoolRule(typedUtf8, settings); });
      } else if (name == "pmx1") {
        apply([&] { return CrossoverStartRule(typedUtf8, settings, instance.jobCount); });
      } else if (name == "pmx2") {
        apply([&] { return CrossoverEndRule(typedUtf8, settings, instance.jobCount); });
      } else if (name == "pmutacji") {
        apply([&] { return MutationChanceRule(typedUtf8, settings); });
      } else if (name == "MaskEdit1") {
        // countRuleDone is true only if JobCountRule did not throw.
        countRuleDone = apply([&] { return JobCountRule(typedUtf8, instance, settings); });
      } else if (name.startsWith('a')) {
        apply([&] { return BaseTimeFieldRule(name.mid(1).toInt(), typedUtf8, instance); });
      } else {
        apply([&] { return RateFieldRule(name.mid(1).toInt(), typedUtf8, instance); });
      }
      // Spoils bestOrder after a successful count rule, so that the identity check below shows the
      // window reset it.
      if (countRuleDone) form_->state.bestOrder[0] = 3;  // must be reset by the window
      Leave(*field);

      const QString context = QStringLiteral("step %1, %2 left with '%3'").arg(steps).arg(name, typed.left(60));
      QStringList shown;
      // Only boxes raised since this step began are compared with the model's list.
      for (std::size_t b = boxesBefore; b < errors.Boxes().size(); ++b) shown << errors.Boxes()[b].text;
      QVERIFY2(shown == boxes, qPrintable(context + ": boxes " + shown.join(" | ")));
      QVERIFY2(form_->state.gaSettings == settings, qPrintable(context + ": " + Describe(form_->state.gaSettings)));
      QVERIFY2(form_->state.jobInstance == instance, qPrintable(context));
      for (const QString& n : allNames) {
        QVERIFY2(FieldNamed(n)->text() == texts[n], qPrintable(context + ": text of " + n));
      }
      if (countRuleDone) QVERIFY2(form_->state.bestOrder == IdentityOrder(), qPrintable(context));
      // A field is enabled exactly when its job index is below the count the window now holds.
      for (int i = 0; i < kMaxJobs; ++i) {
        QVERIFY2(form_->JobField(i)->isEnabled() == (i < form_->state.jobInstance.jobCount), qPrintable(context));
      }
      // About one step in a hundred clicks "losuj" outside the model; the next step copies the
      // state fresh, so the model stays in step.
      if (pick(100) == 0) QTest::mouseClick(form_->losuj, Qt::LeftButton);
    }
    qInfo("%zu error boxes in %d exits", errors.Boxes().size(), steps);
    // At least one box must have appeared, so the run did reach the error paths.
    QVERIFY(!errors.Boxes().empty());

    // Still working: sane settings and a search over 6 jobs.
    TypeAndLeave("MaskEdit1", "6");
    QTest::mouseClick(form_->losuj, Qt::LeftButton);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(form_->wynikpz->text().split(' ', Qt::SkipEmptyParts).size(), 6);
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowFieldsTest)
#include "window_fields_test.moc"
