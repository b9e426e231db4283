#include "app/content_refusal.h"

#include "app/located_json.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace sched {

namespace {

using Kind = ContentRefusal::Kind;

// One kind's two wordings. In a template, {s} is the subject, {v} the value,
// {q} the value quoted, {lo} and {hi} the bounds, {e} and {t} the expected and
// found kinds of value, {x} the words of another source; {s:} is the subject and ": " when there is a subject. "{lo jobs}"
// counts with the noun ("1 job", "5 zadań"); {v jobs} counts the value.
struct Wording {
  Kind kind;
  std::string_view english;
  std::string_view polish;
};

constexpr std::array kWordings{
    Wording{Kind::notANumber, "{s} \"{v}\" is no number", "{s} „{v}” nie jest liczbą"},
    Wording{Kind::notAFloat, "{s} {v} is no number", "{s} {v} nie jest liczbą"},
    Wording{Kind::beyondFloat, "{s} {v} lies beyond the range of a 32-bit float",
            "{s} {v} wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej"},
    Wording{Kind::wrongType, "{s} must be {e}, not {t}", "{s} musi być {e}, a nie {t}"},
    Wording{Kind::notWhole, "{s} must be a whole number, not {v}", "{s} musi być liczbą całkowitą, a nie {v}"},
    Wording{Kind::beyondInt32, "{s} {v} lies beyond the 32-bit range -2147483648..2147483647",
            "{s} {v} wykracza poza zakres liczb 32-bitowych od −2147483648 do 2147483647"},
    Wording{Kind::outsideRange, "{s} {v} lies outside {lo}..{hi}", "{s} {v} poza zakresem {lo}–{hi}"},
    Wording{Kind::notAboveZero, "{s} must be greater than 0", "{s} musi być większy od 0"},
    Wording{Kind::missingKey, "the field \"{v}\" is missing from {s}", "{s:}brak klucza „{v}”"},
    Wording{Kind::unknownField, "unknown field {q} in {s} (known: {x})", "{s:}nieznany klucz „{v}” (znane: {x})"},
    Wording{Kind::fewerJobsListed, "\"jobCount\" is {lo} but \"jobs\" lists only {hi} jobs",
            "liczba zadań to {lo}, a lista „jobs” ma tylko {hi jobs}"},
    Wording{Kind::moreJobsListed, "\"jobs\" lists {lo} jobs, more than {hi}",
            "lista „jobs” ma {lo jobs}, więcej niż {hi}"},
    Wording{Kind::tableFields,
            "a line of the table holds as many fields as its header ({lo fields}); this one holds {hi}",
            "wiersz tabeli ma mieć tyle pól, co nagłówek ({lo fields}); ten ma {hi}"},
    Wording{Kind::tableTwoNumbers,
            "a line of the table holds two numbers, a base time and a rate (\"a b\"); this one holds {hi fields}",
            "wiersz tabeli ma mieć dwie liczby, czas bazowy a i współczynnik b („a b”); ten ma {hi fields}"},
    Wording{Kind::tableTooManyJobs, "more than {hi} jobs", "więcej niż {hi} zadań"},
    Wording{Kind::tableTooFewJobs, "the table lists {v jobs}; an instance has {lo} to {hi}",
            "tabela ma {v jobs}; instancja ma od {lo} do {hi} zadań"},
    Wording{Kind::emptyInstanceFile, "the file is empty: no jobs", "plik jest pusty: brak zadań"},
    Wording{Kind::binaryData, "binary data (byte {v}), not an instance file",
            "dane binarne (bajt {v}), to nie jest plik instancji"},
    Wording{Kind::fileTooLarge, "the file has {lo} bytes, more than the {hi} an instance file may have",
            "plik ma {lo} bajtów, a plik instancji może mieć najwyżej {hi}"},
    Wording{Kind::settingsRule, "{s}: {x}", "{s}: {x}"},
    Wording{Kind::invalidJson, "not valid JSON: {x}", "niepoprawna składnia JSON ({x})"},
    Wording{Kind::numberTooLarge, "the number {v} is too large for any number type",
            "liczba {v} jest za duża dla każdego typu liczbowego"},
    Wording{Kind::keyTwice, "the key {q} appears twice in one object",
            "klucz „{v}” występuje dwa razy w jednym obiekcie"},
    Wording{Kind::tooManyValues, "more than {hi} values", "więcej niż {hi} wartości"},
    Wording{Kind::nestedTooDeep, "nesting deeper than {hi} levels", "zagnieżdżenie głębsze niż {hi} poziomów"},
    Wording{Kind::unreadableNumber, "the number {v} cannot be read as a number",
            "liczby {v} nie da się odczytać jako liczby"},
    Wording{Kind::tooManyKeys, "an object with more than {hi} keys", "obiekt ma więcej niż {hi} kluczy"},
    Wording{Kind::notWholeValue, "{v} is not a whole number", "{v} nie jest liczbą całkowitą"},
    Wording{Kind::outsideStudyRange, "{v} lies outside {lo} to {hi}", "{v} poza zakresem od {lo} do {hi}"},
    Wording{Kind::seedNotWhole, "{v} is not a whole number from 0 to 2^64 - 1",
            "ziarno {v} nie jest liczbą całkowitą od 0 do 2^64 − 1"},
    Wording{Kind::unknownKey, "unknown key {q}", "nieznany klucz „{v}”"},
    Wording{Kind::notAnObject, "must be a JSON object", "musi być obiektem JSON {...}"},
    Wording{Kind::jobCountsMissing, "\"jobCounts\" is missing", "brak klucza „jobCounts” (liczby zadań)"},
    Wording{Kind::jobCountOutside, "{v} lies outside {lo} to {hi}", "liczba zadań {v} poza zakresem {lo}–{hi}"},
    Wording{Kind::emptyStudyFile, "the file is empty", "plik jest pusty"},
    Wording{Kind::emptyValueList, "the list of values is empty", "lista wartości jest pusta"},
    Wording{Kind::tooManyValues32, "more than {hi} values", "więcej niż {hi} wartości"},
    Wording{Kind::gridTooLarge, "configurations: the grid has more than {hi} configurations",
            "configurations: siatka ma więcej niż {hi} konfiguracji"},
    Wording{Kind::listTooLarge, "configurations: the list has {lo} configurations, more than {hi}",
            "configurations: lista ma {lo} konfiguracji, więcej niż {hi}"},
    Wording{Kind::tooManyInstances, "the study would have {lo} instances, more than {hi}",
            "badanie miałoby {lo} instancji, więcej niż {hi}"},
    Wording{Kind::notAbove0, "must be above 0", "musi być większy od 0"},
    Wording{Kind::mustBeText, "must be a text", "musi być tekstem"},
    Wording{Kind::mustBeBoolean, "must be true or false", "musi mieć wartość true albo false"},
    Wording{Kind::methodList, "must be a list of method names", "musi być listą nazw metod"},
    Wording{Kind::unknownMethod, "unknown method {v} (known: ga, hybrid, heuristic, optimum)",
            "nieznana metoda {v} (znane: ga, hybrid, heuristic, optimum)"},
    Wording{Kind::needsGaOrHybrid, "needs \"ga\" or \"hybrid\"", "potrzebna jest metoda „ga” albo „hybrid”"},
    Wording{Kind::instancesMissing, "missing", "brak listy instancji"},
    Wording{Kind::instancesEmpty, "must be a list with an entry", "musi być listą z co najmniej jednym wpisem"},
};

constexpr bool CoversEveryKind() {
  for (std::size_t i = 0; i < kWordings.size(); ++i) {
    if (static_cast<std::size_t>(kWordings[i].kind) != i) return false;
  }
  return kWordings.size() == static_cast<std::size_t>(Kind::instancesEmpty) + 1;
}
static_assert(CoversEveryKind(), "one wording per kind, in the order of the kinds");

struct TypeName {
  std::string_view english;
  std::string_view polish;  // after "musi być" / "a nie": the instrumental case
};

constexpr std::array<TypeName, 7> kTypeNames{{
    {"null", "null"},
    {"true or false", "wartością logiczną"},
    {"a number", "liczbą"},
    {"a whole number", "liczbą całkowitą"},
    {"a text", "tekstem"},
    {"an object {...}", "obiektem {...}"},
    {"a list [...]", "listą [...]"},
}};

// The keys the windows name in their own words.
struct KeyName {
  std::string_view key;
  std::string_view polish;
};

constexpr std::array<KeyName, 11> kKeyNames{{
    {"jobCount", "liczba zadań"},
    {"jobs", "lista zadań „jobs”"},
    {"populationSize", "populacja"},
    {"generationCount", "pokolenia"},
    {"parentPoolSize", "pula rodzicielska"},
    {"mutationPerMille", "mutacja"},
    {"baseTimeRange", "zakres losowania a"},
    {"rateRange", "zakres losowania b"},
    {"ga", "ustawienia algorytmu „ga”"},
    {"ranges", "zakresy losowania „ranges”"},
    {"seed", "ziarno"},
}};

std::string Number(std::int64_t n) { return std::to_string(n); }

// "1 job", "5 jobs"; "1 zadanie", "2 zadania", "5 zadań".
std::string Counted(std::int64_t n, std::string_view noun, bool polish) {
  const bool jobs = noun == "jobs";
  if (!polish) return Number(n) + " " + std::string(n == 1 ? (jobs ? "job" : "field") : (jobs ? "jobs" : "fields"));
  const std::int64_t ones = n % 10, tens = n % 100;
  const int form = n == 1 ? 0 : (ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14)) ? 1 : 2;
  static constexpr std::string_view kJobs[] = {"zadanie", "zadania", "zadań"};
  static constexpr std::string_view kFields[] = {"pole", "pola", "pól"};
  return Number(n) + " " + std::string(jobs ? kJobs[form] : kFields[form]);
}

