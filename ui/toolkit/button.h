#pragma once
// A push button that takes the keys the way the desktop the window was
// designed on does: Space presses it (on release, as every Qt button), and
// Return or Enter presses it at once while it has the focus.

#include <QPushButton>

namespace sched {

class Button : public QPushButton {
  Q_OBJECT

 public:
  Button(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sched
