/*
 * Turns a ContentRefusal into the text the windows show. RefusalText picks the template of the
 * refusal's kind from kTemplates, using the kind's number as the index. It passes that template
 * through the translator and hands it to FilledRefusal with a set of language pieces. The set is
 * the English one when English is installed, otherwise the Polish set built here once. The Polish
 * set names subjects, value types and counted nouns, quotes with „…” and joins key lists. The
 * table must follow the kinds' order.
 */
#include "ui/toolkit/refusal_text.h"

#include "ui/toolkit/language.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace sched {

namespace {

using Kind = ContentRefusal::Kind;

// One template per kind, in the order of the kinds; app/content_refusal.h
// tells the placeholders.
constexpr std::array kTemplates{
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} „{v}” nie jest liczbą"),  // notANumber
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} {v} nie jest liczbą"),  // notAFloat
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} {v} wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej"),  // beyondFloat
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} musi być {e}, a nie {t}"),  // wrongType
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} musi być liczbą całkowitą, a nie {v}"),  // notWhole
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} {v} wykracza poza zakres liczb 32-bitowych od −2147483648 do 2147483647"),  // beyondInt32
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} {v} poza zakresem {lo}–{hi}"),  // outsideRange
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} musi być większy od 0"),  // notAboveZero
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s:}brak klucza „{v}”"),  // missingKey
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s:}nieznany klucz „{v}” (znane: {x})"),  // unknownField
    QT_TRANSLATE_NOOP("sched::RefusalText", "liczba zadań to {lo}, a lista „jobs” ma tylko {hi jobs}"),  // fewerJobsListed
    QT_TRANSLATE_NOOP("sched::RefusalText", "lista „jobs” ma {lo jobs}, więcej niż {hi}"),  // moreJobsListed
    QT_TRANSLATE_NOOP("sched::RefusalText", "wiersz tabeli ma mieć tyle pól, co nagłówek ({lo fields}); ten ma {hi}"),  // tableFields
    QT_TRANSLATE_NOOP("sched::RefusalText", "wiersz tabeli ma mieć dwie liczby, czas bazowy a i współczynnik b („a b”); ten ma {hi fields}"),  // tableTwoNumbers
    QT_TRANSLATE_NOOP("sched::RefusalText", "więcej niż {hi} zadań"),  // tableTooManyJobs
    QT_TRANSLATE_NOOP("sched::RefusalText", "tabela ma {v jobs}; instancja ma od {lo} do {hi} zadań"),  // tableTooFewJobs
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s} {v} nie może być ujemny"),  // belowZero
    QT_TRANSLATE_NOOP("sched::RefusalText", "początek skracania d nie może leżeć za końcem skracania D"),  // shorteningStartAboveEnd
    QT_TRANSLATE_NOOP("sched::RefusalText", "okno przyjmuje od {lo} do {hi} zadań; ta instancja ma {v jobs} (przyjmie ją shortsched-cli)"),  // windowJobCount
    QT_TRANSLATE_NOOP("sched::RefusalText", "plik jest pusty: brak zadań"),  // emptyInstanceFile
    QT_TRANSLATE_NOOP("sched::RefusalText", "dane binarne (bajt {v}), to nie jest plik instancji"),  // binaryData
    QT_TRANSLATE_NOOP("sched::RefusalText", "plik ma {lo} bajtów, a plik instancji może mieć najwyżej {hi}"),  // fileTooLarge
    QT_TRANSLATE_NOOP("sched::RefusalText", "{s}: {x}"),  // settingsRule
    QT_TRANSLATE_NOOP("sched::RefusalText", "niepoprawna składnia JSON ({x})"),  // invalidJson
    QT_TRANSLATE_NOOP("sched::RefusalText", "liczba {v} jest za duża dla każdego typu liczbowego"),  // numberTooLarge
    QT_TRANSLATE_NOOP("sched::RefusalText", "klucz „{v}” występuje dwa razy w jednym obiekcie"),  // keyTwice
    QT_TRANSLATE_NOOP("sched::RefusalText", "więcej niż {hi} wartości"),  // tooManyValues
    QT_TRANSLATE_NOOP("sched::RefusalText", "zagnieżdżenie głębsze niż {hi} poziomów"),  // nestedTooDeep
    QT_TRANSLATE_NOOP("sched::RefusalText", "liczby {v} nie da się odczytać jako liczby"),  // unreadableNumber
    QT_TRANSLATE_NOOP("sched::RefusalText", "obiekt ma więcej niż {hi} kluczy"),  // tooManyKeys
    QT_TRANSLATE_NOOP("sched::RefusalText", "{v} nie jest liczbą całkowitą"),  // notWholeValue
    QT_TRANSLATE_NOOP("sched::RefusalText", "{v} poza zakresem od {lo} do {hi}"),  // outsideStudyRange
    QT_TRANSLATE_NOOP("sched::RefusalText", "ziarno {v} nie jest liczbą całkowitą od 0 do 2^64 − 1"),  // seedNotWhole
    QT_TRANSLATE_NOOP("sched::RefusalText", "nieznany klucz „{v}”"),  // unknownKey
    QT_TRANSLATE_NOOP("sched::RefusalText", "musi być obiektem JSON {...}"),  // notAnObject
    QT_TRANSLATE_NOOP("sched::RefusalText", "brak klucza „jobCounts” (liczby zadań)"),  // jobCountsMissing
    QT_TRANSLATE_NOOP("sched::RefusalText", "liczba zadań {v} poza zakresem {lo}–{hi}"),  // jobCountOutside
    QT_TRANSLATE_NOOP("sched::RefusalText", "plik jest pusty"),  // emptyStudyFile
    QT_TRANSLATE_NOOP("sched::RefusalText", "lista wartości jest pusta"),  // emptyValueList
    QT_TRANSLATE_NOOP("sched::RefusalText", "więcej niż {hi} wartości"),  // tooManyValues32
    QT_TRANSLATE_NOOP("sched::RefusalText", "configurations: siatka ma więcej niż {hi} konfiguracji"),  // gridTooLarge
    QT_TRANSLATE_NOOP("sched::RefusalText", "configurations: lista ma {lo} konfiguracji, więcej niż {hi}"),  // listTooLarge
    QT_TRANSLATE_NOOP("sched::RefusalText", "badanie miałoby {lo} instancji, więcej niż {hi}"),  // tooManyInstances
    QT_TRANSLATE_NOOP("sched::RefusalText", "musi być większy od 0"),  // notAbove0
    QT_TRANSLATE_NOOP("sched::RefusalText", "musi być tekstem"),  // mustBeText
    QT_TRANSLATE_NOOP("sched::RefusalText", "musi mieć wartość true albo false"),  // mustBeBoolean
    QT_TRANSLATE_NOOP("sched::RefusalText", "musi być listą nazw metod"),  // methodList
    QT_TRANSLATE_NOOP("sched::RefusalText", "nieznana metoda {v} (znane: ga, hybrid, heuristic, optimum)"),  // unknownMethod
    QT_TRANSLATE_NOOP("sched::RefusalText", "potrzebna jest metoda „ga” albo „hybrid”"),  // needsGaOrHybrid
    QT_TRANSLATE_NOOP("sched::RefusalText", "brak listy instancji"),  // instancesMissing
    QT_TRANSLATE_NOOP("sched::RefusalText", "musi być listą z co najmniej jednym wpisem"),  // instancesEmpty
};
// Fails the build when a kind is added or removed without its template, as the table must end
// exactly at instancesEmpty. Two templates in the wrong order still pass, since only the count is
// checked.
static_assert(kTemplates.size() == static_cast<std::size_t>(Kind::instancesEmpty) + 1);

