/*
 * Helpers that give window tests the program's start-up state and drive its windows. ErrorRecorder
 * installs its own error display and restores the one it replaced, so nested recorders must be
 * destroyed in reverse order. The input helpers inject events at the platform window, so they take
 * the normal delivery path.
 */
#include "window_test_support.h"

#include "app/result_text.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <qpa/qwindowsysteminterface.h>

namespace sched {

void ResetDecimalSeparator() {
  SetDecimalSeparator(U'.');
}

TestSettings::TestSettings() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    // Both formats are redirected, whichever one the program uses.
    QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }
}

ErrorRecorder::ErrorRecorder()
    : previous_(SetErrorDisplay([this](const QString& caption, const QString& text) {
        boxes_.push_back({caption, text});
      })) {}

ErrorRecorder::~ErrorRecorder() { SetErrorDisplay(previous_); }

QStringList ErrorRecorder::Texts() const {
  QStringList texts;
  for (const Box& box : boxes_) texts << box.text;
  return texts;
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void Click(QWidget* widget) {
  QWidget* window = widget->window();
  // Mapped to the top-level window's coordinates, where the click is sent.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

void RequestClose(QWidget* window) {
  // Handled before returning, so the caller can check the result at once.
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

QWidget* ShownProgressWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("progressWindow") && window->isVisible()) return window;
  }
  return nullptr;
}

void ChoosePreset(TForm1& form, QAction* preset) {
  const auto click = [](QWidget* menu, QRect item) { QTest::mouseClick(menu, Qt::LeftButton, {}, item.center()); };
  click(form.MainMenu1, form.MainMenu1->actionGeometry(form.Opcje1->menuAction()));
  // Popups open after the click is processed, so QTRY_VERIFY waits for each.
  QTRY_VERIFY(form.Opcje1->isVisible());
  click(form.Opcje1, form.Opcje1->actionGeometry(form.Parametry1->menuAction()));
  QTRY_VERIFY(form.Parametry1->isVisible());
  click(form.Parametry1, form.Parametry1->actionGeometry(preset));
  QTRY_VERIFY(!form.Opcje1->isVisible());
}

}  // namespace sched
