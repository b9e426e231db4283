#pragma once
// One-line text fields and their events.
//
// exit: the field loses the input focus to another control of the same window
// by Tab, Shift+Tab, a mouse press (into another field or on a button, which
// delivers the focus change before the button's own press) or a label's
// shortcut. Opening a menu, switching windows or applications, a focus set by
// the program, and a field losing the focus because it is being disabled or
// hidden are no exits. When the exit handler fails, the focus goes back to
// the field, and a click that moved the focus away is cancelled: the button
// it was aimed at neither goes down nor runs its command.
//
// change: after every change of the text, typed or written by the program.
//
// Keys: Alt with a letter or any other character is a shortcut (a menu's or
// a label's) or nothing; it never types the character. Ctrl+Alt is left to
// type, as some keyboards send it for AltGr.

#include "ui/toolkit/handler.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace sched {

class Field : public QLineEdit {
  Q_OBJECT

 public:
  explicit Field(QWidget* parent);

  void OnExit(NotifyEvent handler) { onExit_ = std::move(handler); }
  void OnChange(NotifyEvent handler) { onChange_ = std::move(handler); }

 signals:
  // The exit event fired; emitted before the exit handler runs.
  void exited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TextChanged();

  NotifyEvent onExit_;
  NotifyEvent onChange_;
};

// A field with its caption label above it, at 3 pixels' distance; the caption
// is greyed with the field. Its tooltip is its whole text.
class LabeledEdit : public Field {
  Q_OBJECT

 public:
  LabeledEdit(QWidget* parent, const QString& caption);

  QLabel* EditLabel() const { return editLabel_; }

  // Places the field and its caption.
  void Place(int left, int top, int width, int height);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* editLabel_;
};

// Whether a focus change of this reason leaves a field in the sense of its
// exit event.
bool IsExitReason(Qt::FocusReason reason);

// A field's text as UTF-8.
std::string Text(const QLineEdit& field);

// Writes a field's text the way the program writes it: the change event runs;
// when it fails, its error is raised here, in the writing handler. The text
// shows from its first character.
void SetText(QLineEdit& field, std::string_view text);

// Writes a label's text; the label sizes itself to it.
void SetText(QLabel& label, std::string_view text);

}  // namespace sched
