#pragma once
// What a reader refuses in the content of a file, as data: the kind of fault,
// what it concerns and the values involved. Each kind has one English
// wording, the one the errors' messages and the command line show, and one
// Polish wording for the windows; both come from one table of templates in
// content_refusal.cpp, a row per kind.
//
//   English: job 2: rate "b" abc is no number
//   Polish:  zadanie 2: współczynnik b abc nie jest liczbą

#include <cstdint>
#include <string>

namespace sched {

// A kind of JSON value, named in a refusal: the one a key needs and the one
// it holds.
enum class ValueType : std::uint8_t { null, boolean, number, wholeNumber, text, object, list };

// What a refusal concerns, named in both languages: "job 2: rate \"b\"" and
// "zadanie 2: współczynnik b".
struct RefusalSubject {
  std::string english;
  std::string polish;
};

// A key of a file, or a path of keys, as it is written; a key the windows
// name otherwise ("jobCount": "liczba zadań") gets its Polish name, with or
// without the quotes around it.
RefusalSubject KeySubject(std::string_view key);
// Job `job` (from 1) of an instance, and its base time or rate when `field`
// is 'a' or 'b': "job 2: rate \"b\"", "zadanie 2: współczynnik b".
RefusalSubject JobSubject(int job, char field = 0);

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
    unknownField,       // value: the key; subject: the object; extra: the known keys
    // Jobs
    fewerJobsListed,    // low: jobCount, high: jobs listed
    moreJobsListed,     // low: jobs listed, high: the most
    tableFields,        // low: fields of the header, high: fields of the line
    tableTwoNumbers,    // high: fields of the line
    tableTooManyJobs,   // high: the most
    tableTooFewJobs,    // value: jobs, low..high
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
  RefusalSubject extra = {};   // words of another source: the known keys, the parser's text, a broken rule
};

// "job 2: rate \"b\" abc is no number", as the command line shows it: no
// capital, no full stop.
std::string EnglishText(const ContentRefusal& refusal);
// "zadanie 2: współczynnik b abc nie jest liczbą", in the same form.
std::string PolishText(const ContentRefusal& refusal);

}  // namespace sched
