// Refused study files in Polish: the study readers hand over what they
// refuse as data, which the windows word in Polish; the English message, the
// command line's, stays as it was (study_file_test.cpp checks it).

#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_resolution.h"

#include "ui/toolkit/refusal_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace sched {
namespace {

// The window's words, with no catalogue installed: Polish.
std::string PolishText(const ContentRefusal& refusal) { return RefusalText(refusal).toStdString(); }

// The Polish words of the refusal `action` throws, with the line when it
// names one; the English message after " | ".
std::string WordsOf(const std::function<void()>& action) {
  // The outcome is reduced to one string so a single EXPECT_EQ checks the Polish and the English
  // wording together: "accepted" when nothing is thrown, "no refusal" when the error carries no
  // data for the window.
  try {
    action();
  } catch (const StudyTextError& error) {
    // A text error without a bare refusal still yields its English message, so a failing case
    // shows what was thrown instead of dereferencing null.
    if (error.BareRefusal() == nullptr) return std::string("no refusal | ") + error.what();
    // The Polish "wiersz N" prefix is built here from Line(), while the English message already
    // holds "line N"; the seed case, for example, becomes "wiersz 2: seed: …".
    return "wiersz " + std::to_string(error.Line()) + ": " + PolishText(*error.BareRefusal()) + " | " + error.what();
  } catch (const StudyError& error) {
    const ContentRefusal* refusal = error.Refusal();
    // The problem's refusal, when it has one, is used in place of Refusal(); refusals found at
    // resolution carry no line, so no "wiersz" prefix is added for them.
    if (error.Problem() != nullptr && error.Problem()->refusal) refusal = &*error.Problem()->refusal;
    if (refusal == nullptr) return std::string("no refusal | ") + error.what();
    return PolishText(*refusal) + " | " + error.what();
  }
  // Reached only when parsing, and resolving when asked, both returned normally.
  return "accepted";
}

// Each case pairs one refused text with the two wordings it must produce; for example, the range
// {"from": 28, "to": 32} is expanded and refused at its first count beyond 30, which is 31, not at
// the 32 it names.
TEST(StudyRefusal, IsWordedInPolishBesideItsEnglish) {
  const std::string instances = R"("instances": [{"random": {"jobCounts": 8}}])";
  const std::string jobs = R"({"a": 1, "b": 0}, {"a": 2, "b": 0}, {"a": 3, "b": 0}, {"a": 4, "b": 0}, {"a": 5, "b": 0})";
  const struct {
    std::string text;
    // Set for the grid case (317 × 316 = 100172 configurations, above 100000) and the
    // instance-count case (counts 6 to 20 are 15 job counts, × 1000 = 15000 instances, above
    // 10000), which only ResolveStudy refuses.
    bool resolve;  // refused when resolved, not when read
    std::string expected;
  } cases[] = {
      {R"({"instances": [{"random": {"jobCounts": [8, 35]}}]})", false,
       "wiersz 1: instances[0].random.jobCounts: liczba zadań 35 poza zakresem 6–30 | "
       "line 1: instances[0].random.jobCounts: 35 lies outside 6 to 30"},
      {R"({"instances": [{"random": {"jobCounts": {"from": 28, "to": 32}}}]})", false,
       "wiersz 1: instances[0].random.jobCounts: liczba zadań 31 poza zakresem 6–30 | "
       "line 1: instances[0].random.jobCounts: 31 lies outside 6 to 30"},
      {"{" + instances + ",\n\"seed\": -1}", false,
       "wiersz 2: seed: ziarno -1 nie jest liczbą całkowitą od 0 do 2^64 − 1 | "
       "line 2: seed: -1 is not a whole number from 0 to 2^64 - 1"},
      {"{" + instances + ",\n\"replicates\": 2.5}", false,
       "wiersz 2: replicates: 2.5 nie jest liczbą całkowitą | line 2: replicates: 2.5 is not a whole number"},
      {"{" + instances + ",\n\"replicate\": 3}", false,
       "wiersz 2: badanie: nieznany klucz „replicate” | line 2: the study: unknown key \"replicate\""},
      {R"({"instances": [{"random": {"count": 3}}]})", false,
       "wiersz 1: instances[0].random: brak klucza „jobCounts” (liczby zadań) | "
       "line 1: instances[0].random: \"jobCounts\" is missing"},
      {"{" + instances + R"(, "configurations": {"grid": {
           "populationSize": {"from": 1, "to": 317}, "mutationPerMille": {"from": 1, "to": 316}}}})",
       true,
       "configurations: siatka ma więcej niż 100000 konfiguracji | "
       "configurations: the grid has more than 100000 configurations"},
      {"{\"instances\": [{\"current\": {\"jobCount\": 6, \"jobs\": [" + jobs + ",\n {\"a\": 6, \"b\": \"0\"}]}}]}",
       false,
       "wiersz 2: instances[0].current: zadanie 6: współczynnik b musi być liczbą, a nie tekstem | "
       "line 2: instances[0].current: job 6: rate \"b\" must be a number, not a text"},
      {R"({"instances": [{"random": {"jobCounts": {"from": 6, "to": 20}, "count": 1000}}]})", true,
       "instances[0]: badanie miałoby 15000 instancji, więcej niż 10000 | "
       "instances[0]: the study would have 15000 instances, more than 10000"},
      {"{" + instances + ",\n\"methods\": [\"ga\", \"tabu\"]}", false,
       "wiersz 2: methods[1]: nieznana metoda tabu (znane: ga, hybrid, heuristic, optimum) | "
       "line 2: methods[1]: unknown method tabu (known: ga, hybrid, heuristic, optimum)"},
      {"{\"seed\": 1}", false, "wiersz 1: instances: brak listy instancji | line 1: instances: missing"},
      {"{\"seed\": 1,\n\"seed\": 2}", false,
       "wiersz 2: klucz „seed” występuje dwa razy w jednym obiekcie | "
       "line 2: the key \"seed\" appears twice in one object"},
  };
  // Every case runs in the same lambda, so a case passes only when the refusal comes from the step
  // it names: ParseStudy, or ResolveStudy when the case asks for it.
  for (const auto& c : cases) {
    const std::string words = WordsOf([&] {
      const StudyDefinition study = ParseStudy(c.text);
      // The base folder "." matters only to instances read from files; none of these cases has
      // one.
      if (c.resolve) ResolveStudy(study, ".");
    });
    // The first 200 characters of the study text name the failing case without flooding the
    // output.
    EXPECT_EQ(words, c.expected) << c.text.substr(0, 200);
  }
}

