#pragma once
// The program's failures are exceptions carrying the message the error box
// shows. `Exception` is the base of every error the user is meant to see;
// anything else reaching the event loop is shown as an empty message.

#include <stdexcept>
#include <string>

namespace sched {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that is no number of the kind a field expects.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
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
