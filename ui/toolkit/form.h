#pragma once
// A form: a top-level window with a main menu and a client area of fixed
// size on which the controls are placed in pixels. The window sizes itself
// to its menu and client area. Its show event runs when the program shows
// it, not when the window system restores it.
//
// A window larger than the free area of its screen (at a high device pixel
// ratio, or on a small screen) would run off it: there the client area
// scrolls inside a window that fits, and the window moves into the free
// area; so does a window at a device pixel ratio other than 1 whose design
// position, scaled, runs off the screen. At ratio 1 a window that fits is
// exactly as designed.

#include "ui/toolkit/handler.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QSize>

namespace sched {

class Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form(QSize clientSize);

  // The area the controls' positions are relative to.
  QWidget* Client() const { return client_; }

  // The scroll area around the client area, or null while the window fits.
  QScrollArea* Scroller() const { return scroller_; }

  void OnShow(NotifyEvent handler) { onShow_ = std::move(handler); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Makes the window fit the free area of its screen, as said above.
  void FitToScreen();

  QWidget* client_;
  QScrollArea* scroller_ = nullptr;
  bool fitted_ = false;
  NotifyEvent onShow_;
};

}  // namespace sched
