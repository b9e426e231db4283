#pragma once
// The small window a long computation shows while it runs: what runs, the
// share done, the time left and "Anuluj". Every way a person asks it to stop
// (the button by mouse, Space or Return, Escape, the window's close button)
// emits cancelRequested once; the window then says "Przerywanie…" and stays
// until the computation has stopped and its runner hides it. It is not modal
// in the toolkit's sense, which would drop the window manager's close
// requests for the main window; its runner holds off the other input.

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace sched {

class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  ProgressWindow(QWidget* parent, const QString& what);

  // Shows the share of the work done and the time left, estimated from the
  // time taken so far. Nothing changes once a cancel was asked for.
  void ShowProgress(double fraction, qint64 elapsedMs);

  // Escape and the window's close button end here: they ask for the cancel
  // and leave the window up.
  void reject() override;

 signals:
  void cancelRequested();

 private:
  void AskCancel();

  QProgressBar* bar_;
  QLabel* timeLeft_;
  QPushButton* cancel_;
  bool cancelAsked_ = false;
};

// "Pozostały czas: …" for the share done after the time taken so far.
QString TimeLeftText(double fraction, qint64 elapsedMs);

}  // namespace sched
