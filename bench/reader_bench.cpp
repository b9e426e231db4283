// Time and memory of the file readers on hostile texts at their size bounds,
// against a legitimate text, each case made and read in a process of its own
// so that its peak memory is its own:
//   - instance files (1 MiB): one list of zeros, one list of empty texts,
//     40 000 root keys, a "jobs" list of zeros, 30 000 nested "["; the
//     legitimate one is six jobs padded with blanks to the bound. Goal: each
//     refused in under 0.25 s and 100 MB.
//   - study files (16 MiB): one list of zeros, a million keys, a million
//     empty objects, one long text; the legitimate one lists 100 000
//     configurations (11 MB), the most a study may have. Goal: each hostile
//     case refused in no more time (ratio at most 1) and memory than the
//     legitimate one.
// Usage: reader_bench

#include "app/instance_file.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace sched {
namespace {

struct Measure {
  double seconds = 0;
  long kilobytes = 0;
  bool refused = false;
};

// How a case ends in its process: the time of its reading, and whether the
// reader refused the text.
struct Elapsed {
  double seconds;
  bool refused;
};

// Runs `read` in a child process: its time, its peak memory, whether it was refused.
Measure InChild(const std::function<void()>& read) {
  int ends[2];
  if (::pipe(ends) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    Measure measure;
    try {
      read();
    } catch (const Elapsed& elapsed) {
      measure.seconds = elapsed.seconds;
      measure.refused = elapsed.refused;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    measure.kilobytes = usage.ru_maxrss;
    (void)!::write(ends[1], &measure, sizeof measure);
    ::_exit(0);
  }
  ::close(ends[1]);
  Measure measure;
  (void)!::read(ends[0], &measure, sizeof measure);
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  return measure;
}

std::string Repeated(const std::string& head, const std::string& item, const std::string& tail, std::size_t bytes) {
  std::string text = head;
  while (text.size() + item.size() + tail.size() < bytes) text += item;
  text.pop_back();  // the last separator
  return text + tail;
}

struct Case {
  const char* name;
  std::function<std::string()> text;
};

// The time counts the reading only; the peak memory the text as well.
void Report(const char* kind, const std::vector<Case>& cases, const std::function<void(const std::string&)>& read) {
  const auto measured = [&read](const Case& c) {
    return InChild([&] {
      const std::string text = c.text();
      const auto start = std::chrono::steady_clock::now();
      try {
        read(text);
      } catch (...) {
        throw Elapsed{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), true};
      }
      throw Elapsed{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), false};
    });
  };
  const Measure legitimate = measured(cases.front());
  std::printf("%s\n", kind);
  for (const Case& c : cases) {
    const Measure m = c.name == cases.front().name ? legitimate : measured(c);
    std::printf("  %-28s %8.3f s  ratio %5.2f  %7ld KB peak  %s\n", c.name, m.seconds,
                m.seconds / legitimate.seconds, m.kilobytes, m.refused ? "refused" : "read");
  }
}

int Main() {
  const std::size_t instanceBytes = kInstanceFileMaxBytes;
  const auto rootKeys = [] {
    std::string keys = "{";
    for (int k = 0; k < 40000; ++k) keys += "\"k" + std::to_string(k) + "\": 0,";
    keys.back() = '}';
    return keys;
  };
  // A legitimate instance file padded with blanks to the bound.
  const auto padded = [instanceBytes] {
    std::string text = "{\"jobCount\": 6, \"jobs\": [";
    for (int i = 0; i < 6; ++i) text += std::string(i ? ", " : "") + "{\"a\": 380, \"b\": 0.06}";
    text += "]}";
    return text + std::string(instanceBytes - text.size(), ' ');
  };
  Report("instance files (1 MiB)",
         {{"legitimate, padded", padded},
          {"list of zeros", [=] { return Repeated("[", "0,", "]", instanceBytes); }},
          {"list of empty texts", [=] { return Repeated("[", "\"\",", "]", instanceBytes); }},
          {"40 000 root keys", rootKeys},
          {"\"jobs\" of zeros", [=] { return Repeated("{\"jobCount\": 6, \"jobs\": [", "0,", "]}", instanceBytes); }},
          {"30 000 nested [", [] { return std::string(30000, '['); }}},
         [](const std::string& text) { ParseInstanceText(text, "bench.json"); });

  const std::size_t studyBytes = 16u << 20;
  const auto listed = [] {
    std::string text = "{\"instances\": [{\"random\": {\"jobCounts\": 8}}], \"configurations\": [";
    for (int k = 0; k < 100000; ++k) {
      text += "{\"populationSize\": 5000, \"generationCount\": 20, \"parentPoolSize\": 1000, \"pmxFrom\": 4, "
              "\"mutationPerMille\": " + std::to_string(k) + "},";
    }
    text.back() = ']';
    return text + "}";
  };
  const auto manyKeys = [studyBytes] {
    std::string text = "{";
    for (int k = 0; text.size() < studyBytes - 20; ++k) text += "\"k" + std::to_string(k) + "\":0,";
    text.back() = '}';
    return text;
  };
  Report("study files (16 MiB)",
         {{"100 000 configurations", listed},
          {"list of zeros", [=] { return Repeated("{\"instances\": [", "0,", "]}", studyBytes); }},
          {"keys", manyKeys},
          {"empty objects", [=] { return Repeated("[", "{},", "]", studyBytes); }},
          {"one long text", [=] { return "{\"name\": \"" + std::string(studyBytes - 12, 'a') + "\"}"; }}},
         [](const std::string& text) { ParseStudy(text); });
  return 0;
}

}  // namespace
}  // namespace sched

int main() { return sched::Main(); }
