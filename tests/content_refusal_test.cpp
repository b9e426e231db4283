// Refused instance files: each refusal in the English of the command line
// (the error's message, as it always was) and in the Polish of the windows,
// both from the refusal the reader hands over as data.

#include "app/content_refusal.h"
#include "app/instance_file.h"
#include "app/instance_loading.h"

#include "ui/toolkit/refusal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sched {
namespace {

// The window's words, with no catalogue installed: Polish.
std::string PolishText(const ContentRefusal& refusal) { return RefusalText(refusal).toStdString(); }

// One refused file: its text, the English detail expected after the file name and line, and the
// Polish wording of the same refusal.
struct RefusedFile {
  const char* text;
  const char* english;  // the message after "bad.json:LINE: "
  const char* polish;
};

// A job list of n jobs {"a": 1, "b": 0.1} for the JSON cases.
std::string Jobs(int n) {
  // Builds a JSON array of n identical jobs, for example "[{"a": 1, "b": 0.1}, {"a": 1, "b":
  // 0.1}]" for n = 2; n = 0 gives "[]".
  std::string jobs;
  for (int i = 0; i < n; ++i) jobs += std::string(i == 0 ? "" : ", ") + "{\"a\": 1, \"b\": 0.1}";
  return "[" + jobs + "]";
}

class RefusedInstanceFile : public testing::TestWithParam<RefusedFile> {};

// The refusal must come as data: parsing has to throw InstanceFileError carrying a FileProblem
// with a ContentRefusal, and that one refusal yields both the English and the Polish text.
TEST_P(RefusedInstanceFile, IsWordedInEnglishAndPolish) {
  const RefusedFile& c = GetParam();
  try {
    ParseInstanceText(c.text, "bad.json");
    // Reaching this line means the text was accepted, which fails the case.
    FAIL() << "accepted: " << c.text;
  } catch (const InstanceFileError& error) {
    // Problem() may be null; the ASSERT stops the case there before the pointer is used.
    const FileProblem* problem = error.Problem();
    ASSERT_NE(problem, nullptr);
    // On failure the streamed what() shows which message came without a refusal.
    ASSERT_TRUE(problem->refusal.has_value()) << error.what();
    EXPECT_EQ(problem->detail, c.english);
    EXPECT_EQ(EnglishText(*problem->refusal), c.english);
    EXPECT_EQ(PolishText(*problem->refusal), c.polish);
    const std::string message = error.what();
    // The full message is a prefix (the file name and line) followed by ": " and the English
    // detail, so only its tail is compared.
    EXPECT_TRUE(message.ends_with(std::string(": ") + c.english)) << message;
  }
}

// Six jobs is the smallest count the table cases accept, so these JSON cases are refused for some
// other reason.
const std::string kSixJobs = Jobs(6);
const std::string kRateNoNumber = "1 0.1\n2 abc\n";
// Thirty-five jobs are really listed, so only the jobCount range check can refuse the file.
const std::string kJobCount35 = "{\"jobCount\": 35, \"jobs\": " + Jobs(35) + "}";
// Release times on some jobs only; a negative d; d above D.
const std::string kSomeReleased =
    "{\"jobCount\": 6, \"jobs\": [{\"a\": 1, \"b\": 0.1, \"r\": 4}" + Jobs(5).replace(0, 1, ", ") + "}";
// Jobs(5).replace(0, 1, ", ") swaps the opening "[" for ", ", so five plain jobs continue the
// array begun by the hand-written first job and keep its closing "]". In kSomeReleased only job 1
// has r, so job 2 is the first one lacking it.
const std::string kReleaseText =
    "{\"jobCount\": 6, \"jobs\": [{\"a\": 1, \"b\": 0.1, \"r\": \"soon\"}" + Jobs(5).replace(0, 1, ", ") + "}";
// A negative d alone; every job is valid.
const std::string kNegativeStart = "{\"jobCount\": 6, \"shorteningStart\": -1, \"jobs\": " + kSixJobs + "}";
// d = 5 above D = 4, each non-negative, so only their order is refused.
const std::string kStartAboveEnd =
    "{\"jobCount\": 6, \"shorteningStart\": 5, \"shorteningEnd\": 4, \"jobs\": " + kSixJobs + "}";
// A count with no job list at all.
const std::string kNoJobs = "{\"jobCount\": 6}";
// Everything else is valid, so the extra key "colour" is the only refusal; the English text lists
// every known key.
const std::string kUnknownKey = "{\"jobCount\": 6, \"jobs\": " + kSixJobs + ", \"colour\": 1}";
const std::string kRateText =
    "{\"jobCount\": 6, \"jobs\": [{\"a\": 1, \"b\": \"x\"}" + Jobs(5).replace(0, 1, ", ") + "}";
// A count of 6.5 must be refused as not whole rather than rounded to 6.
const std::string kRealCount = "{\"jobCount\": 6.5, \"jobs\": " + kSixJobs + "}";
// Seven jobs are declared while six are listed.
const std::string kFewJobs = "{\"jobCount\": 7, \"jobs\": " + kSixJobs + "}";
// 1e99 fits a double but not a 32-bit float.
const std::string kHugeBase = "{\"jobCount\": 6, \"jobs\": [{\"a\": 1e99, \"b\": 0.1}" + Jobs(5).replace(0, 1, ", ") + "}";
// A population of 2000 allows parent pools of up to 400, so only the lower bound of 10 is broken
// by 5.
const std::string kPool = "{\"jobCount\": 6, \"jobs\": " + kSixJobs +
                          ", \"ga\": {\"populationSize\": 2000, \"generationCount\": 10, \"parentPoolSize\": 5,"
                          " \"pmxFrom\": 0, \"pmxTo\": 2, \"mutationPerMille\": 5}}";
// A zero base-time range, with a valid rate range beside it.
const std::string kRanges = "{\"jobCount\": 6, \"jobs\": " + kSixJobs + ", \"ranges\": {\"baseTimeRange\": 0, \"rateRange\": 0.1}}";

// The c_str() pointers refer to namespace-scope strings that last for the whole run. Table cases
// come first, then JSON content, then JSON syntax, where the English keeps the parser's own
// message and the Polish quotes it in parentheses.
INSTANTIATE_TEST_SUITE_P(
    Readers, RefusedInstanceFile,
    testing::Values(
        // The table form
        RefusedFile{kRateNoNumber.c_str(), "rate \"abc\" is no number", "współczynnik b „abc” nie jest liczbą"},
        RefusedFile{"x 0.1\n1 0.1\n", "base time \"x\" is no number", "czas bazowy a „x” nie jest liczbą"},
        RefusedFile{"1 0.1\n2 1e99\n", "rate 1e99 lies beyond the range of a 32-bit float",
                    "współczynnik b 1e99 wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej"},
        RefusedFile{"1 0.1 3\n", "a line of the table holds two numbers, a base time and a rate (\"a b\"); this one holds 3 fields",
                    "wiersz tabeli ma mieć dwie liczby, czas bazowy a i współczynnik b („a b”); ten ma 3 pola"},
        RefusedFile{"1 0.1\n", "the table lists 1 job; an instance has 6 to 30",
                    "tabela ma 1 zadanie; instancja ma od 6 do 30 zadań"},
        RefusedFile{"1 0.1\n2 0.1\n3 0.1\n4 0.1\n5 0.1\n", "the table lists 5 jobs; an instance has 6 to 30",
                    "tabela ma 5 zadań; instancja ma od 6 do 30 zadań"},
        RefusedFile{"a;b;c\n1;0,1\n", "a line of the table holds as many fields as its header (3 fields); this one holds 2",
                    "wiersz tabeli ma mieć tyle pól, co nagłówek (3 pola); ten ma 2"},
        RefusedFile{" \n", "the file is empty: no jobs", "plik jest pusty: brak zadań"},
        // The JSON form
        RefusedFile{kJobCount35.c_str(), "\"jobCount\" 35 lies outside 6..30", "liczba zadań 35 poza zakresem 6–30"},
        RefusedFile{kNoJobs.c_str(), "the field \"jobs\" is missing from an instance file", "brak klucza „jobs”"},
        RefusedFile{kSomeReleased.c_str(), "the field \"r\" is missing from job 2", "zadanie 2: brak klucza „r”"},
        RefusedFile{kReleaseText.c_str(), "job 1: release time \"r\" must be a number, not a text",
                    "zadanie 1: termin dostępności r musi być liczbą, a nie tekstem"},
        RefusedFile{kNegativeStart.c_str(), "\"shorteningStart\" -1 must not be negative",
                    "początek skracania d -1 nie może być ujemny"},
        RefusedFile{kStartAboveEnd.c_str(), "\"shorteningStart\" must not lie above \"shorteningEnd\"",
                    "początek skracania d nie może leżeć za końcem skracania D"},
        RefusedFile{kUnknownKey.c_str(),
                    "unknown field \"colour\" in an instance file (known: \"name\", \"jobCount\", \"jobs\", \"ga\", \"ranges\", "
                    "\"shorteningStart\", \"shorteningEnd\")",
                    "nieznany klucz „colour” (znane: „name”, „jobCount”, „jobs”, „ga”, „ranges”, „shorteningStart”, "
                    "„shorteningEnd”)"},
        RefusedFile{kRateText.c_str(), "job 1: rate \"b\" must be a number, not a text",
                    "zadanie 1: współczynnik b musi być liczbą, a nie tekstem"},
        RefusedFile{kRealCount.c_str(), "\"jobCount\" must be a whole number, not 6.5",
                    "liczba zadań musi być liczbą całkowitą, a nie 6.5"},
        RefusedFile{kFewJobs.c_str(), "\"jobCount\" is 7 but \"jobs\" lists only 6 jobs",
                    "liczba zadań to 7, a lista „jobs” ma tylko 6 zadań"},
        RefusedFile{kHugeBase.c_str(), "job 1: base time \"a\" 1e99 lies beyond the range of a 32-bit float",
                    "zadanie 1: czas bazowy a 1e99 wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej"},
        RefusedFile{kPool.c_str(),
                    "\"ga\": parentPoolSize 5 breaks the rule \"from 10 to 0.2 x populationSize for some population\"",
                    "ustawienia algorytmu „ga”: pula rodzicielska 5 jest za mała: musi wynosić co najmniej 10"},
        RefusedFile{kRanges.c_str(), "\"baseTimeRange\" must be greater than 0",
                    "zakres losowania a musi być większy od 0"},
        // JSON syntax
        RefusedFile{"{\"jobCount\": 6,\n \"jobCount\": 6}", "the key \"jobCount\" appears twice in one object",
                    "klucz „jobCount” występuje dwa razy w jednym obiekcie"},
        RefusedFile{"{\"jobCount\": 6,\n", "not valid JSON: syntax error while parsing object key - unexpected end of "
                    "input; expected string literal",
                    "niepoprawna składnia JSON (syntax error while parsing object key - unexpected end of input; "
                    "expected string literal)"}));

// Files take up to 30 jobs; the window refuses more than its 20 after the
// file has been read whole.
TEST(WindowJobCount, AFileOfMoreJobsThanTheWindowTakesIsRefusedByTheWindowOnly) {
  // Twenty-five jobs lie inside the file range of 6 to 30 but above the window's 20.
  const std::string text = "{\"jobCount\": 25, \"jobs\": " + Jobs(25) + "}";
  // Reading the file succeeds; only the separate window check refuses it.
  const InstanceFile file = ParseInstanceText(text, "many.json");
  EXPECT_EQ(file.instance.jobCount, 25);
  try {
    // CheckWindowJobCount throws InstanceFileError for more jobs than the window takes.
    CheckWindowJobCount(file, "many.json");
    FAIL() << "25 jobs taken by the window";
  } catch (const InstanceFileError& error) {
    // This message has the file name but no line, and it points to the command line, which takes
    // the instance.
    EXPECT_STREQ(error.what(), "many.json: the window takes 6 to 20 jobs; this instance has 25 (shortsched-cli takes it)");
    ASSERT_TRUE(error.Problem() && error.Problem()->refusal);
    EXPECT_EQ(PolishText(*error.Problem()->refusal),
              "okno przyjmuje od 6 do 20 zadań; ta instancja ma 25 zadań (przyjmie ją shortsched-cli)");
  }
  // Twenty jobs pass, so the window's upper bound is inclusive.
  EXPECT_NO_THROW(CheckWindowJobCount(ParseInstanceText("{\"jobCount\": 20, \"jobs\": " + Jobs(20) + "}", "x"), "x"));
}

// The kinds that study files refuse, worded with the place in the study.
struct WordedRefusal {
  // Built directly rather than read from a file, so the wording of each kind is tested on its own.
  ContentRefusal refusal;
  const char* english;
  const char* polish;
};

class StudyRefusalWording : public testing::TestWithParam<WordedRefusal> {};

TEST_P(StudyRefusalWording, PutsThePlaceFirst) {
  // Both languages open with the refusal's place, "at", followed by a colon.
  EXPECT_EQ(EnglishText(GetParam().refusal), GetParam().english);
  EXPECT_EQ(PolishText(GetParam().refusal), GetParam().polish);
}

using Kind = ContentRefusal::Kind;

// Fields left out of the designated initializers keep their defaults. The gridTooLarge case sets
// no "at", yet both texts open with "configurations", so the wording supplies that place itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StudyRefusalWording,
    testing::Values(
        WordedRefusal{{.kind = Kind::jobCountOutside, .at = "instances[0].random.jobCounts", .value = "25", .low = 6,
                       .high = 20},
                      "instances[0].random.jobCounts: 25 lies outside 6 to 20",
                      "instances[0].random.jobCounts: liczba zadań 25 poza zakresem 6–20"},
        WordedRefusal{{.kind = Kind::seedNotWhole, .at = "seed", .value = "-1"},
                      "seed: -1 is not a whole number from 0 to 2^64 - 1",
                      "seed: ziarno -1 nie jest liczbą całkowitą od 0 do 2^64 − 1"},
        WordedRefusal{{.kind = Kind::gridTooLarge, .high = 100000},
                      "configurations: the grid has more than 100000 configurations",
                      "configurations: siatka ma więcej niż 100000 konfiguracji"},
        WordedRefusal{{.kind = Kind::unknownKey, .at = "instances[1]", .value = "colour"},
                      "instances[1]: unknown key \"colour\"", "instances[1]: nieznany klucz „colour”"},
        WordedRefusal{{.kind = Kind::outsideStudyRange, .at = "replicates", .value = "0", .low = 1, .high = 1000000},
                      "replicates: 0 lies outside 1 to 1000000", "replicates: 0 poza zakresem od 1 do 1000000"}));

}  // namespace
}  // namespace sched
