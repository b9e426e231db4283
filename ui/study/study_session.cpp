/*
 * Runs a study on one QThread and funnels its results back to the session's thread. Worker
 * callbacks only append records under pendingMutex_ and queue one timer start per batch. HandOver
 * emits the batches at most every 200 ms, and progressTimer_ reports progress every 250 ms. End,
 * queued last by the worker, flushes what remains before emitting finished or failed. The
 * destructor cancels and joins the worker.
 */
#include "ui/study/study_session.h"

#include "ui/toolkit/file_problem_text.h"

#include <algorithm>
#include <exception>

namespace sched {

namespace {

constexpr int kHandOverMilliseconds = 200;
constexpr int kProgressMilliseconds = 250;

}  // namespace

StudySession::StudySession(QObject* parent) : QObject(parent) {
  handOverTimer_.setSingleShot(true);
  connect(&handOverTimer_, &QTimer::timeout, this, [this] { HandOver(); });
  progressTimer_.setInterval(kProgressMilliseconds);
  connect(&progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

StudySession::~StudySession() {
  // The destructor cancels first, so the worker's loops end soon, and then joins, because the
  // thread's lambda uses this.
  if (control_) control_->RequestCancel();
  if (worker_) worker_->wait();
}

bool StudySession::Running() const { return worker_ != nullptr && !worker_->isFinished(); }

void StudySession::Start(const ResolvedStudy& study, const std::filesystem::path& resultsFile, int threads) {
  if (Running()) return;
  // A previous worker that has finished is joined before it is replaced.
  if (worker_) worker_->wait();
  control_ = std::make_unique<StudyControl>();
  totalRuns_ = RunCount(study);
  inFile_ = 0;
  {
    std::lock_guard lock(pendingMutex_);
    pending_.clear();
    handOverQueued_ = false;
  }
  StudyRunOptions options;
  options.threads = threads;
  options.control = control_.get();
  options.onRunFinished = [this](const RunRecord& record) { Take(record); };
  // A run already in the results file is counted in inFile_ and is also handed over, so progress
  // counts it as done.
  options.onRunInFile = [this](const RunRecord& record) {
    inFile_.fetch_add(1);
    Take(record);
  };
  clock_.start();
  lastHandOver_.invalidate();
  // The study, path and options are copied into the thread's lambda, so the caller's arguments may
  // go away after Start returns.
  worker_.reset(QThread::create([this, study, resultsFile, options] {
    StudyRunResult result;
    QString error;
    try {
      result = RunStudy(study, resultsFile, options);
    } catch (const std::exception& failure) {
      error = ErrorTextOf(failure);
    }
    // Queued after every record the runs took: the end comes last.
    QMetaObject::invokeMethod(this, [this, result, error] { End(result, error); }, Qt::QueuedConnection);
  }));
  worker_->start();
  progressTimer_.start();
}

void StudySession::Cancel() {
  if (control_ && Running()) control_->RequestCancel();
}

void StudySession::StopAndWait() {
  if (!Running()) return;
  control_->RequestCancel();
  worker_->wait();
}

void StudySession::Take(const RunRecord& record) {
  std::lock_guard lock(pendingMutex_);
  pending_.push_back(record);
  // Only the first record of a batch queues an invocation. Later records just join pending_ until
  // HandOver clears the flag.
  if (handOverQueued_) return;
  handOverQueued_ = true;
  // At most one hand-over every 200 ms, counted on the session's thread.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (handOverTimer_.isActive()) return;
        // The delay is 200 ms minus the time since the last hand-over: a hand-over 150 ms ago
        // gives a 50 ms wait, and none yet gives 0.
        const qint64 since = lastHandOver_.isValid() ? lastHandOver_.elapsed() : kHandOverMilliseconds;
        handOverTimer_.start(static_cast<int>(std::max<qint64>(0, kHandOverMilliseconds - since)));
      },
      Qt::QueuedConnection);
}

void StudySession::HandOver() {
  std::vector<RunRecord> records;
  {
    std::lock_guard lock(pendingMutex_);
    records.swap(pending_);
    handOverQueued_ = false;
  }
  // Restarted before the empty check, so even an empty flush keeps the 200 ms spacing.
  lastHandOver_.start();
  if (records.empty()) return;
  emit runsTaken(records);
  ShowProgress();
}

void StudySession::ShowProgress() {
  if (!control_) return;
  // Runs found in the file plus runs finished now make up the done count.
  const std::int64_t done = inFile_.load() + control_->RunsFinished();
  std::optional<double> secondsLeft;
  const double share = control_->Progress();
  if (Running() && share > 0.001 && control_->RunsToDo() > 0) {
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000.0;
    // The time left is extrapolated linearly: 30 s elapsed at a share of 0.25 gives 30 / 0.25 ×
    // 0.75 = 90 s. Below 0.1% done, or with no runs to do, it stays empty.
    secondsLeft = elapsed / share * (1 - share);
  }
  emit progress(done, totalRuns_, secondsLeft);
}

void StudySession::End(const StudyRunResult& result, const QString& error) {
  // After this wait Running() is false, so the ShowProgress below reports no time left.
  if (worker_) worker_->wait();
  progressTimer_.stop();
  handOverTimer_.stop();
  // Called directly, whatever state the timer is in, so records still pending go out before
  // finished or failed.
  HandOver();
  ShowProgress();
  if (error.isEmpty()) {
    emit finished(result);
  } else {
    emit failed(error);
  }
}

}  // namespace sched
