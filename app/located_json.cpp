#include "app/located_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace sched {

int LineOfOffset(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

namespace {

// A character iterator that tells how far the parser has read: every step
// forward is noted in `*reached`, which the event handler below reads.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* at, const char** reached) : at_(at), reached_(reached) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    if (reached_ != nullptr && at_ > *reached_) *reached_ = at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_ = nullptr;
  const char** reached_ = nullptr;
};

std::string EscapePointerToken(std::string_view key) {
  std::string token;
  for (const char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

using Json = nlohmann::json;

// Receives the parser's events and files each value under its pointer. A
// value's line is the line of the last character the parser had read when
// the value was complete: the value's last character, or the one character
// after a number, which is on the same line (a line's "\n" belongs to it).
class Recorder {
 public:
  Recorder(std::string_view text, const char** reached, std::map<std::string, JsonValue>& values)
      : text_(text), reached_(reached), values_(values) {}

  bool null() { return Add(JsonValue::Kind::kNull); }
  bool boolean(bool) { return Add(JsonValue::Kind::kBoolean); }
  bool number_integer(Json::number_integer_t value) {
    JsonValue& v = AddValue(JsonValue::Kind::kInteger);
    v.integer = value;
    v.text = std::to_string(value);
    return Done();
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    JsonValue& v = AddValue(JsonValue::Kind::kInteger);
    if (value <= static_cast<Json::number_unsigned_t>(INT64_MAX)) v.integer = static_cast<std::int64_t>(value);
    v.text = std::to_string(value);
    return Done();
  }
  // The parser hands over the number's text with the C library's decimal
  // point in place of the '.' it read (a comma under a Polish locale); put
  // the '.' back, so that the text is the one in the file.
  bool number_float(Json::number_float_t, const std::string& text) {
    std::string& written = AddValue(JsonValue::Kind::kReal).text;
    written = text;
    for (char& c : written) {
      if ((c < '0' || c > '9') && c != '-' && c != '+' && c != 'e' && c != 'E') c = '.';
    }
    return Done();
  }
  bool string(std::string& value) {
    AddValue(JsonValue::Kind::kString).text = value;
    return Done();
  }
  bool binary(Json::binary_t&) { return Add(JsonValue::Kind::kNull); }

  bool start_object(std::size_t) {
    AddValue(JsonValue::Kind::kObject);
    stack_.push_back({Pointer(), false, 0, ""});
    return true;
  }
  bool key(std::string& key) {
    Frame& frame = stack_.back();
    JsonValue& object = values_[frame.pointer];
    if (std::find(object.keys.begin(), object.keys.end(), key) != object.keys.end()) {
      throw JsonSyntaxError(CurrentLine(), "the key \"" + key + "\" appears twice in one object");
    }
    object.keys.push_back(key);
    frame.key = key;
    return true;
  }
  bool end_object() {
    stack_.pop_back();
    return Done();
  }
  bool start_array(std::size_t) {
    AddValue(JsonValue::Kind::kArray);
    stack_.push_back({Pointer(), true, 0, ""});
    return true;
  }
  bool end_array() {
    values_[stack_.back().pointer].size = stack_.back().index;
    stack_.pop_back();
    return Done();
  }

  bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& error) {
    const int line = LineOfOffset(text_, position == 0 ? 0 : position - 1);
    if (error.id == 406) throw JsonSyntaxError(line, "the number " + lastToken + " is too large for any number type");
    // nlohmann's text: "[json.exception.parse_error.101] parse error at line L, column C: <what>".
    std::string what = error.what();
    const std::size_t colon = what.find(": ", what.find("column"));
    if (colon != std::string::npos) what = what.substr(colon + 2);
    throw JsonSyntaxError(line, "not valid JSON: " + what);
  }

 private:
  struct Frame {
    std::string pointer;
    bool array;
    std::size_t index;
    std::string key;
  };

  std::string Pointer() const {
    if (stack_.empty()) return "";
    const Frame& frame = stack_.back();
    return frame.array ? LocatedJson::Child(frame.pointer, frame.index) : LocatedJson::Child(frame.pointer, frame.key);
  }

  int CurrentLine() const {
    const std::size_t read = static_cast<std::size_t>(*reached_ - text_.data());
    return LineOfOffset(text_, read == 0 ? 0 : read - 1);
  }

  JsonValue& AddValue(JsonValue::Kind kind) {
    const std::string pointer = Pointer();
    JsonValue& value = values_[pointer];
    value.pointer = pointer;
    value.kind = kind;
    value.line = CurrentLine();
    return value;
  }
  bool Add(JsonValue::Kind kind) {
    AddValue(kind);
    return Done();
  }
  // A value is complete: the next one in its array gets the next index.
  bool Done() {
    if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
    return true;
  }

  std::string_view text_;
  const char** reached_;
  std::map<std::string, JsonValue>& values_;
  std::vector<Frame> stack_;
};

}  // namespace

std::string LocatedJson::Child(const std::string& pointer, std::string_view key) {
  return pointer + "/" + EscapePointerToken(key);
}

std::string LocatedJson::Child(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

LocatedJson::LocatedJson(std::string_view text, bool comments) {
  const char* reached = text.data();
  Recorder recorder(text, &reached, values_);
  Json::sax_parse(CountingIterator(text.data(), &reached), CountingIterator(text.data() + text.size(), nullptr),
                  &recorder, nlohmann::json::input_format_t::json, true, comments);
}

const JsonValue* LocatedJson::Find(const std::string& pointer) const {
  const auto found = values_.find(pointer);
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace sched
