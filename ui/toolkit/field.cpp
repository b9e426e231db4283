#include "ui/toolkit/field.h"

#include "ui/toolkit/application.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace sched {

bool IsExitReason(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
      return true;
    default:
      return false;
  }
}

Field::Field(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &Field::TextChanged);
}

void Field::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Disabling or hiding the focused field moves the focus on with reason Tab;
  // by then the field already reports itself disabled or hidden.
  if (!IsExitReason(event->reason()) || !isEnabled() || !isVisible()) return;
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next->window() != window()) return;
  emit exited();
  if (!onExit_) return;
  const NotifyEvent handler = onExit_;
  RunHandler(
      [this, &handler](QObject* sender) {
        try {
          handler(sender);
        } catch (...) {
          if (Application* app = App()) app->CancelCurrentPress();
          throw;
        }
      },
      this, this);
}

void Field::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const QString text = event->text();
  const bool typesText = !text.isEmpty() && text.front().category() != QChar::Other_Control;
  if (typesText && modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Field::TextChanged() { RunHandler(onChange_, this); }

LabeledEdit::LabeledEdit(QWidget* parent, const QString& caption)
    : Field(parent), editLabel_(new QLabel(caption, parent)) {
  editLabel_->setBuddy(this);
  // The field is narrower than most numbers: its tooltip holds the whole text.
  connect(this, &QLineEdit::textChanged, this, &QWidget::setToolTip);
}

void LabeledEdit::Place(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  editLabel_->adjustSize();
  editLabel_->move(left, top - 3 - editLabel_->height());
}

void LabeledEdit::changeEvent(QEvent* event) {
  Field::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) editLabel_->setEnabled(isEnabled());
}

std::string Text(const QLineEdit& field) { return field.text().toStdString(); }

void SetText(QLineEdit& field, std::string_view text) {
  field.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // A written text shows from its start, as in the desktop's own edits: a
  // long number in a narrow job field shows its leading digits.
  field.setCursorPosition(0);
  RethrowNestedError();
}

void SetText(QLabel& label, std::string_view text) {
  label.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  label.adjustSize();
}

}  // namespace sched
