#pragma once
// A JSON text read into a table of its values, each with the line it stands
// on, so that a reader can name the line of a value it refuses. Numbers keep
// their text as written, so that a reader can round it once to the type it
// needs. nlohmann-json does the parsing; this only records where things are.
//
// Reading takes time in proportion to the text (n log n for the keys of one
// object): lines are counted in one pass, each object checks its keys for
// repeats by sorting them once, and a value stores no path, only its place in
// its parent. Nesting deeper than kMaxJsonDepth is refused, so a
// file of "[[[[..." fails at once, and so are more than kMaxJsonValues values.

#include "app/content_refusal.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

inline constexpr std::size_t kMaxJsonDepth = 64;
// Values in one text: more than a legitimate study file or results line
// holds (100 000 configurations of 6 values, 10 000 instances of 43, or
// 100 000 recorded generations of 5), so that no text takes long to read or
// more than a few hundred MB.
inline constexpr std::size_t kMaxJsonValues = 1000000;

struct JsonValue {
  enum class Kind { kNull, kBoolean, kInteger, kReal, kString, kObject, kArray };
  Kind kind = Kind::kNull;
  int line = 1;
  std::string text;                    // a number as written; a string's value; "true" or "false"
  std::optional<std::int64_t> integer;  // an integer number that fits 64 bits
  std::size_t size = 0;                 // an object's member count, an array's element count
  std::size_t first = 0;                // where its members or elements start in the table
};

// A member of an object: its key and the index of its value.
struct JsonMember {
  std::string key;
  std::size_t value;
};

// A syntax error: the line it is on and what is wrong.
class JsonSyntaxError : public std::runtime_error {
 public:
  JsonSyntaxError(int line, const ContentRefusal& refusal)
      : std::runtime_error(EnglishText(refusal)), line_(line), refusal_(refusal) {}
  int line() const { return line_; }
  const ContentRefusal& Refusal() const { return refusal_; }

 private:
  int line_;
  ContentRefusal refusal_;
};

class LocatedJson {
 public:
  // Throws JsonSyntaxError for text that is no JSON, for an object that has
  // one key twice, for nesting deeper than kMaxJsonDepth and for more than
  // kMaxJsonValues values. With
  // `comments`, // and /* */ comments are skipped.
  explicit LocatedJson(std::string_view text, bool comments = false);

  const JsonValue& Root() const { return values_.front(); }

  // An object's members in the order of the text.
  std::span<const JsonMember> Members(const JsonValue& object) const;
  // The value of a member.
  const JsonValue& Value(const JsonMember& member) const { return values_[member.value]; }
  // The member `key` of an object, or nullptr (a search through its members).
  const JsonValue* Member(const JsonValue& object, std::string_view key) const;
  // Element `index` of an array (index < size).
  const JsonValue& Element(const JsonValue& array, std::size_t index) const;

 private:
  std::deque<JsonValue> values_;       // in the order they begin in the text
  std::vector<JsonMember> members_;    // every object's members, one object after another
  std::vector<std::size_t> elements_;  // every array's elements, one array after another
};

// Line of byte `offset` of `text`, counting from 1.
int LineOfOffset(std::string_view text, std::size_t offset);

// A text as a JSON string, "..." with control characters, quotes and
// backslashes escaped and invalid UTF-8 replaced, fit to quote a key in a
// message: a text above 100 bytes is cut there and ends in "...".
std::string JsonQuoted(std::string_view text);

}  // namespace sched