// Reading from a file must keep the refusal as data and report its line, while what() prefixes the
// English message with the path.
TEST(StudyRefusal, AFileCarriesItsRefusalForTheWindow) {
  // The process id in the name keeps concurrent test processes from sharing one file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("study_refusal_" + std::to_string(::getpid()) + ".json");
  // The temporary stream is flushed and closed at the end of this statement, before ReadStudyFile
  // opens the file; jobCounts 31 sits on the file's second line.
  std::ofstream(path) << "{\n\"instances\": [{\"random\": {\"jobCounts\": 31}}]\n}\n";
  try {
    ReadStudyFile(path);
    ADD_FAILURE() << "accepted";
  } catch (const StudyError& error) {
    ASSERT_NE(error.Problem(), nullptr);
    ASSERT_TRUE(error.Problem()->refusal.has_value());
    EXPECT_EQ(error.Problem()->line, 2);
    // The Polish text carries neither path nor line; only the English message below has "path:2:".
    EXPECT_EQ(PolishText(*error.Problem()->refusal), "instances[0].random.jobCounts: liczba zadań 31 poza zakresem 6–30");
    EXPECT_EQ(std::string(error.what()),
              path.string() + ":2: instances[0].random.jobCounts: 31 lies outside 6 to 30");
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace sched
