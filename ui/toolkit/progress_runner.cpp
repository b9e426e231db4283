#include "ui/toolkit/progress_runner.h"

#include "model/errors.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

namespace sched {

namespace {

QWidget* activeProgressWindow = nullptr;

// Swallows user input to every window but the progress window while a
// computation runs, and keeps the main window from being closed under it.
class InputBlocker : public QObject {
 public:
  InputBlocker(QWidget* window, QWidget* progress) : window_(window), progress_(progress) {
    qApp->installEventFilter(this);
  }
  ~InputBlocker() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsUserInput(event->type()) && !(event->type() == QEvent::Close && watched == window_)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && progress_->isAncestorOf(widget)) return false;
    if (widget == progress_) return event->type() == QEvent::Close;  // closing it is "Anuluj"'s job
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

  QWidget* window_;
  QWidget* progress_;
};

QString TimeLeftText(double fraction, qint64 elapsedMs) {
  if (fraction <= 0.01) return QStringLiteral("Pozostały czas: szacowanie…");
  const double leftSeconds = elapsedMs / 1000.0 * (1.0 - fraction) / fraction;
  const auto seconds = static_cast<qint64>(std::ceil(leftSeconds));
  if (seconds < 60) return QStringLiteral("Pozostały czas: około %1 s").arg(seconds);
  if (seconds < 3600) return QStringLiteral("Pozostały czas: około %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
  return QStringLiteral("Pozostały czas: około %1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

}  // namespace

QWidget* ActiveProgressWindow() { return activeProgressWindow; }

void RunWithProgress(QWidget* window, const QString& what, RunControl& control, const std::function<void()>& work,
                     ProgressRunnerTiming timing) {
  std::atomic<bool> done{false};
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done.store(true, std::memory_order_release);
  });

  QDialog progress(window);
  progress.setObjectName(QStringLiteral("progressWindow"));
  progress.setWindowTitle(QStringLiteral("Obliczenia w toku"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
  auto* whatLabel = new QLabel(what, &progress);
  auto* bar = new QProgressBar(&progress);
  bar->setObjectName(QStringLiteral("progressBar"));
  bar->setRange(0, 1000);
  bar->setFormat(QStringLiteral("%p%"));
  auto* timeLeft = new QLabel(TimeLeftText(0, 0), &progress);
  timeLeft->setObjectName(QStringLiteral("timeLeft"));
  auto* cancel = new QPushButton(QStringLiteral("Anuluj"), &progress);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&progress);
  layout->addWidget(whatLabel);
  layout->addWidget(bar);
  layout->addWidget(timeLeft);
  layout->addLayout(buttons);
  progress.setMinimumWidth(320);
  QObject::connect(cancel, &QPushButton::clicked, [&] {
    control.RequestCancel();
    cancel->setEnabled(false);
    timeLeft->setText(QStringLiteral("Przerywanie…"));
  });

  InputBlocker blocker(window, &progress);
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done.load(std::memory_order_acquire)) loop.quit();
  });
  QTimer refresh;
  refresh.setInterval(timing.refreshMs);
  QObject::connect(&refresh, &QTimer::timeout, [&] {
    if (!control.CancelRequested()) {
      const double fraction = control.Progress();
      bar->setValue(static_cast<int>(fraction * 1000));
      timeLeft->setText(TimeLeftText(fraction, clock.elapsed()));
    }
  });
  QTimer showTimer;
  showTimer.setSingleShot(true);
  QObject::connect(&showTimer, &QTimer::timeout, [&] {
    progress.show();
    activeProgressWindow = &progress;
    refresh.start();
  });

  if (!done.load(std::memory_order_acquire)) {
    poll.start();
    showTimer.start(timing.showAfterMs);
    loop.exec();
  }
  worker.join();
  activeProgressWindow = nullptr;
  progress.hide();
  if (failure) std::rethrow_exception(failure);
  if (control.CancelRequested()) throw RunCancelled();
}

}  // namespace sched
