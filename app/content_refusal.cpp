/*
 * Builds the English wording of content refusals and fills any language's template from a
 * ContentRefusal. kTemplates holds one English pattern per Kind, stored in enum order so a kind's
 * value indexes it, and a compile-time check enforces this. The English pieces are gathered once
 * into a RefusalLanguage: subject names, value type names, counted nouns, quoting, key lists and
 * the place prefix. FilledRefusal walks a pattern, copying its text and replacing each brace
 * placeholder from the refusal through the language's functions. EnglishText joins the English
 * template with the English pieces.
 */
#include "app/content_refusal.h"

#include "app/located_json.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace sched {

namespace {

using Kind = ContentRefusal::Kind;

// One kind's English template (FilledRefusal tells the placeholders).
struct Template {
  Kind kind;
  std::string_view english;
};

// The entry at index i must have kind i. A new Kind needs its template at the same position, or
// the static_assert below fails.
constexpr std::array kTemplates{
    Template{Kind::notANumber, "{s} \"{v}\" is no number"},
    Template{Kind::notAFloat, "{s} {v} is no number"},
    Template{Kind::beyondFloat, "{s} {v} lies beyond the range of a 32-bit float"},
    Template{Kind::wrongType, "{s} must be {e}, not {t}"},
    Template{Kind::notWhole, "{s} must be a whole number, not {v}"},
    Template{Kind::beyondInt32, "{s} {v} lies beyond the 32-bit range -2147483648..2147483647"},
    Template{Kind::outsideRange, "{s} {v} lies outside {lo}..{hi}"},
    Template{Kind::notAboveZero, "{s} must be greater than 0"},
    Template{Kind::missingKey, "the field \"{v}\" is missing from {s}"},
    Template{Kind::unknownField, "unknown field {q} in {s} (known: {x})"},
    Template{Kind::fewerJobsListed, "\"jobCount\" is {lo} but \"jobs\" lists only {hi} jobs"},
    Template{Kind::moreJobsListed, "\"jobs\" lists {lo} jobs, more than {hi}"},
    Template{Kind::tableFields, "a line of the table holds as many fields as its header ({lo fields}); this one holds {hi}"},
    Template{Kind::tableTwoNumbers, "a line of the table holds two numbers, a base time and a rate (\"a b\"); this one holds {hi fields}"},
    Template{Kind::tableTooManyJobs, "more than {hi} jobs"},
    Template{Kind::tableTooFewJobs, "the table lists {v jobs}; an instance has {lo} to {hi}"},
    Template{Kind::belowZero, "{s} {v} must not be negative"},
    Template{Kind::shorteningStartAboveEnd, "\"shorteningStart\" must not lie above \"shorteningEnd\""},
    Template{Kind::windowJobCount, "the window takes {lo} to {hi} jobs; this instance has {v} (shortsched-cli takes it)"},
    Template{Kind::emptyInstanceFile, "the file is empty: no jobs"},
    Template{Kind::binaryData, "binary data (byte {v}), not an instance file"},
    Template{Kind::fileTooLarge, "the file has {lo} bytes, more than the {hi} an instance file may have"},
    Template{Kind::settingsRule, "{s}: {x}"},
    Template{Kind::invalidJson, "not valid JSON: {x}"},
    Template{Kind::numberTooLarge, "the number {v} is too large for any number type"},
    Template{Kind::keyTwice, "the key {q} appears twice in one object"},
    Template{Kind::tooManyValues, "more than {hi} values"},
    Template{Kind::nestedTooDeep, "nesting deeper than {hi} levels"},
    Template{Kind::unreadableNumber, "the number {v} cannot be read as a number"},
    Template{Kind::tooManyKeys, "an object with more than {hi} keys"},
    Template{Kind::notWholeValue, "{v} is not a whole number"},
    Template{Kind::outsideStudyRange, "{v} lies outside {lo} to {hi}"},
    Template{Kind::seedNotWhole, "{v} is not a whole number from 0 to 2^64 - 1"},
    Template{Kind::unknownKey, "unknown key {q}"},
    Template{Kind::notAnObject, "must be a JSON object"},
    Template{Kind::jobCountsMissing, "\"jobCounts\" is missing"},
    Template{Kind::jobCountOutside, "{v} lies outside {lo} to {hi}"},
    Template{Kind::emptyStudyFile, "the file is empty"},
    Template{Kind::emptyValueList, "the list of values is empty"},
    Template{Kind::tooManyValues32, "more than {hi} values"},
    Template{Kind::gridTooLarge, "configurations: the grid has more than {hi} configurations"},
    Template{Kind::listTooLarge, "configurations: the list has {lo} configurations, more than {hi}"},
    Template{Kind::tooManyInstances, "the study would have {lo} instances, more than {hi}"},
    Template{Kind::notAbove0, "must be above 0"},
    Template{Kind::mustBeText, "must be a text"},
    Template{Kind::mustBeBoolean, "must be true or false"},
    Template{Kind::methodList, "must be a list of method names"},
    Template{Kind::unknownMethod, "unknown method {v} (known: ga, hybrid, heuristic, optimum)"},
    Template{Kind::needsGaOrHybrid, "needs \"ga\" or \"hybrid\""},
    Template{Kind::instancesMissing, "missing"},
    Template{Kind::instancesEmpty, "must be a list with an entry"},
};

// This is true only when each entry's kind equals its index and instancesEmpty is the last entry,
// so there is exactly one template per kind.
constexpr bool CoversEveryKind() {
  for (std::size_t i = 0; i < kTemplates.size(); ++i) {
    if (static_cast<std::size_t>(kTemplates[i].kind) != i) return false;
  }
  return kTemplates.size() == static_cast<std::size_t>(Kind::instancesEmpty) + 1;
}
static_assert(CoversEveryKind(), "one template per kind, in the order of the kinds");

// Indexed by ValueType's value, in the order null, boolean, number, wholeNumber, text, object,
// list.
constexpr std::array<std::string_view, 7> kTypeNames{
    "null", "true or false", "a number", "a whole number", "a text", "an object {...}", "a list [...]"};

std::string Number(std::int64_t n) { return std::to_string(n); }

std::string EnglishSubject(const RefusalSubject& subject) {
  using SubjectKind = RefusalSubject::Kind;
  // Jobs are numbered as given: JobSubject(2, 'b') reads "job 2: rate "b"".
  const std::string job = "job " + std::to_string(subject.job);
  switch (subject.kind) {
    case SubjectKind::none: return "";
    case SubjectKind::key: return subject.key;
    case SubjectKind::job: return job;
    case SubjectKind::jobBaseTime: return job + ": base time \"a\"";
    case SubjectKind::jobRate: return job + ": rate \"b\"";
    case SubjectKind::jobReleaseTime: return job + ": release time \"r\"";
    case SubjectKind::baseTime: return "base time";
    case SubjectKind::rate: return "rate";
    case SubjectKind::instanceFile: return "an instance file";
    case SubjectKind::studyInstance: return "the instance";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

RefusalLanguage MakeEnglish() {
  RefusalLanguage english;
  english.subject = EnglishSubject;
  english.valueType = [](ValueType type) { return std::string(kTypeNames[static_cast<std::size_t>(type)]); };
  english.counted = [](std::int64_t n, CountedNoun noun) {
    const bool jobs = noun == CountedNoun::jobs;
    // Only a count of exactly 1 takes the singular: 1 gives "1 job", while 0 gives "0 jobs" and 5
    // gives "5 fields".
    return Number(n) + " " + std::string(n == 1 ? (jobs ? "job" : "field") : (jobs ? "jobs" : "fields"));
  };
  english.quoted = [](const std::string& value) { return JsonQuoted(value); };
  english.keys = [](const std::vector<std::string>& keys) {
    std::string text;
    // Each key gets quotes, and every key but the first a leading ", "; keys a and b give "a", "b"
    // with their quotes.
    for (const std::string& key : keys) text += (text.empty() ? "\"" : ", \"") + key + "\"";
    return text;
  };
  // An empty place adds nothing; "instances[0]" becomes "instances[0]: " before the words.
  english.place = [](const std::string& at) { return at.empty() ? std::string() : at + ": "; };
  return english;
}

}  // namespace

RefusalSubject KeySubject(std::string_view key) {
  return {.kind = RefusalSubject::Kind::key, .key = std::string(key)};
}

RefusalSubject JobSubject(int job, char field) {
  using SubjectKind = RefusalSubject::Kind;
  // Any other field character, the default 0 included, names the job alone.
  const SubjectKind kind = field == 'a'   ? SubjectKind::jobBaseTime
                           : field == 'b' ? SubjectKind::jobRate
                           : field == 'r' ? SubjectKind::jobReleaseTime
                                          : SubjectKind::job;
  return {.kind = kind, .job = job};
}

// Indexes by the kind's value, relying on the order the static_assert checks.
std::string_view EnglishTemplate(Kind kind) { return kTemplates[static_cast<std::size_t>(kind)].english; }

const RefusalLanguage& EnglishLanguage() {
  // Built on the first call and shared by every later call.
  static const RefusalLanguage english = MakeEnglish();
  return english;
}

// For example, outsideRange with subject key "popSize", value "0", low 2, high 500 and no place
// gives "popSize 0 lies outside 2..500".
std::string FilledRefusal(std::string_view pattern, const ContentRefusal& r, const RefusalLanguage& language) {
  const std::string subject = language.subject(r.subject);
  std::string text = language.place(r.at);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t open = pattern.find('{', i);
    // With no '{' left, or a '{' with no later '}', the rest of the pattern is copied unchanged
    // and filling ends.
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      text += pattern.substr(i);
      break;
    }
    text += pattern.substr(i, open - i);
    // name is the text between the braces; i moves past the '}' before the name is handled.
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    i = close + 1;
    const std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos) {  // "{lo jobs}"
      // The word before the blank picks the count: "lo" takes low and any other word takes high.
      // For "v", a number parsed from the start of value replaces it, so value "3" with "{v jobs}"
      // gives "3 jobs". The noun is jobs only when the word after the blank is "jobs", fields
      // otherwise.
      const std::string_view of = name.substr(0, blank);
      std::int64_t count = of == "lo" ? r.low : r.high;
      if (of == "v") std::from_chars(r.value.data(), r.value.data() + r.value.size(), count);
      text += language.counted(count, name.substr(blank + 1) == "jobs" ? CountedNoun::jobs : CountedNoun::fields);
    } else if (name == "s") {
      text += subject;
    } else if (name == "s:") {
      // The subject and ": " are added only when the subject is not empty, so a refusal without a
      // subject gets no stray colon.
      if (!subject.empty()) text += subject + ": ";
    } else if (name == "v") {
      text += r.value;
    } else if (name == "q") {
      text += language.quoted(r.value);
    } else if (name == "lo") {
      text += Number(r.low);
    } else if (name == "hi") {
      text += Number(r.high);
    } else if (name == "e") {
      text += language.valueType(r.expected);
    } else if (name == "t") {
      text += language.valueType(r.found);
    } else if (name == "x") {
      // unknownField lists the known keys; every other kind takes the quoted words, in Polish when
      // the language sets polishQuotes.
      text += r.kind == Kind::unknownField ? language.keys(r.known)
                                           : (language.polishQuotes ? r.extra.polish : r.extra.english);
    } else {  // braces of the text itself, as in "{...}"
      text += pattern.substr(open, close + 1 - open);
    }
  }
  return text;
}

std::string EnglishText(const ContentRefusal& refusal) {
  return FilledRefusal(EnglishTemplate(refusal.kind), refusal, EnglishLanguage());
}

}  // namespace sched
