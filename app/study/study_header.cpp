#include "app/study/study_header.h"

#include "app/study/strict_json.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"

namespace sched {

namespace {

using json = nlohmann::ordered_json;
constexpr const char* kFormat = "shortsched-study-results";
constexpr int kVersion = 1;

[[noreturn]] void NotAHeader() { throw StudyError("the first line is not a study results header"); }

ResolvedStudy HeaderFromJson(const json& header) {
  if (!header.is_object() || !header.contains("format") || header["format"] != kFormat ||
      !header.contains("study")) {
    NotAHeader();
  }
  if (!header.contains("version") || header["version"] != kVersion) {
    throw StudyError("results of an unknown version");
  }
  const StudyDefinition written = StudyFromJson(header["study"]);
  ResolvedStudy study = ResolvedHead(written);
  const auto* configurations = std::get_if<std::vector<GaSettings>>(&written.configurations);
  if (configurations == nullptr) throw StudyError("the header's configurations must be listed");
  study.configurations = *configurations;
  for (const InstanceSource& source : written.instances) {
    const auto* inline_ = std::get_if<InlineInstance>(&source);
    if (inline_ == nullptr) throw StudyError("the header's instances must be written out");
    study.instances.push_back({inline_->name, inline_->instance});
  }
  return study;
}

}  // namespace

std::string StudyHeaderLine(const ResolvedStudy& study) {
  // The study part has the study file's form with every configuration
  // listed and every instance written out, so the study file's reader checks it.
  StudyDefinition written;
  written.name = study.name;
  written.seed = study.seed;
  written.replicates = study.replicates;
  written.recordGenerations = study.recordGenerations;
  written.methods = study.methods;
  written.configurations = study.configurations;
  for (const NamedInstance& named : study.instances) {
    written.instances.push_back(InlineInstance{named.name, named.instance});
  }
  json header = json::object();
  header["format"] = kFormat;
  header["version"] = kVersion;
  header["study"] = StudyToJson(written);
  return header.dump();
}

ResolvedStudy ParseStudyHeader(std::string_view line) {
  json header;
  try {
    header = ParseStrictLine(line);
  } catch (const JsonSyntaxError& error) {
    throw StudyError(std::string("the first line is not a study results header: ") + error.what());
  }
  return HeaderFromJson(header);
}

}  // namespace sched