std::string Filled(std::string_view pattern, const ContentRefusal& r, bool polish) {
  const std::string& subject = polish ? r.subject.polish : r.subject.english;
  const TypeName& expected = kTypeNames[static_cast<std::size_t>(r.expected)];
  const TypeName& found = kTypeNames[static_cast<std::size_t>(r.found)];
  std::string text;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t open = pattern.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      text += pattern.substr(i);
      break;
    }
    text += pattern.substr(i, open - i);
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    i = close + 1;
    const std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos) {  // "{lo jobs}"
      const std::string_view of = name.substr(0, blank);
      std::int64_t count = of == "lo" ? r.low : r.high;
      if (of == "v") std::from_chars(r.value.data(), r.value.data() + r.value.size(), count);
      text += Counted(count, name.substr(blank + 1), polish);
    } else if (name == "s") {
      text += subject;
    } else if (name == "s:") {
      if (!subject.empty()) text += subject + ": ";
    } else if (name == "v") {
      text += r.value;
    } else if (name == "q") {
      text += polish ? "„" + r.value + "”" : JsonQuoted(r.value);
    } else if (name == "lo") {
      text += Number(r.low);
    } else if (name == "hi") {
      text += Number(r.high);
    } else if (name == "e") {
      text += polish ? expected.polish : expected.english;
    } else if (name == "t") {
      text += polish ? found.polish : found.english;
    } else if (name == "x") {
      text += polish ? r.extra.polish : r.extra.english;
    } else {  // braces of the text itself, as in "{...}"
      text += pattern.substr(open, close + 1 - open);
    }
  }
  return text;
}

