/*
 * Reads instance files and writes their JSON text. ParseInstanceText checks the size, a byte order
 * mark and binary bytes, then passes the text to the JSON or the table parser according to its
 * first non-blank character. Every refusal goes through Fail, which throws one InstanceFileError
 * naming the file and line. InstanceFileText writes the instance's members first and appends the
 * optional GA settings and ranges.
 */
#include "app/instance_file.h"

#include "app/bounded_file.h"
#include "app/float_text.h"
#include "app/ga_settings_table.h"
#include "app/instance_file_parts.h"
#include "app/located_json.h"
#include "app/text_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

namespace sched {

namespace instance_file {

void Fail(std::string_view fileName, int line, const ContentRefusal& refusal) {
  std::string message(fileName);
  if (line > 0) message += ":" + std::to_string(line);
  const std::string what = EnglishText(refusal);
  // The same English text goes into both the message and the FileProblem, which also keeps the
  // structured refusal.
  throw InstanceFileError(message + ": " + what, FileProblem{.file = std::string(fileName),
                                                             .line = line,
                                                             .detail = what,
                                                             .refusal = refusal});
}

}  // namespace instance_file

namespace {

using instance_file::Fail;

// Text files hold no control characters other than tab, line feed, carriage
// return and form feed; a NUL or another control byte means binary data.
void CheckIsText(std::string_view text, std::string_view fileName) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The refusal carries the byte as hex text, for example "0x01", along with its line.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", c);
      Fail(fileName, LineOfOffset(text, i), {.kind = ContentRefusal::Kind::binaryData, .value = byte});
    }
    // DEL lies above the control range and is refused the same way.
    if (c == 0x7F) Fail(fileName, LineOfOffset(text, i), {.kind = ContentRefusal::Kind::binaryData, .value = "0x7F"});
  }
}

}  // namespace

InstanceFile ParseInstanceText(std::string_view text, std::string_view fileName) {
  // The size is checked on the raw text before any byte is examined.
  if (text.size() > kInstanceFileMaxBytes) {
    Fail(fileName, 0,
         {.kind = ContentRefusal::Kind::fileTooLarge,
          .low = static_cast<std::int64_t>(text.size()),
          .high = static_cast<std::int64_t>(kInstanceFileMaxBytes)});
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark
  CheckIsText(text, fileName);
  // A text of nothing but blanks is refused as empty, with no line.
  const std::size_t first = text.find_first_not_of(" \t\r\n\f");
  if (first == std::string_view::npos) Fail(fileName, 0, {.kind = ContentRefusal::Kind::emptyInstanceFile});
  if (text[first] == '{' || text[first] == '[') return instance_file::ParseJson(text, fileName);
  return instance_file::ParseTable(text, fileName);
}

InstanceFile ReadInstanceFile(const std::filesystem::path& path) {
  return ParseInstanceText(ReadBoundedFile(path, kInstanceFileMaxBytes, "an instance file"), path.string());
}

std::string InstanceFileText(const InstanceFile& file) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // whole numbers without grouping, whatever the global locale
  // The instance members end without a line break, so each optional part opens with ",\n" and the
  // object closes after them.
  out << "{\n" << InstanceFileMembers(InstanceJson(file));
  if (file.settings) {
    const GaSettings& s = *file.settings;
    out << ",\n  \"ga\": {";
    for (const GaSettingRow& row : GaSettingRows()) {
      // Settings rows for which Written is false are left out of the ga object.
      if (!Written(row, s)) continue;
      out << (&row == GaSettingRows().data() ? "\n" : ",\n") << "    \"" << row.key
          << "\": " << SettingValueJson(row, row.get(s)).dump();
    }
    out << "\n  }";
  }
  if (file.ranges) {
    // The base time range goes through the classic-locale stream, and the rate range is written as
    // its shortest float text.
    out << ",\n  \"ranges\": {\"baseTimeRange\": " << file.ranges->baseTimeRange
        << ", \"rateRange\": " << ShortestFloatText(file.ranges->rateRange) << "}";
  }
  out << "\n}\n";
  return out.str();
}

void WriteInstanceFile(const std::filesystem::path& path, const InstanceFile& file) {
  WriteTextFile(path, InstanceFileText(file));
}

}  // namespace sched
