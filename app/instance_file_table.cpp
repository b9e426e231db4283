// The plain-table form of instance files: "a b" per line.

#include "app/float_text.h"
#include "app/instance_file_parts.h"

#include <string>
#include <vector>

namespace sched::instance_file {

namespace {

// The fields of a line: separated by blanks, tabs, or a comma with blanks
// around it. Two commas in a row leave an empty field between them.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool inField = false;
  bool afterComma = false;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
      if (inField) fields.push_back(field), field.clear(), inField = false, afterComma = false;
    } else if (c == ',' || c == ';') {
      if (inField) {
        fields.push_back(field), field.clear(), inField = false;
      } else if (afterComma || fields.empty()) {
        fields.emplace_back();  // an empty field
      }
      afterComma = true;
    } else {
      field += c;
      inField = true;
    }
  }
  if (inField) fields.push_back(field);
  if (afterComma && !inField) fields.emplace_back();  // a trailing comma leaves an empty field
  return fields;
}

bool IsNumber(const std::string& field) { return ReadFloatText(field).error != FloatTextError::kNotANumber; }

}  // namespace

InstanceFile ParseTable(std::string_view text, std::string_view fileName) {
  InstanceFile file;
  int row = 0;
  bool firstLine = true;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;

    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || fields[0].starts_with('#')) continue;
    const bool header = firstLine && fields.size() == 2 && !IsNumber(fields[0]) && !IsNumber(fields[1]) &&
                        !fields[0].empty() && !fields[1].empty();
    firstLine = false;
    if (header) continue;

    if (fields.size() != 2) {
      Fail(fileName, lineNumber,
           "a line of the table holds two numbers, a base time and a rate (\"a b\"); this one holds " +
               std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields"));
    }
    if (row == kMaxJobs) Fail(fileName, lineNumber, "more than " + std::to_string(kMaxJobs) + " jobs");
    const char* names[] = {"base time", "rate"};
    float values[2];
    for (int k = 0; k < 2; ++k) {
      const FloatRead read = ReadFloatText(fields[k]);
      if (read.error == FloatTextError::kOutOfRange) {
        Fail(fileName, lineNumber,
             std::string(names[k]) + " " + fields[k] + " lies beyond the range of a 32-bit float");
      }
      if (read.error) Fail(fileName, lineNumber, std::string(names[k]) + " \"" + fields[k] + "\" is no number");
      values[k] = read.value;
    }
    file.instance.baseTime[row] = values[0];
    file.instance.shorteningRate[row] = values[1];
    ++row;
  }
  if (row < kMinJobs) {
    Fail(fileName, 0, "the table lists " + std::to_string(row) + (row == 1 ? " job" : " jobs") + "; an instance has " +
                          std::to_string(kMinJobs) + " to " + std::to_string(kMaxJobs));
  }
  file.instance.jobCount = row;
  file.jobsListed = row;
  return file;
}

}  // namespace sched::instance_file
