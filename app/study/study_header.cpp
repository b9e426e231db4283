/*
 * Writes and reads the first line of a results file. StudyHeaderLine recasts a resolved study as a
 * study definition, with configurations as a list and every instance written inline, and wraps it
 * in an object with the format name and version. It then dumps that object as one line.
 * ParseStudyHeader parses such a line strictly and checks the format, then the version. It reads
 * the study part through the study file's reader and rebuilds the resolved study from it.
 * StudyFingerprint hashes the exact bytes of the line.
 */
#include "app/study/study_header.h"

#include "app/study/strict_json.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"

#include <memory>

namespace sched {

namespace {

using json = nlohmann::ordered_json;
constexpr const char* kFormat = "shortsched-study-results";
// Version 2: instances in the instance files' form; run lines carry the
// study's fingerprint.
constexpr int kVersion = 2;

[[noreturn]] void NotAHeader() { throw StudyError("the first line is not a study results header"); }

ResolvedStudy HeaderFromJson(const StrictJson& text) {
  const json& header = text.Root();
  // Format is checked before version, so a line of another format is reported as no header rather
  // than as an unknown version.
  if (!header.is_object() || !header.contains("format") || header["format"] != kFormat ||
      !header.contains("study")) {
    NotAHeader();
  }
  if (!header.contains("version") || header["version"] != kVersion) {
    throw StudyError("results of an unknown version");
  }
  // Errors from the study part do not name a line, because the header is always read as one line.
  const StudyDefinition written = StudyFromJson(header["study"], {&text, false});
  ResolvedStudy study = ResolvedHead(written);
  // The header holds resolved values, so a grid, a file entry or a random entry here is refused
  // rather than expanded again.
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
  // dump() without indent gives a single line with no newline, which is the text StudyFingerprint
  // hashes.
  return header.dump();
}

std::uint64_t StudyFingerprint(std::string_view headerLine) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : headerLine) {
    // Each char is cast to unsigned char so that bytes above 127 hash the same whatever the
    // signedness of char.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  return hash;
}

ResolvedStudy ParseStudyHeader(std::string_view line) {
  // Only the parse is inside the try, so only syntax errors get the header prefix; StudyErrors
  // from HeaderFromJson pass out unchanged.
  std::unique_ptr<const StrictJson> text;
  try {
    text = std::make_unique<const StrictJson>(line);
  } catch (const JsonSyntaxError& error) {
    throw StudyError(std::string("the first line is not a study results header: ") + error.what());
  }
  return HeaderFromJson(*text);
}

}  // namespace sched
