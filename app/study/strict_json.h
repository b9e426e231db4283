#pragma once
// The JSON of the study's files (study files, results headers and run
// lines) read as strictly as instance files: a key twice in one object,
// nesting deeper than kMaxJsonDepth and a number beyond every number type
// are refused with the line, and every value keeps its line, so that a
// reader that refuses a value can name where it stands. The text is read
// once by LocatedJson (linear time) and then built into nlohmann's tree.

#include "app/located_json.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sched {

class StrictJson {
 public:
  // Throws JsonSyntaxError. With `comments`, // and /* */ comments are skipped.
  explicit StrictJson(std::string_view text, bool comments = false);
  StrictJson(const StrictJson&) = delete;
  StrictJson& operator=(const StrictJson&) = delete;

  const nlohmann::ordered_json& Root() const { return root_; }

  // The line of a value of Root()'s tree; 0 for a value that is not in it.
  int LineOf(const nlohmann::ordered_json& value) const;

  // The text's values, with their numbers as written, and the one a value
  // of Root()'s tree was built from (nullptr for a value not in it).
  const LocatedJson& Located() const { return located_; }
  const JsonValue* TextValueOf(const nlohmann::ordered_json& value) const;

 private:
  LocatedJson located_;
  nlohmann::ordered_json root_;
  std::unordered_map<const nlohmann::ordered_json*, const JsonValue*> sources_;
};

// Keys in one object of a line: the objects of a results file have at most
// about twenty.
inline constexpr std::size_t kMaxLineObjectKeys = 64;

// One line of JSON (a results header, a run line) by the same rules, without
// lines to keep: no key twice in an object, nesting at most kMaxJsonDepth,
// at most kMaxJsonValues values, at most kMaxLineObjectKeys keys in an
// object, no number beyond every number type. Throws JsonSyntaxError.
nlohmann::ordered_json ParseStrictLine(std::string_view line);

}  // namespace sched
