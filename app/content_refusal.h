#pragma once
// What a reader refuses in the content of a file, as data: the kind of fault,
// what it concerns and the values involved. Each kind has one English
// wording here, the one the errors' messages and the command line show; the
// windows word the same data in their language (ui/toolkit/refusal_text.h)
// with the same filler, from a template and the pieces of their language.
//
//   English: job 2: rate "b" abc is no number
//   Polish:  zadanie 2: współczynnik b abc nie jest liczbą

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

// A kind of JSON value, named in a refusal: the one a key needs and the one
// it holds.
enum class ValueType : std::uint8_t { null, boolean, number, wholeNumber, text, object, list };

// What a refusal concerns, as data; each language names it ("job 2: rate
// \"b\"", "zadanie 2: współczynnik b").
struct RefusalSubject {
  enum class Kind : std::uint8_t {
    none,
    key,            // `key`, as written: with or without quotes
    job,            // job `job` (from 1) of an instance
    jobBaseTime,    // its base time "a"
    jobRate,        // its rate "b"
    jobReleaseTime, // its release time "r"
    baseTime,       // a base time of a table's line
    rate,           // a rate of a table's line
    instanceFile,   // the whole of an instance file
    studyInstance,  // an instance written out in a study
  };
  Kind kind = Kind::none;
  std::string key = {};
  int job = 0;
};

// A key of a file, or a path of keys, as it is written.
RefusalSubject KeySubject(std::string_view key);
// Job `job` (from 1) of an instance, and its base time, rate or release time
// when `field` is 'a', 'b' or 'r'.
RefusalSubject JobSubject(int job, char field = 0);

// Words of another source that a refusal quotes in each language: the
// parser's words (the same in both), a broken rule of the settings.
struct QuotedWords {
  std::string english;
  std::string polish;
};

struct ContentRefusal {
  enum class Kind : std::uint8_t {
    // A value
    notANumber,         // value: a table cell that is no number
    notAFloat,          // value: a JSON number that is no float
    beyondFloat,        // value: beyond the 32-bit float range
    wrongType,          // expected, found
    notWhole,           // value: a JSON number with a fraction, where a whole number belongs
    beyondInt32,        // value: a whole number beyond 32 bits
    outsideRange,       // value, low..high (instance files)
    notAboveZero,       // subject must be greater than 0
    // Keys
    missingKey,         // value: the key; subject: the object
    unknownField,       // value: the key; subject: the object; known: the known keys
    // Jobs
    fewerJobsListed,    // low: jobCount, high: jobs listed
    moreJobsListed,     // low: jobs listed, high: the most
    tableFields,        // low: fields of the header, high: fields of the line
    tableTwoNumbers,    // high: fields of the line
    tableTooManyJobs,   // high: the most
    tableTooFewJobs,    // value: jobs, low..high
    belowZero,          // value: a value that must be 0 or more
    shorteningStartAboveEnd,  // d above D
    windowJobCount,     // value: the instance's jobs; low..high: what the window takes
    emptyInstanceFile,
    binaryData,         // value: "0x01"
    fileTooLarge,       // low: bytes, high: the most
    settingsRule,       // extra: the rule broken, in English; polish: in Polish
    // JSON syntax
    invalidJson,        // extra: the parser's words
    numberTooLarge,     // value: the number
    keyTwice,           // value: the key
    tooManyValues,      // high: the most
    nestedTooDeep,      // high: the most
    unreadableNumber,   // value: the number
    tooManyKeys,        // high: the most keys of one object
    // Study files
    notWholeValue,      // value is not a whole number
    outsideStudyRange,  // value lies outside low to high
    seedNotWhole,       // value is no whole number from 0 to 2^64 - 1
    unknownKey,         // value: the key
    notAnObject,
    jobCountsMissing,
    jobCountOutside,    // value, low..high
    emptyStudyFile,
    emptyValueList,
    tooManyValues32,    // more than high values
    gridTooLarge,       // high: the most configurations
    listTooLarge,       // low: configurations listed, high: the most
    tooManyInstances,   // low: instances, high: the most
    notAbove0,          // a study's value must be above 0
    mustBeText,
    mustBeBoolean,
    methodList,         // not a list of method names
    unknownMethod,      // value: the name
    needsGaOrHybrid,
    instancesMissing,
    instancesEmpty,
  };

  Kind kind = Kind::notANumber;
  std::string at = {};  // where in a study it stands ("instances[0].random"), as written; before the words, with ": "
  RefusalSubject subject = {};  // the value or the object refused
  std::string value = {};      // a value as written, a key, or a count
  std::int64_t low = 0;
  std::int64_t high = 0;
  ValueType expected = ValueType::null;
  ValueType found = ValueType::null;
  QuotedWords extra = {};       // words of another source: the parser's text, a broken rule
  std::vector<std::string> known = {};  // the keys known where an unknown one stands
};

// "job 2: rate \"b\" abc is no number", as the command line shows it: no
// capital, no full stop.
std::string EnglishText(const ContentRefusal& refusal);

// The pieces of one language that fill a wording's template.
enum class CountedNoun : std::uint8_t { jobs, fields };
struct RefusalLanguage {
  std::function<std::string(const RefusalSubject&)> subject;
  std::function<std::string(ValueType)> valueType;  // as {e} and {t} need it
  std::function<std::string(std::int64_t count, CountedNoun noun)> counted;  // "5 jobs"
  std::function<std::string(const std::string& value)> quoted;               // {q}
  std::function<std::string(const std::vector<std::string>& keys)> keys;     // the known keys
  std::function<std::string(const std::string& at)> place;                   // "instances[0]: "
  bool polishQuotes = false;  // {x} takes QuotedWords::polish
};

// The English template of a kind ("{s} \"{v}\" is no number") and the
// English pieces, as EnglishText uses them.
std::string_view EnglishTemplate(ContentRefusal::Kind kind);
const RefusalLanguage& EnglishLanguage();

// A template filled from the refusal: {s} the subject, {s:} the subject and
// ": " when there is one, {v} the value, {q} the value quoted, {lo} and {hi}
// the bounds, {e} and {t} the expected and found kinds of value, {x} the
// quoted words or the known keys, "{lo jobs}" / "{hi fields}" / "{v jobs}"
// a count with its noun; other braces ("{...}") stay. The place in a study
// comes first.
std::string FilledRefusal(std::string_view pattern, const ContentRefusal& refusal, const RefusalLanguage& language);

}  // namespace sched
