#pragma once
// One run of a study off the window's thread, in the way of Qt's Mandelbrot
// RenderThread: the session owns its worker, which runs the study library
// (study_runner.h) with a cancel flag polled in its loops, and hands
// everything back as signals.
//
// Every signal is emitted on the thread the session lives on (the window's):
// the worker threads only queue calls to it. So a receiver never needs a
// lock, and the order holds: all of a run's records come before `finished`
// or `failed`, each record exactly once.
//
// - `runsTaken`: the records that came since the last batch, at most every
//   200 ms (a run the results file held already comes too, first: a study
//   started over a file with runs resumes it);
// - `progress`: every 250 ms, the runs in the file and the time left;
// - `finished` or `failed`: once, after the last batch.
//
// Cancel() asks the runs to stop; a run in progress ends at its next poll
// and the finished ones stay in the results file. StopAndWait() waits for
// the worker too; its end still arrives as a queued `finished`.

#include "app/study/run_record.h"
#include "app/study/study_control.h"
#include "app/study/study_resolution.h"
#include "app/study/study_runner.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sched {

class StudySession : public QObject {
  Q_OBJECT

 public:
  explicit StudySession(QObject* parent = nullptr);
  ~StudySession() override;  // cancels and waits

  // Starts the runs of `study` into `resultsFile` on `threads` threads.
  // Nothing happens while a run is in progress.
  void Start(const ResolvedStudy& study, const std::filesystem::path& resultsFile, int threads);
  void Cancel();
  void StopAndWait();
  bool Running() const;

 signals:
  void runsTaken(const std::vector<sched::RunRecord>& records);
  // `secondsLeft`: none until the share done says enough.
  void progress(std::int64_t done, std::int64_t total, std::optional<double> secondsLeft);
  void finished(const sched::StudyRunResult& result);
  void failed(const QString& error);

 private:
  void Take(const RunRecord& record);  // any thread
  void HandOver();
  void ShowProgress();
  void End(const StudyRunResult& result, const QString& error);

  std::unique_ptr<QThread> worker_;
  std::unique_ptr<StudyControl> control_;
  std::int64_t totalRuns_ = 0;
  std::atomic<std::int64_t> inFile_{0};

  std::mutex pendingMutex_;
  std::vector<RunRecord> pending_;
  bool handOverQueued_ = false;  // under pendingMutex_

  QTimer handOverTimer_;
  QTimer progressTimer_;
  QElapsedTimer lastHandOver_;
  QElapsedTimer clock_;
};

}  // namespace sched