// The Polish pieces of the templates. The English window takes the command
// line's English pieces (EnglishLanguage()).

// After "musi być" / "a nie": the instrumental case.
constexpr std::array<std::string_view, 7> kTypeNames{
    "null", "wartością logiczną", "liczbą", "liczbą całkowitą", "tekstem", "obiektem {...}", "listą [...]"};

// The keys named in their own words.
struct KeyName {
  // The key as written in the file, without quotes, because PolishSubject strips them before
  // comparing.
  std::string_view key;
  // The phrase shown in the key's place as the subject of the sentence.
  std::string_view polish;
};

// Searched in order by PolishSubject. A key missing here is shown as written, so a new key needs
// an entry only to get a Polish name.
constexpr std::array<KeyName, 13> kKeyNames{{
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
    {"shorteningStart", "początek skracania d"},
    {"shorteningEnd", "koniec skracania D"},
}};

// Gives the words that stand for {s} in a template. The none, instanceFile and studyInstance kinds
// give an empty text, so the template starts straight with its own words.
std::string PolishSubject(const RefusalSubject& subject) {
  using SubjectKind = RefusalSubject::Kind;
  // The prefix of the job kinds. A job of 2 gives „zadanie 2”, and jobRate then gives „zadanie 2:
  // współczynnik b”.
  const std::string job = "zadanie " + std::to_string(subject.job);
  switch (subject.kind) {
    case SubjectKind::none:
    case SubjectKind::instanceFile:
    case SubjectKind::studyInstance: return "";
    case SubjectKind::key: {
      std::string_view bare = subject.key;
      // One pair of surrounding double quotes is stripped, so a key arriving as "seed" with its
      // quotes still matches and shows as „ziarno”. A lone quote character is too short to count
      // as a pair and stays.
      if (bare.size() >= 2 && bare.front() == '"' && bare.back() == '"') bare = bare.substr(1, bare.size() - 2);
      for (const KeyName& name : kKeyNames) {
        if (name.key == bare) return std::string(name.polish);
      }
      return std::string(bare);
    }
    case SubjectKind::job: return job;
    case SubjectKind::jobBaseTime: return job + ": czas bazowy a";
    case SubjectKind::jobRate: return job + ": współczynnik b";
    case SubjectKind::jobReleaseTime: return job + ": termin dostępności r";
    case SubjectKind::baseTime: return "czas bazowy a";
    case SubjectKind::rate: return "współczynnik b";
  }
  // Reached only when subject.kind matches none of the cases above.
  return "";
}

