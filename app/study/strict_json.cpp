#include "app/study/strict_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace sched {

namespace {

using json = nlohmann::ordered_json;
using Kind = JsonValue::Kind;

// A number as nlohmann's own parser gives it: a whole number that is not
// negative as unsigned, a negative one as signed, anything else as a double.
json Number(const JsonValue& value) {
  if (value.kind == Kind::kInteger) {
    if (value.integer) {
      return *value.integer >= 0 ? json(static_cast<std::uint64_t>(*value.integer)) : json(*value.integer);
    }
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(value.text.data(), value.text.data() + value.text.size(), number);
    if (error == std::errc{} && end == value.text.data() + value.text.size()) return json(number);
  }
  double number = 0;
  const auto [end, error] = std::from_chars(value.text.data(), value.text.data() + value.text.size(), number);
  if (error == std::errc::result_out_of_range) {
    // Too small for a double (1e-400): nlohmann reads it as zero.
    return json(value.text.starts_with('-') ? -0.0 : 0.0);
  }
  if (error != std::errc{} || !std::isfinite(number)) {
    throw JsonSyntaxError(value.line, {.kind = ContentRefusal::Kind::unreadableNumber, .value = value.text});
  }
  return json(number);
}

json Build(const LocatedJson& located, const JsonValue& value) {
  switch (value.kind) {
    case Kind::kNull: return json(nullptr);
    case Kind::kBoolean: return json(value.text == "true");
    case Kind::kInteger:
    case Kind::kReal: return Number(value);
    case Kind::kString: return json(value.text);
    case Kind::kArray: {
      json array = json::array();
      for (std::size_t i = 0; i < value.size; ++i) array.push_back(Build(located, located.Element(value, i)));
      return array;
    }
    case Kind::kObject: {
      json object = json::object();
      // The keys are known to be distinct: appended without the search that
      // operator[] makes, so an object of many keys is built in linear time.
      auto& members = static_cast<json::object_t::Container&>(*object.get_ptr<json::object_t*>());
      members.reserve(value.size);
      for (const JsonMember& member : located.Members(value)) {
        members.emplace_back(member.key, Build(located, located.Value(member)));
      }
      return object;
    }
  }
  return json(nullptr);
}

// Files the text value of every value of `tree`, built from `value`.
void FileSources(const LocatedJson& located, const JsonValue& value, const json& tree,
                 std::unordered_map<const json*, const JsonValue*>& sources) {
  sources.emplace(&tree, &value);
  if (value.kind == Kind::kArray) {
    for (std::size_t i = 0; i < value.size; ++i) FileSources(located, located.Element(value, i), tree[i], sources);
  } else if (value.kind == Kind::kObject) {
    auto item = tree.begin();
    for (const JsonMember& member : located.Members(value)) {
      FileSources(located, located.Value(member), item.value(), sources);
      ++item;
    }
  }
}

}  // namespace

StrictJson::StrictJson(std::string_view text, bool comments) : located_(text, comments) {
  root_ = Build(located_, located_.Root());
  FileSources(located_, located_.Root(), root_, sources_);
}

const JsonValue* StrictJson::TextValueOf(const json& value) const {
  const auto found = sources_.find(&value);
  return found == sources_.end() ? nullptr : found->second;
}

nlohmann::ordered_json ParseStrictLine(std::string_view line) {
  // The keys of every open object, innermost last.
  std::vector<std::unordered_set<std::string>> keys;
  std::size_t values = 0;
  const auto check = [&keys, &values](int depth, json::parse_event_t event, json& parsed) {
    if ((event == json::parse_event_t::value || event == json::parse_event_t::object_start ||
         event == json::parse_event_t::array_start) &&
        ++values > kMaxJsonValues) {
      throw JsonSyntaxError(1, {.kind = ContentRefusal::Kind::tooManyValues, .high = kMaxJsonValues});
    }
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        if (static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
          throw JsonSyntaxError(1, {.kind = ContentRefusal::Kind::nestedTooDeep, .high = kMaxJsonDepth});
        }
        if (event == json::parse_event_t::object_start) keys.emplace_back();
        break;
      case json::parse_event_t::key:
        // nlohmann's ordered objects search their keys on every insertion:
        // a bound on the keys keeps a line of many keys from quadratic time.
        if (keys.back().size() == kMaxLineObjectKeys) {
          throw JsonSyntaxError(1, {.kind = ContentRefusal::Kind::tooManyKeys, .high = kMaxLineObjectKeys});
        }
        if (!keys.back().insert(parsed.get<std::string>()).second) {
          throw JsonSyntaxError(1, {.kind = ContentRefusal::Kind::keyTwice, .value = parsed.get<std::string>()});
        }
        break;
      case json::parse_event_t::object_end: keys.pop_back(); break;
      default: break;
    }
    return true;
  };
  try {
    return json::parse(line, check);
  } catch (const json::exception& error) {
    // "[json.exception.parse_error.101] parse error at ...: what" without its tag.
    std::string what = error.what();
    if (const auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
      what.erase(0, end + 2);
    }
    if (what.size() > 200) what = what.substr(0, 200) + "...";
    throw JsonSyntaxError(1, {.kind = ContentRefusal::Kind::invalidJson, .extra = {what, what}});
  }
}

int StrictJson::LineOf(const json& value) const {
  const JsonValue* source = TextValueOf(value);
  return source == nullptr ? 0 : source->line;
}

}  // namespace sched
