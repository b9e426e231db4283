// An instance file of a variant kind opened in the main window, as a user
// does it: "Plik › Otwórz…" answered through the file dialog's seam, the
// compute buttons clicked. The window computes the kind's makespan, names
// the kind in its title, keeps showing a and b in its fields, keeps the
// variant data while a field is edited and drops it for jobs drawn anew by
// "losuj". A base file keeps the title it always had.

#include "app/result_text.h"
#include "file_answers.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"
#include "ui/tform1.h"
#include "window_test_support.h"

#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace sched {

namespace {

const QString kCaption = QString::fromUtf8("Problem szeregowania zadań na 1 procesorze");
const QString kDash = QString::fromUtf8(" — ");

// Six jobs with release times: job 3 is released at 400, after the others
// could all have ended, so an order that runs it late waits for it.
constexpr const char* kReleaseFile = R"({
  "jobCount": 6,
  "jobs": [
    {"a": 100, "b": 0.5, "r": 0}, {"a": 80, "b": 0.25, "r": 150}, {"a": 60, "b": 0.125, "r": 10},
    {"a": 90, "b": 0.1, "r": 400}, {"a": 70, "b": 0.2, "r": 20}, {"a": 50, "b": 0.05, "r": 30}
  ]
})";

// The same jobs without release times, with a shortening window.
constexpr const char* kBoundedFile = R"({
  "jobCount": 6,
  "shorteningStart": 50,
  "shorteningEnd": 120,
  "jobs": [
    {"a": 100, "b": 0.5}, {"a": 80, "b": 0.25}, {"a": 60, "b": 0.125},
    {"a": 90, "b": 0.1}, {"a": 70, "b": 0.2}, {"a": 50, "b": 0.05}
  ]
})";

constexpr const char* kBaseFile = R"({
  "jobCount": 6,
  "jobs": [
    {"a": 100, "b": 0.5}, {"a": 80, "b": 0.25}, {"a": 60, "b": 0.125},
    {"a": 90, "b": 0.1}, {"a": 70, "b": 0.2}, {"a": 50, "b": 0.05}
  ]
})";

// The job order a result label shows: its last n numbers.
std::vector<int> ShownOrder(const QString& label, int n) {
  const QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<int> order;
  for (qsizetype i = words.size() - n; i < words.size(); ++i) order.push_back(words.value(i).toInt());
  return order;
}

}  // namespace

class WindowVariantTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<ErrorRecorder> errors_;
  QTemporaryDir folder_;

  QWindow* Window() const { return form_->windowHandle(); }

  QString Write(const QString& name, const char* content) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(content);
    return path;
  }

  // "&Plik" › "Otwórz…" through its shortcut, the dialog answered with `path`.
  void Open(FileAnswers& chooser, const QString& path) {
    chooser.Answer(path);
    QTest::keyClick(Window(), Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }

  // The Cmax a label shows against the makespan of the order shown beside
  // it, by the arithmetic of the instance's kind.
  void CheckResult(const QLabel* cmax, const QLabel* order) {
    const JobInstance& jobs = form_->state.jobInstance;
    const std::vector<int> shown = ShownOrder(order->text(), jobs.jobCount);
    QCOMPARE(static_cast<int>(shown.size()), jobs.jobCount);
    const float makespan = VariantMakespanOfSequence(jobs, shown.data(), jobs.jobCount);
    QCOMPARE(cmax->text(), QString::fromStdString(FormatNumber(makespan)));
  }

 private slots:
  void init() {
    ResetDecimalSeparator();
    errors_ = std::make_unique<ErrorRecorder>();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() {
    QCOMPARE(errors_->Texts(), QStringList());
    form_.reset();
    errors_.reset();
  }

  void aReleaseFileIsComputedWithItsReleaseTimes() {
    QVERIFY(folder_.isValid());
    FileAnswers chooser;
    Open(chooser, Write("release.json", kReleaseFile));
    const JobInstance& jobs = form_->state.jobInstance;
    QCOMPARE(jobs.kind, InstanceKind::releaseTimes);
    QCOMPARE(jobs.releaseTime[3], 400.0f);
    QCOMPARE(form_->windowTitle(), kCaption + kDash + "release.json" + kDash + QString::fromUtf8("terminy dostępności"));
    // The fields keep showing a and b.
    QCOMPARE(form_->a2->text(), "80");
    QCOMPARE(form_->MaskEdit1->text(), "6");

    Click(form_->Button1);
    Click(form_->Button2);
    QCoreApplication::processEvents();
    CheckResult(form_->HCmax, form_->wynikh);
    CheckResult(form_->GCmax, form_->wynik1);
    CheckResult(form_->SGCmax, form_->wynikhg);
    CheckResult(form_->PZCmax, form_->wynikpz);
    // The heuristic's order, whose jobs wait for their releases, would end
    // elsewhere by the base rule: the window did not compute a base instance.
    const std::vector<int> heuristic = ShownOrder(form_->wynikh->text(), 6);
    JobInstance base = jobs;
    base.kind = InstanceKind::base;
    QVERIFY(MakespanOfSequence(base, heuristic.data(), 6) != VariantMakespanOfSequence(jobs, heuristic.data(), 6));
    QCOMPARE(form_->shownResults.searchInstance.kind, InstanceKind::releaseTimes);

    // Editing a field keeps the release times and the kind.
    Click(form_->a1);
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : {'1', '1', '0'}) QTest::keyClick(Window(), c);
    QTest::keyClick(Window(), Qt::Key_Tab);
    QCOMPARE(jobs.baseTime[0], 110.0f);
    QCOMPARE(jobs.kind, InstanceKind::releaseTimes);
    QCOMPARE(jobs.releaseTime[1], 150.0f);
    QVERIFY(form_->windowTitle().endsWith(QString::fromUtf8("terminy dostępności")));

    // New random jobs are a base instance: the title drops the kind.
    Click(form_->losuj);
    QCOMPARE(jobs.kind, InstanceKind::base);
    QCOMPARE(form_->windowTitle(), kCaption + kDash + "release.json");
    Click(form_->Button1);
    CheckResult(form_->HCmax, form_->wynikh);
  }

  void theTitleNamesEachKindAndABaseFileKeepsItsTitle() {
    QVERIFY(folder_.isValid());
    FileAnswers chooser;
    Open(chooser, Write("bounded.json", kBoundedFile));
    QCOMPARE(form_->state.jobInstance.kind, InstanceKind::boundedShortening);
    QCOMPARE(form_->state.jobInstance.shorteningStart, 50.0f);
    QCOMPARE(form_->state.jobInstance.shorteningEnd, 120.0f);
    QCOMPARE(form_->windowTitle(), kCaption + kDash + "bounded.json" + kDash + QString::fromUtf8("ograniczone skracanie"));
    Click(form_->Button1);
    QCoreApplication::processEvents();
    CheckResult(form_->GCmax, form_->wynik1);

    Open(chooser, Write("base.json", kBaseFile));
    QCOMPARE(form_->state.jobInstance.kind, InstanceKind::base);
    QCOMPARE(form_->windowTitle(), kCaption + kDash + "base.json");
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowVariantTest)
#include "window_variant_test.moc"
