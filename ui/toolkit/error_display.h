#pragma once
// The application's error display: a modal box with the stop icon, one OK
// button, the application's title as caption and the error's message as text.
// Tests put a recorder in its place.

#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace sched {

// Shows one error text under a caption.
using ErrorDisplay = std::function<void(const QString& caption, const QString& text)>;

// The display in force; the message box until SetErrorDisplay replaces it.
void ShowErrorText(const QString& caption, const QString& text);

// Puts `display` in place of the current display and returns the previous one.
// An empty function restores the message box.
ErrorDisplay SetErrorDisplay(ErrorDisplay display);

// The message as the box shows it: "." appended when the message is not empty
// and its last character's code lies above that of ".".
QString ErrorBoxText(const QString& message);

// The message of a caught error: an Exception's own message, an empty message
// for any other error, nothing for a cancelled computation (not an error).
std::optional<QString> ErrorMessage(std::exception_ptr error);

// Shows a caught error with the display in force, under the application's title.
void ShowError(std::exception_ptr error);

}  // namespace sched
