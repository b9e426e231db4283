/*
 * Runs form handlers one level deep: a counter marks an outer handler in progress, and a handler
 * run inside it parks its first error in shared state, for the outer handler to rethrow via
 * RethrowNestedError or report when it ends.
 */
#include "ui/toolkit/handler.h"

#include "ui/toolkit/error_display.h"

#include <QApplication>
#include <QPointer>

#include <utility>

namespace sched {

namespace {
int runningHandlers = 0;
std::exception_ptr nestedError;
}  // namespace

void ReportHandlerError(std::exception_ptr error, QWidget* refocus) {
  const QPointer<QWidget> focusBack = refocus;
  ShowError(error);
  if (focusBack && focusBack->isEnabled() && focusBack->isVisible()) {
    focusBack->activateWindow();
    focusBack->setFocus(Qt::OtherFocusReason);
  }
}

void RunHandler(const NotifyEvent& handler, QObject* sender, QWidget* refocus) {
  if (!handler) return;
  if (runningHandlers > 0) {
    try {
      handler(sender);
    } catch (...) {
      if (!nestedError) nestedError = std::current_exception();
    }
    return;
  }
  // Guards against the handler deleting the widget that is to get the focus back.
  const QPointer<QWidget> focusBack = refocus;
  std::exception_ptr error;
  ++runningHandlers;
  try {
    handler(sender);
  } catch (...) {
    error = std::current_exception();
  }
  --runningHandlers;
  // The outer handler's own error comes first; a parked nested error is then dropped.
  if (!error) error = std::exchange(nestedError, nullptr);
  nestedError = nullptr;
  if (error) ReportHandlerError(error, focusBack ? focusBack.data() : QApplication::focusWidget());
}

void RethrowNestedError() {
  if (nestedError) std::rethrow_exception(std::exchange(nestedError, nullptr));
}

}  // namespace sched
