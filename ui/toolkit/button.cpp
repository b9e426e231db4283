#include "ui/toolkit/button.h"

#include <QKeyEvent>

namespace sched {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Not a default button: the window has none, and the style would draw and
  // size it as one.
  setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
  const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (returnKey && modifiers == Qt::NoModifier) {
    // A held key does not press it again and again.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace sched
