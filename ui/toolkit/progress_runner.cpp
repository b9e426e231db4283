#include "ui/toolkit/progress_runner.h"

#include "model/errors.h"
#include "ui/toolkit/progress_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <exception>
#include <memory>

namespace sched {

namespace {

// How long the runner waits for the window system to give the activation back.
constexpr int kActivationWaitMs = 250;

// Holds off user input to every window but the progress window while a
// computation runs. Input from the window system reaches a window first at
// its platform window (a QWindow, not a widget) and then the widget it is
// meant for; both steps pass when they belong to the progress window.
// A close request for the main window is not dropped: it asks the progress
// window to cancel, and the runner closes the window once the work has ended.
class InputBlocker : public QObject {
 public:
  InputBlocker(QWidget* window, ProgressWindow* progress) : window_(window), progress_(progress) {
    qApp->installEventFilter(this);
  }
  ~InputBlocker() override { qApp->removeEventFilter(this); }

  bool CloseRequested() const { return closeRequested_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched == window_) {
      closeRequested_ = true;
      progress_->reject();
      event->ignore();
      return true;
    }
    if (!IsUserInput(event->type()) || BelongsToProgressWindow(watched)) return false;
    event->ignore();
    return true;
  }

 private:
  static bool IsUserInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return true;
      default:
        return false;
    }
  }

  bool BelongsToProgressWindow(QObject* receiver) const {
    if (const auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == progress_;
    return receiver == progress_->windowHandle() && receiver != nullptr;
  }

  QWidget* window_;
  ProgressWindow* progress_;
  bool closeRequested_ = false;
};

// Asks the window system to make `window` the active window again and waits
// a short while at most for its answer, so that the focus is back where it
// was before the command goes on. Asked of the platform window itself: while
// the focus window is the hidden progress window, its transient parent counts
// as active already and QWidget::activateWindow() would do nothing.
void Reactivate(QWidget* window) {
  QWindow* platformWindow = window->windowHandle();
  if (platformWindow == nullptr || !window->isVisible()) return;
  platformWindow->requestActivate();
  QEventLoop wait;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (window->isActiveWindow()) wait.quit();
  });
  check.start(2);
  QTimer::singleShot(kActivationWaitMs, &wait, &QEventLoop::quit);
  wait.exec();
}

}  // namespace

void RunWithProgress(QWidget* window, const QString& what, RunControl& control, const std::function<void()>& work,
                     ProgressRunnerTiming timing) {
  std::exception_ptr failure;
  const std::unique_ptr<QThread> worker(QThread::create([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  }));
  // The worker's end, queued to this thread, ends the wait below.
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);

  ProgressWindow progress(window, what);
  QObject::connect(&progress, &ProgressWindow::cancelRequested, [&control] { control.RequestCancel(); });
  InputBlocker blocker(window, &progress);
  QElapsedTimer clock;
  QTimer refresh;
  refresh.setInterval(timing.refreshMs);
  QObject::connect(&refresh, &QTimer::timeout, [&] { progress.ShowProgress(control.Progress(), clock.elapsed()); });
  QTimer showTimer;
  showTimer.setSingleShot(true);
  QObject::connect(&showTimer, &QTimer::timeout, [&] {
    progress.show();
    // Keys go to it at once, without a click first.
    progress.activateWindow();
    refresh.start();
  });

  // The control that has the focus gets it back when the progress window goes.
  const QPointer<QWidget> focus = window->focusWidget();
  clock.start();
  worker->start();
  showTimer.start(timing.showAfterMs);
  loop.exec();
  worker->wait();
  if (progress.isVisible()) {
    progress.hide();
    Reactivate(window->window());
    if (focus && focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
  }
  if (blocker.CloseRequested()) {
    // After the command that ran this has returned.
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
  }
  if (failure) std::rethrow_exception(failure);
  if (control.CancelRequested()) throw RunCancelled();
}

}  // namespace sched
