#pragma once
// shortsched-cli study: runs a study file headless on a pool of threads, the
// whole study or one shard of it, streaming each finished run to the results
// file; run again, it resumes where it stopped. SIGINT and SIGTERM cancel
// it: the runs in progress are dropped, every finished line stays.

#include "cli/sub_command.h"

#include <optional>
#include <string>

namespace sched::cli {

struct StudyOptions {
  std::string studyFile;
  int threads = 0;                    // 0: one per core
  std::optional<std::string> shard;   // "K/M"
  std::optional<std::string> results; // else the study's default results path
};

// Exit status 128 + the signal's number after a cancel by a signal.
int RunStudyCommand(const StudyOptions& options);

// Adds "study" with its options to the program.
SubCommand AddStudyCommand(CLI::App& app);

}  // namespace sched::cli
