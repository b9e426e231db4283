#pragma once
// The application's error display: a modal box with the stop icon, one OK
// button, the application's title as caption and the error's message as text.
// Tests put a recorder in its place.

#include "model/errors.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace sched {

// Shows one error text under a caption.
using ErrorDisplay = std::function<void(const QString& caption, const QString& text)>;

// The display in force; the message box until SetErrorDisplay replaces it.
void ShowErrorText(const QString& caption, const QString& text);

// Puts `display` in place of the current display and returns the previous one.
// An empty function restores the message box.
ErrorDisplay SetErrorDisplay(ErrorDisplay display);

// A quoted text longer than this many characters, as shown, is shortened.
inline constexpr qsizetype kLongQuote = 100;

// The message (UTF-8, a NUL inside it included) as the box shows it:
//  - "." appended when the message is not empty and its last character's
//    code lies above that of ".";
//  - characters that show nothing or act unseen (controls, NUL, zero-width
//    characters, the byte order mark, direction marks, embeddings and
//    overrides, line and paragraph separators) shown as <U+200B> and so on;
//  - in the part `quoted`, a text the user entered: when it shows more than
//    kLongQuote characters, its middle replaced by "…"; when it holds
//    right-to-left characters, it is isolated (U+2068 … U+2069) so that it
//    cannot reorder the sentence around it.
// A message without such characters and long quotes is shown as it is.
QString ErrorBoxText(std::string_view message, std::optional<QuotedRange> quoted = std::nullopt);
QString ErrorBoxText(const QString& message);

// The box text of a caught error: for a file error or study file error that
// carries its failure as data, the Polish wording of file_problem_text.h; for
// any other Exception its message; an empty message for any other error;
// nothing for a cancelled computation (not an error).
std::optional<QString> ErrorBoxText(std::exception_ptr error);

// Shows a caught error with the display in force, under the application's title.
void ShowError(std::exception_ptr error);

}  // namespace sched
