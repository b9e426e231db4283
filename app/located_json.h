#pragma once
// A JSON text read into a flat table of its values, each with the line it
// stands on, so that a reader can name the line of a value it refuses.
// Every value is addressed by its JSON pointer ("" for the whole text,
// "/jobs/0/a" for key "a" of the first element of "jobs"). Numbers keep their
// text as written, so that a reader can round it once to the type it needs.
// nlohmann-json does the parsing; this only records where things are.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

struct JsonValue {
  enum class Kind { kNull, kBoolean, kInteger, kReal, kString, kObject, kArray };
  Kind kind = Kind::kNull;
  std::string pointer;                  // where it stands
  int line = 1;
  std::string text;                    // a number as written; a string's value
  std::optional<std::int64_t> integer;  // an integer number that fits 64 bits
  std::vector<std::string> keys;        // an object's keys, in order of appearance
  std::size_t size = 0;                 // an array's element count
};

// A syntax error: the line it is on and what is wrong.
class JsonSyntaxError : public std::runtime_error {
 public:
  JsonSyntaxError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

class LocatedJson {
 public:
  // Throws JsonSyntaxError for text that is no JSON, and for an object that
  // has one key twice. With `comments`, // and /* */ comments are skipped.
  explicit LocatedJson(std::string_view text, bool comments = false);

  const JsonValue* Find(const std::string& pointer) const;
  const JsonValue& Root() const { return values_.at(""); }

  // The pointer of a key of an object, or an element of an array.
  static std::string Child(const std::string& pointer, std::string_view key);
  static std::string Child(const std::string& pointer, std::size_t index);

 private:
  std::map<std::string, JsonValue> values_;
};

// Line of byte `offset` of `text`, counting from 1.
int LineOfOffset(std::string_view text, std::size_t offset);

}  // namespace sched