// "1 zadanie", "2 zadania", "5 zadań".
std::string PolishCount(std::int64_t n, CountedNoun noun) {
  // Picks the Polish plural form. Exactly 1 takes the first form. A number ending in 2–4, but not
  // in 12–14, takes the second. Everything else takes the third. Examples: 22 gives „22 zadania”,
  // 12 gives „12 zadań”, 5 fields gives „5 pól”. A negative count has negative remainders and so
  // takes the third form.
  const std::int64_t ones = n % 10, tens = n % 100;
  const int form = n == 1 ? 0 : (ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14)) ? 1 : 2;
  static constexpr std::string_view kJobs[] = {"zadanie", "zadania", "zadań"};
  static constexpr std::string_view kFields[] = {"pole", "pola", "pól"};
  // Any noun other than jobs takes the field forms.
  return std::to_string(n) + " " + std::string(noun == CountedNoun::jobs ? kJobs[form] : kFields[form]);
}

// Fills each piece that FilledRefusal asks of a language; PolishLanguage calls this once.
RefusalLanguage MakePolish() {
  RefusalLanguage polish;
  polish.subject = PolishSubject;
  // The enumerator's value is the index, so kTypeNames must list the names in ValueType's order.
  polish.valueType = [](ValueType type) { return std::string(kTypeNames[static_cast<std::size_t>(type)]); };
  polish.counted = PolishCount;
  polish.quoted = [](const std::string& value) { return "„" + value + "”"; };
  polish.keys = [](const std::vector<std::string>& keys) {
    std::string text;
    // Quotes each key and joins them with commas: seed and jobs give „seed”, „jobs”.
    for (const std::string& key : keys) text += (text.empty() ? "„" : ", „") + key + "”";
    return text;
  };
  polish.place = [](const std::string& at) {
    // An empty place adds no prefix at all, not even the colon.
    if (at.empty()) return std::string();
    // The place "the study" becomes „badanie”; any other place is kept as given. Either way it is
    // followed by ": ".
    return (at == "the study" ? std::string("badanie") : at) + ": ";
  };
  polish.polishQuotes = true;
  return polish;
}

const RefusalLanguage& PolishLanguage() {
  // Built on the first call and shared by every later one.
  static const RefusalLanguage polish = MakePolish();
  return polish;
}

}  // namespace

QString RefusalText(const ContentRefusal& refusal) {
  // The Polish template itself is the translation key. With no translation installed, the template
  // comes back unchanged.
  const QString pattern =
      QCoreApplication::translate("sched::RefusalText", kTemplates[static_cast<std::size_t>(refusal.kind)]);
  // The pieces follow the same installed language as the template, so an English template is never
  // filled with Polish words.
  const RefusalLanguage& language = InstalledLanguage() == Language::english ? EnglishLanguage() : PolishLanguage();
  // The text crosses to std::string and back as UTF-8 both ways, so „” and the Polish letters
  // survive.
  return QString::fromStdString(FilledRefusal(pattern.toStdString(), refusal, language));
}

}  // namespace sched
