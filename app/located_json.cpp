#include "app/located_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace sched {

int LineOfOffset(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string JsonQuoted(std::string_view text) {
  constexpr std::size_t kMaxQuoted = 100;
  const bool cut = text.size() > kMaxQuoted;
  if (cut) text = text.substr(0, kMaxQuoted);
  std::string quoted = nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return cut ? quoted + "..." : quoted;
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

// The line of an offset, for offsets that mostly grow: it counts on from the
// last offset asked for, so the lines of a whole text cost one pass.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int LineOf(std::size_t offset) {
    offset = std::min(offset, text_.size());
    if (offset < offset_) {
      offset_ = 0;
      line_ = 1;
    }
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(offset_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    offset_ = offset;
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t offset_ = 0;  // line_ is the line of this offset
  int line_ = 1;
};

// A message of nlohmann's, cut to a length fit for one line of an error.
std::string Shortened(std::string text) {
  constexpr std::size_t kMaxMessage = 200;
  if (text.size() > kMaxMessage) {
    text.resize(kMaxMessage);
    // Do not end inside a UTF-8 sequence.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
    text += "...";
  }
  return text;
}

using Json = nlohmann::json;

// Receives the parser's events and files each value in the table. A value's
// line is the line of the last character the parser had read when the value
// began to be recorded: for a scalar its last character, or the one character
// after a number, which is on the same line (a line's "\n" belongs to it); for
// an object or a list its opening bracket.
class Recorder {
 public:
  Recorder(std::string_view text, const char** reached, std::deque<JsonValue>& values,
           std::vector<JsonMember>& members, std::vector<std::size_t>& elements)
      : text_(text), reached_(reached), lines_(text), values_(values), members_(members), elements_(elements) {}

  bool null() { return Add(JsonValue::Kind::kNull); }
  bool boolean(bool value) {
    AddValue(JsonValue::Kind::kBoolean).text = value ? "true" : "false";
    return true;
  }
  bool number_integer(Json::number_integer_t value) {
    JsonValue& v = AddValue(JsonValue::Kind::kInteger);
    v.integer = value;
    v.text = std::to_string(value);
    return true;
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    JsonValue& v = AddValue(JsonValue::Kind::kInteger);
    if (value <= static_cast<Json::number_unsigned_t>(INT64_MAX)) v.integer = static_cast<std::int64_t>(value);
    v.text = std::to_string(value);
    return true;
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
    return true;
  }
  bool string(std::string& value) {
    AddValue(JsonValue::Kind::kString).text = std::move(value);
    return true;
  }
  bool binary(Json::binary_t&) { return Add(JsonValue::Kind::kNull); }

  bool start_object(std::size_t) { return Open(JsonValue::Kind::kObject); }
  bool key(std::string& key) {
    stack_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonValue::Kind::kArray); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& error) {
    const int line = lines_.LineOf(position == 0 ? 0 : position - 1);
    if (error.id == 406) {
      throw JsonSyntaxError(line, {.kind = ContentRefusal::Kind::numberTooLarge, .value = Shortened(lastToken)});
    }
    // nlohmann's text: "[json.exception.parse_error.101] parse error at line L, column C: <what>".
    std::string what = error.what();
    const std::size_t colon = what.find(": ", what.find("column"));
    if (colon != std::string::npos) what = what.substr(colon + 2);
    what = Shortened(what);
    throw JsonSyntaxError(line, {.kind = ContentRefusal::Kind::invalidJson, .extra = {what, what}});
  }

 private:
  struct Frame {
    std::size_t value;                  // the object's or array's index
    std::vector<JsonMember> members;    // an object's members so far
    std::vector<std::size_t> elements;  // an array's elements so far
    std::string key;                    // the key of the member to come
  };

  // Refuses a key that appears twice among an object's members, naming the
  // line of its second appearance. Sorting the members' places (n log n, no
  // allocation per key) costs less than a hash set of copies of the keys.
  void CheckDistinctKeys(const std::vector<JsonMember>& members) const {
    if (members.size() < 2) return;
    std::vector<std::uint32_t> order(members.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&members](std::uint32_t a, std::uint32_t b) { return members[a].key < members[b].key; });
    for (std::size_t i = 1; i < order.size(); ++i) {
      const JsonMember& second = members[order[i]];  // stable: the later of two equal keys
      if (second.key == members[order[i - 1]].key) {
        throw JsonSyntaxError(values_[second.value].line,
                              {.kind = ContentRefusal::Kind::keyTwice, .value = second.key});
      }
    }
  }

  int CurrentLine() {
    const std::size_t read = static_cast<std::size_t>(*reached_ - text_.data());
    return lines_.LineOf(read == 0 ? 0 : read - 1);
  }

  // A new value, filed as the next member or element of the open object or array.
  JsonValue& AddValue(JsonValue::Kind kind) {
    const std::size_t index = values_.size();
    if (index == kMaxJsonValues) {
      throw JsonSyntaxError(CurrentLine(), {.kind = ContentRefusal::Kind::tooManyValues, .high = kMaxJsonValues});
    }
    JsonValue& value = values_.emplace_back();
    value.kind = kind;
    value.line = CurrentLine();
    if (!stack_.empty()) {
      Frame& frame = stack_.back();
      if (values_[frame.value].kind == JsonValue::Kind::kArray) {
        frame.elements.push_back(index);
      } else {
        frame.members.push_back({std::move(frame.key), index});
      }
    }
    return value;
  }
  bool Add(JsonValue::Kind kind) {
    AddValue(kind);
    return true;
  }

  bool Open(JsonValue::Kind kind) {
    if (stack_.size() >= kMaxJsonDepth) {
      throw JsonSyntaxError(CurrentLine(), {.kind = ContentRefusal::Kind::nestedTooDeep, .high = kMaxJsonDepth});
    }
    AddValue(kind);
    stack_.push_back({values_.size() - 1, {}, {}, {}});
    return true;
  }
  // The object or array is complete: its members or elements go to the table.
  bool Close() {
    Frame& frame = stack_.back();
    JsonValue& value = values_[frame.value];
    if (value.kind == JsonValue::Kind::kArray) {
      value.first = elements_.size();
      value.size = frame.elements.size();
      elements_.insert(elements_.end(), frame.elements.begin(), frame.elements.end());
    } else {
      CheckDistinctKeys(frame.members);
      value.first = members_.size();
      value.size = frame.members.size();
      std::move(frame.members.begin(), frame.members.end(), std::back_inserter(members_));
    }
    stack_.pop_back();
    return true;
  }

  std::string_view text_;
  const char** reached_;
  LineCounter lines_;
  std::deque<JsonValue>& values_;
  std::vector<JsonMember>& members_;
  std::vector<std::size_t>& elements_;
  std::vector<Frame> stack_;
};

}  // namespace

LocatedJson::LocatedJson(std::string_view text, bool comments) {
  const char* reached = text.data();
  Recorder recorder(text, &reached, values_, members_, elements_);
  Json::sax_parse(CountingIterator(text.data(), &reached), CountingIterator(text.data() + text.size(), nullptr),
                  &recorder, nlohmann::json::input_format_t::json, true, comments);
}

std::span<const JsonMember> LocatedJson::Members(const JsonValue& object) const {
  if (object.kind != JsonValue::Kind::kObject) return {};
  return std::span<const JsonMember>(members_).subspan(object.first, object.size);
}

const JsonValue* LocatedJson::Member(const JsonValue& object, std::string_view key) const {
  for (const JsonMember& member : Members(object)) {
    if (member.key == key) return &values_[member.value];
  }
  return nullptr;
}

const JsonValue& LocatedJson::Element(const JsonValue& array, std::size_t index) const {
  return values_[elements_.at(array.first + index)];
}

}  // namespace sched