// The place in a study before the words of a refusal: "instances[0].random: ".
// Places are keys as written, but for the whole study.
std::string Place(const ContentRefusal& refusal, bool polish) {
  if (refusal.at.empty()) return {};
  if (polish && refusal.at == "the study") return "badanie: ";
  return refusal.at + ": ";
}

const Wording& WordingOf(Kind kind) { return kWordings[static_cast<std::size_t>(kind)]; }

}  // namespace

RefusalSubject KeySubject(std::string_view key) {
  std::string_view bare = key;
  if (bare.size() >= 2 && bare.front() == '"' && bare.back() == '"') bare = bare.substr(1, bare.size() - 2);
  for (const KeyName& name : kKeyNames) {
    if (name.key == bare) return {std::string(key), std::string(name.polish)};
  }
  return {std::string(key), std::string(bare)};
}

RefusalSubject JobSubject(int job, char field) {
  RefusalSubject subject{"job " + std::to_string(job), "zadanie " + std::to_string(job)};
  if (field == 'a') subject.english += ": base time \"a\"", subject.polish += ": czas bazowy a";
  if (field == 'b') subject.english += ": rate \"b\"", subject.polish += ": współczynnik b";
  return subject;
}

std::string EnglishText(const ContentRefusal& refusal) {
  return Place(refusal, false) + Filled(WordingOf(refusal.kind).english, refusal, false);
}

std::string PolishText(const ContentRefusal& refusal) {
  return Place(refusal, true) + Filled(WordingOf(refusal.kind).polish, refusal, true);
}

}  // namespace sched
