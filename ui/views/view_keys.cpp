/*
 * Gives a view window-wide keys: Ctrl+S presses its PNG or CSV save button, Ctrl+Shift+S its SVG
 * button, and Ctrl+W or Escape closes it. Buttons are found by how their object names end. A key
 * presses its button only while that button is enabled and visible. The close action, named after
 * the view, marks the keys as added, so a second call adds nothing.
 */
#include "ui/views/view_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include <functional>
#include <initializer_list>

namespace sched {

namespace {

// The view's button whose name ends with one of `endings`, in that order.
QPushButton* ButtonEndingWith(QWidget* view, std::initializer_list<const char*> endings) {
  const QList<QPushButton*> buttons = view->findChildren<QPushButton*>();
  // The endings are tried in the order given, so a view with both a PNG and a CSV button binds
  // Ctrl+S to PNG.
  for (const char* ending : endings) {
    for (QPushButton* button : buttons) {
      if (button->objectName().endsWith(QLatin1String(ending))) return button;
    }
  }
  return nullptr;
}

void AddKey(QWidget* view, const QString& name, const QList<QKeySequence>& keys, const std::function<void()>& act) {
  auto* action = new QAction(view);
  action->setObjectName(view->objectName() + name);
  action->setShortcuts(keys);
  // The key works anywhere in the view's window, not only where the focus is.
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, view, act);
  view->addAction(action);
}

void PressIfEnabled(QPushButton* button) {
  if (button != nullptr && button->isEnabled() && button->isVisible()) button->click();
}

}  // namespace

void AddViewKeys(QWidget* view) {
  // Checks only the view's own direct actions for the close action that a previous call added.
  if (view == nullptr || view->findChild<QAction*>(view->objectName() + QStringLiteral("Zamknij"),
                                                   Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  QPushButton* save = ButtonEndingWith(view, {"Png", "Csv"});
  QPushButton* svg = ButtonEndingWith(view, {"Svg"});
  if (save != nullptr) AddKey(view, QStringLiteral("Zapisz"), {QKeySequence::Save}, [save] { PressIfEnabled(save); });
  if (svg != nullptr) {
    AddKey(view, QStringLiteral("ZapiszSvg"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
           [svg] { PressIfEnabled(svg); });
  }
  AddKey(view, QStringLiteral("Zamknij"), {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)},
         [view] { view->close(); });
}

}  // namespace sched
