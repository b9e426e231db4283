#pragma once
// The program's failures are exceptions carrying the message the error box
// shows. `Exception` is the base of every error the user is meant to see;
// anything else reaching the event loop is shown as an empty message.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sched {

// Where a message quotes a text the user entered: bytes [offset, offset + length).
struct QuotedRange {
  std::size_t offset;
  std::size_t length;
};

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message)
      : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

  // The whole message (UTF-8). what() gives the same bytes as a C string,
  // which ends at the first NUL a quoted text may hold; this does not.
  const std::string& Message() const noexcept { return *message_; }

  // The part of the message that quotes a text the user entered, if any.
  std::optional<QuotedRange> Quoted() const noexcept { return quoted_; }

 protected:
  Exception(const std::string& message, QuotedRange quoted) : Exception(message) { quoted_ = quoted; }

 private:
  std::shared_ptr<const std::string> message_;  // shared: copying an exception cannot fail
  std::optional<QuotedRange> quoted_;
};

// A text that is no number of the kind a field expects.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  // The message "'<text>'<rest>", quoting `text` exactly as given.
  EConvertError(std::string_view text, std::string_view rest)
      : Exception(Quote(text, rest), QuotedRange{1, text.size()}) {}

 private:
  static std::string Quote(std::string_view text, std::string_view rest) {
    std::string message;
    message.reserve(text.size() + rest.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += rest;
    return message;
  }
};

// Floating-point errors: each has one fixed message.
class FloatError : public Exception {
 public:
  using Exception::Exception;
};
class FloatOverflowError : public FloatError {
 public:
  FloatOverflowError() : FloatError("Floating point overflow") {}
};
class FloatZeroDivideError : public FloatError {
 public:
  FloatZeroDivideError() : FloatError("Floating point division by zero") {}
};
class FloatInvalidOperationError : public FloatError {
 public:
  FloatInvalidOperationError() : FloatError("Invalid floating point operation") {}
};

// The population of a genetic algorithm run cannot be obtained.
class OutOfMemoryError : public Exception {
 public:
  OutOfMemoryError() : Exception("Out of memory") {}
};

// Settings with which a run cannot start (they would index outside the population).
class SettingsError : public Exception {
 public:
  using Exception::Exception;
};

// A computation stopped because the user asked for it. Not an error to show.
class RunCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

}  // namespace sched
