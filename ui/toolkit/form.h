#pragma once
// A form: a top-level window with a main menu and a client area of fixed
// size on which the controls are placed in pixels. The window sizes itself
// to its menu and client area. Its show event runs when the program shows
// it, not when the window system restores it.

#include "ui/toolkit/handler.h"

#include <QMainWindow>
#include <QSize>

namespace sched {

class Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form(QSize clientSize);

  // The area the controls' positions are relative to.
  QWidget* Client() const { return client_; }

  void OnShow(NotifyEvent handler) { onShow_ = std::move(handler); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* client_;
  NotifyEvent onShow_;
};

}  // namespace sched
