#pragma once
// Event handlers of a form and the way they run: one at a time, each to its
// end, an error ending it shown by the application's error display.

#include <QObject>
#include <QWidget>

#include <exception>
#include <functional>

namespace sched {

// A handler of a form's event; `sender` is the control that raised it.
using NotifyEvent = std::function<void(QObject* sender)>;

// Runs `handler` as the event loop runs a handler. An error that ends it is
// shown with the error display and the input focus then goes back to
// `refocus`, or, when that is null, to the widget that had it when the error
// arose. A handler raised by a write of another running handler (a field's
// change event while a handler sets its text) hands its error to that
// handler instead: it is rethrown by RethrowNestedError, or shown when the
// outer handler ends without taking it.
void RunHandler(const NotifyEvent& handler, QObject* sender, QWidget* refocus = nullptr);

// Throws the error of a handler that ran nested in the current one, if any.
void RethrowNestedError();

// Shows a caught error and puts the focus back on `refocus` (if not null),
// reactivating its window: once a box has closed, nothing else would.
void ReportHandlerError(std::exception_ptr error, QWidget* refocus);

}  // namespace sched
