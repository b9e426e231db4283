/*
 * Builds the progress window and formats its time-left line. The constructor lays out the
 * computation's name, a bar scaled to 0–1000, the time-left label and a default cancel button.
 * ShowProgress moves the bar and recomputes the estimate through TimeLeftText. The cancel button,
 * and reject for Escape and the close button, both go to AskCancel. AskCancel latches
 * cancelAsked_, so cancelRequested is emitted at most once and later progress updates are dropped.
 */
#include "ui/toolkit/progress_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace sched {

// Extrapolates linearly: time left is the time taken so far times the share still to do over the
// share done. Example: 0.25 done after 30000 ms gives 30 · 0.75 / 0.25 = 90 s, rounded up and
// shown as 1 min 30 s. A share of 1 % or less, 0 included, which would divide by zero, gets the
// estimating text instead.
QString TimeLeftText(double fraction, qint64 elapsedMs) {
  if (fraction <= 0.01) return QCoreApplication::translate("sched::ProgressWindow", "Pozostały czas: szacowanie…");
  const double leftSeconds = elapsedMs / 1000.0 * (1.0 - fraction) / fraction;
  const auto seconds = static_cast<qint64>(std::ceil(leftSeconds));
  if (seconds < 60) return QCoreApplication::translate("sched::ProgressWindow", "Pozostały czas: około %1 s").arg(seconds);
  if (seconds < 3600) return QCoreApplication::translate("sched::ProgressWindow", "Pozostały czas: około %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
  // From an hour on the seconds are dropped: 7384 s gives 7384 / 3600 = 2 h and 7384 / 60 % 60 = 3
  // min.
  return QCoreApplication::translate("sched::ProgressWindow", "Pozostały czas: około %1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

ProgressWindow::ProgressWindow(QWidget* parent, const QString& what)
    : QDialog(parent),
      bar_(new QProgressBar(this)),
      timeLeft_(new QLabel(TimeLeftText(0, 0), this)),
      cancel_(new QPushButton(tr("Anuluj"), this)) {
  setObjectName(QStringLiteral("progressWindow"));
  setWindowTitle(tr("Obliczenia w toku"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* whatLabel = new QLabel(what, this);
  whatLabel->setObjectName(QStringLiteral("what"));
  bar_->setObjectName(QStringLiteral("progressBar"));
  // A thousand steps let the bar move by tenths of a percent; ShowProgress scales the fraction to
  // this range.
  bar_->setRange(0, 1000);
  bar_->setFormat(QStringLiteral("%p%"));
  timeLeft_->setObjectName(QStringLiteral("timeLeft"));
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  // As the default button, Return presses it.
  cancel_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(whatLabel);
  layout->addWidget(bar_);
  layout->addWidget(timeLeft_);
  layout->addLayout(buttons);
  setMinimumWidth(320);
  connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::AskCancel);
}

void ProgressWindow::ShowProgress(double fraction, qint64 elapsedMs) {
  if (cancelAsked_) return;
  // The cast truncates: a fraction of 0.4567 sets 456 of 1000.
  bar_->setValue(static_cast<int>(fraction * 1000));
  timeLeft_->setText(TimeLeftText(fraction, elapsedMs));
}

void ProgressWindow::reject() { AskCancel(); }

void ProgressWindow::AskCancel() {
  if (cancelAsked_) return;
  // The flag is set before the signal, so a second click, Escape or close request while the runner
  // reacts emits nothing. It is never reset, so a window serves one run.
  cancelAsked_ = true;
  cancel_->setEnabled(false);
  timeLeft_->setText(tr("Przerywanie…"));
  emit cancelRequested();
}

}  // namespace sched
