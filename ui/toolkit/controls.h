#pragma once
// Creation of the controls a form is made of, each placed in pixels on its
// parent with its name as objectName, and the binding of click events.
// Labels and static texts size themselves to their caption.

#include "ui/toolkit/bevel.h"
#include "ui/toolkit/field.h"
#include "ui/toolkit/handler.h"
#include "ui/toolkit/image.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <optional>

namespace sched {

// A control's font and text colour where they deviate from the form's.
struct Look {
  std::optional<QFont> font = std::nullopt;
  std::optional<QColor> color = std::nullopt;
};

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint place, const Look& look = {});
// A static text: a label that sizes itself to its caption with a margin of
// four border widths to the right and below.
QLabel* MakeStaticText(QWidget* parent, const char* name, const QString& caption, QPoint place,
                       const Look& look = {});
// A Button: Return and Enter press it too.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place,
                        const Look& look = {});
Bevel* MakeBevel(QWidget* parent, const char* name, QRect place);
Image* MakeImage(QWidget* parent, const char* name, QRect place);
Field* MakeField(QWidget* parent, const char* name, const QString& text, QRect place);
LabeledEdit* MakeLabeledEdit(QWidget* parent, const char* name, const QString& caption, QRect place);

// Runs `handler` when the button or menu item is activated.
void OnClick(QAbstractButton* button, NotifyEvent handler);
void OnClick(QAction* item, NotifyEvent handler);

}  // namespace sched
