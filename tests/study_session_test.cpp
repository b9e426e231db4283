// The study window's session: every run's record reaches the session's
// thread exactly once, before the end; a cancel stops the runs promptly and
// keeps the finished ones in the file; a new start on the same file resumes
// with them, without taking a run twice; StopAndWait returns with the worker
// ended and the end still to come.

#include "ui/study/study_session.h"

#include "app/study/study_file.h"
#include "app/study/study_resolution.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace sched;

namespace {

// Two configurations of a GA that takes some milliseconds per run, on two
// random instances of 8 jobs, `replicates` times.
ResolvedStudy Study(int replicates, int populationSize) {
  const std::string text = R"({"replicates": )" + std::to_string(replicates) +
                           R"(, "methods": ["ga", "optimum"], "configurations": {"grid": {
      "populationSize": )" + std::to_string(populationSize) +
                           R"(, "generationCount": 100, "parentPoolSize": 10, "mutationPerMille": [0, 50]}},
      "instances": [{"random": {"jobCounts": 8, "count": 2, "preset": 1, "seed": 3}}]})";
  return ResolveStudy(ParseStudy(text), ".");
}

std::size_t LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

// What a session hands back, checked as it comes: on the session's thread,
// each run once, nothing after the end.
struct Received {
  explicit Received(StudySession& session) {
    QObject::connect(&session, &StudySession::runsTaken, [this, &session](const std::vector<RunRecord>& records) {
      if (QThread::currentThread() != session.thread()) offThread = true;
      if (ended) afterEnd = true;
      for (const RunRecord& record : records) {
        if (!runs.insert(record.run).second) twice = true;
      }
    });
    QObject::connect(&session, &StudySession::progress,
                     [this](std::int64_t d, std::int64_t t, std::optional<double>) { done = d, total = t; });
    QObject::connect(&session, &StudySession::finished, [this](const StudyRunResult& r) {
      result = r;
      ended = true;
    });
    QObject::connect(&session, &StudySession::failed, [this](const QString& e) {
      error = e;
      ended = true;
    });
  }
  std::set<std::int64_t> runs;
  bool offThread = false, afterEnd = false, twice = false, ended = false;
  std::int64_t done = -1, total = -1;
  StudyRunResult result;
  QString error;
};

}  // namespace

class StudySessionTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRecordOnceOnTheSessionsThreadThenTheEnd() {
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(QStringLiteral("a.results.jsonl")).toStdString();
    StudySession session;
    Received got(session);
    session.Start(Study(3, 60), file, 2);
    QVERIFY(session.Running());
    QTRY_VERIFY_WITH_TIMEOUT(got.ended, 60000);
    QVERIFY(!session.Running());
    QVERIFY(got.error.isEmpty());
    QVERIFY(!got.offThread && !got.afterEnd && !got.twice);
    QCOMPARE(got.runs.size(), std::size_t{12});
    QCOMPARE(got.result.finished, 12);
    QVERIFY(!got.result.cancelled);
    QCOMPARE(got.done, 12);
    QCOMPARE(got.total, 12);
    QCOMPARE(LinesOf(file), std::size_t{1 + 12});
  }

  void cancelKeepsTheFinishedRunsAndAStartResumes() {
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(QStringLiteral("b.results.jsonl")).toStdString();
    const ResolvedStudy study = Study(10, 2000);  // 40 runs, long enough to cancel between them
    std::set<std::int64_t> kept;
    {
      StudySession session;
      Received got(session);
      QObject::connect(&session, &StudySession::runsTaken, &session, [&session] { session.Cancel(); });
      session.Start(study, file, 1);
      QElapsedTimer sinceCancel;
      QTRY_VERIFY_WITH_TIMEOUT(!got.runs.empty(), 60000);
      sinceCancel.start();
      QTRY_VERIFY_WITH_TIMEOUT(got.ended, 60000);
      QVERIFY2(sinceCancel.elapsed() < 5000, "the cancel was not prompt");
      QVERIFY(got.result.cancelled);
      QVERIFY(!got.offThread && !got.afterEnd && !got.twice);
      QVERIFY2(got.result.finished < 40, "the study ended before the cancel");
      // Every finished run is in the file and was handed over, once.
      QCOMPARE(static_cast<std::int64_t>(got.runs.size()), got.result.finished);
      QCOMPARE(LinesOf(file), std::size_t(1 + got.runs.size()));
      kept = got.runs;
    }
    StudySession session;
    Received got(session);
    session.Start(study, file, 2);
    QTRY_VERIFY_WITH_TIMEOUT(got.ended, 120000);
    QVERIFY(!got.result.cancelled && !got.twice && !got.afterEnd);
    QCOMPARE(got.result.alreadyDone, static_cast<std::int64_t>(kept.size()));
    QCOMPARE(got.result.alreadyDone + got.result.finished, 40);
    QCOMPARE(got.runs.size(), std::size_t{40});  // those in the file first, then the new ones
    for (const std::int64_t run : kept) QVERIFY(got.runs.count(run) == 1);
    QCOMPARE(got.done, 40);
    QCOMPARE(LinesOf(file), std::size_t{1 + 40});
  }

  void stopAndWaitEndsTheWorkerAndTheEndStillComes() {
    QTemporaryDir folder;
    StudySession session;
    Received got(session);
    session.Start(Study(10, 2000), folder.filePath(QStringLiteral("c.results.jsonl")).toStdString(), 1);
    session.StopAndWait();
    QVERIFY(!session.Running());
    QVERIFY(!got.ended);  // queued, not yet handled
    QTRY_VERIFY_WITH_TIMEOUT(got.ended, 10000);
    QVERIFY(got.result.cancelled);
    QCOMPARE(static_cast<std::int64_t>(got.runs.size()), got.result.finished);
  }
};

QTEST_GUILESS_MAIN(StudySessionTest)
#include "study_session_test.moc"
