/*
 * Each Make function creates one control on the parent, sets its name and pixel place, and applies
 * any Look given, then returns it owned by the parent. Captions measure themselves after they are
 * moved. OnClick ties a button's clicked or an action's triggered signal to a NotifyEvent run
 * through RunHandler.
 */
#include "ui/toolkit/controls.h"

#include "ui/toolkit/button.h"
#include "ui/toolkit/label.h"

#include <QPalette>

namespace sched {

namespace {

// Only the parts the Look holds are changed. The colour goes to the given role of a copy of the
// control's palette, so the other roles keep their values.
void Apply(QWidget* control, const Look& look, QPalette::ColorRole textRole) {
  if (look.font) control->setFont(*look.font);
  if (look.color) {
    QPalette palette = control->palette();
    palette.setColor(textRole, *look.color);
    control->setPalette(palette);
  }
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& caption, QPoint place, const Look& look) {
  Label* label = new Label(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (look.font) label->SetDesignFont(*look.font);
  // The font goes only through SetDesignFont. The Look passed to Apply carries no font, so setFont
  // is not also called on the label.
  Apply(label, {std::nullopt, look.color}, QPalette::WindowText);
  label->move(place);
  // Sizing follows the move, so the label spans just its caption from the given point.
  label->adjustSize();
  return label;
}

}  // namespace

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
  QGroupBox* box = new QGroupBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  return box;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint place, const Look& look) {
  return MakeCaption(parent, name, caption, place, look);
}

QLabel* MakeStaticText(QWidget* parent, const char* name, const QString& caption, QPoint place, const Look& look) {
  QLabel* text = MakeCaption(parent, name, caption, place, look);
  // Sized to the caption plus four border widths each way, text at the top left.
  text->setContentsMargins(0, 0, 4, 4);
  // Sized again so the new margins count: a caption of 40×13 pixels becomes 44×17.
  text->adjustSize();
  return text;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place, const Look& look) {
  Button* button = new Button(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  Apply(button, look, QPalette::ButtonText);
  button->setGeometry(place);
  return button;
}

Bevel* MakeBevel(QWidget* parent, const char* name, QRect place) {
  Bevel* bevel = new Bevel(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setGeometry(place);
  // Lowered below its siblings so that the controls it surrounds paint over it.
  bevel->lower();
  return bevel;
}

Image* MakeImage(QWidget* parent, const char* name, QRect place) {
  Image* image = new Image(parent);
  image->setObjectName(QString::fromLatin1(name));
  image->setGeometry(place);
  return image;
}

Field* MakeField(QWidget* parent, const char* name, const QString& text, QRect place) {
  Field* field = new Field(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setText(text);
  field->setGeometry(place);
  return field;
}

LabeledEdit* MakeLabeledEdit(QWidget* parent, const char* name, const QString& caption, QRect place) {
  LabeledEdit* field = new LabeledEdit(parent, caption);
  field->setObjectName(QString::fromLatin1(name));
  field->EditLabel()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
  // The rectangle is the field's own box; Place puts the caption above it, outside the rectangle.
  field->Place(place.left(), place.top(), place.width(), place.height());
  return field;
}

void OnClick(QAbstractButton* button, NotifyEvent handler) {
  // The button is the connection's context object, so the connection ends with the button. The
  // handler is moved into the lambda and receives the button as sender.
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [button, handler = std::move(handler)] { RunHandler(handler, button); });
}

void OnClick(QAction* item, NotifyEvent handler) {
  QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)] { RunHandler(handler, item); });
}

}  // namespace sched
