// The plain-table form of instance files: "a b" per line, or a spreadsheet's
// table with columns named "a" and "b".
//
// The separator of a file is ";" when a line outside comments holds one
// (a Polish spreadsheet's CSV: "380;0,06", where the comma is the decimal
// comma), otherwise ",". A line is cut at the separator, outside double
// quotes (RFC 4180: a quoted cell may hold the separator, "" is a quote),
// with the blanks around each cell dropped; a line without the separator is
// cut at blanks and tabs. In the two-column form an unquoted cell that still
// holds blanks is cut there too, so "1 0.1" and "1, 0.1" read alike.
//
// A first line whose cells are all words, none a number, is a header. When
// it names a column "a" and a column "b" (as the "Instancja" view's CSV
// does), those two columns of every row are the base time and the rate, a
// column "r" the release time (the instance then has release times), and
// every row has as many cells as the header; otherwise the header is skipped
// only when it has two cells, and every row holds exactly two numbers, the
// base time first unless a header of two names them "b a".
// Numbers are read by ReadFloatText, whatever the process locale.

#include "app/float_text.h"
#include "app/instance_file_parts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace sched::instance_file {

namespace {

struct Cell {
  std::string text;
  bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; }

std::string Trimmed(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

// Whether the line holds `separator` outside double quotes.
bool HoldsSeparator(std::string_view line, char separator) {
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted) return true;
  }
  return false;
}

std::vector<Cell> BlankCells(std::string_view line) {
  std::vector<Cell> cells;
  std::string cell;
  for (const char c : line) {
    if (IsBlank(c)) {
      if (!cell.empty()) cells.push_back({cell, false}), cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.empty()) cells.push_back({cell, false});
  return cells;
}

// The cells of a line cut at the separator (see above).
std::vector<Cell> Cells(std::string_view line, char separator) {
  if (!HoldsSeparator(line, separator)) return BlankCells(line);
  std::vector<Cell> cells;
  Cell cell;
  std::string raw;  // the unquoted text of the cell so far
  bool inQuotes = false;
  const auto finish = [&] {
    if (!cell.quoted) cell.text = Trimmed(raw);
    cells.push_back(cell);
    cell = Cell{};
    raw.clear();
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cell.text += '"', ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        cell.text += c;
      }
    } else if (c == '"' && Trimmed(raw).empty() && !cell.quoted) {
      inQuotes = true, cell.quoted = true;
    } else if (c == separator) {
      finish();
    } else if (!cell.quoted) {
      raw += c;
    }
  }
  finish();
  return cells;
}

// A number of the table: in a ";" table, a decimal comma is a point.
FloatRead Number(std::string text, char separator) {
  if (separator == ';') std::replace(text.begin(), text.end(), ',', '.');
  return ReadFloatText(text);
}

bool IsNumber(const Cell& cell, char separator) {
  return Number(cell.text, separator).error != FloatTextError::kNotANumber;
}

// The separator of the text: ";" when a line outside comments holds one.
char SeparatorOf(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = Trimmed(text.substr(start, end - start));
    if (!line.starts_with('#') && HoldsSeparator(line, ';')) return ';';
    start = end + 1;
  }
  return ',';
}

// The columns of a header that names "a" and "b", and "r" when it names
// release times too.
struct NamedColumns {
  std::size_t count, a, b;
  std::optional<std::size_t> r;
};

std::optional<NamedColumns> Named(const std::vector<Cell>& header) {
  const auto find = [&](const char* name) -> std::optional<std::size_t> {
    std::optional<std::size_t> found;
    for (std::size_t k = 0; k < header.size(); ++k) {
      if (header[k].text != name) continue;
      if (found) return std::nullopt;  // twice: which one?
      found = k;
    }
    return found;
  };
  const auto a = find("a"), b = find("b");
  if (!a || !b) return std::nullopt;
  return NamedColumns{header.size(), *a, *b, find("r")};
}

}  // namespace

InstanceFile ParseTable(std::string_view text, std::string_view fileName) {
  const char separator = SeparatorOf(text);
  InstanceFile file;
  int row = 0;
  bool firstLine = true;
  std::optional<NamedColumns> named;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;

    std::vector<Cell> cells = Cells(line, separator);
    if (cells.empty() || (!cells[0].quoted && cells[0].text.starts_with('#'))) continue;
    if (firstLine) {
      firstLine = false;
      const bool words = std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) {
        return !cell.text.empty() && !IsNumber(cell, separator);
      });
      if (words && (named = Named(cells))) continue;
      if (words && cells.size() == 2) continue;
    }

    std::size_t columns[2] = {0, 1};
    if (named && named->count > 2) {
      if (cells.size() != named->count) {
        Fail(fileName, lineNumber,
             {.kind = ContentRefusal::Kind::tableFields,
              .low = static_cast<std::int64_t>(named->count),
              .high = static_cast<std::int64_t>(cells.size())});
      }
      columns[0] = named->a, columns[1] = named->b;
    } else {
      if (named) columns[0] = named->a, columns[1] = named->b;  // "b a"
      // "1 0.1" within a cell: blanks separate too.
      std::vector<Cell> split;
      for (Cell& cell : cells) {
        std::vector<Cell> parts = cell.quoted ? std::vector<Cell>{} : BlankCells(cell.text);
        if (parts.size() > 1) {
          split.insert(split.end(), parts.begin(), parts.end());
        } else {
          split.push_back(std::move(cell));
        }
      }
      cells = std::move(split);
      if (cells.size() != 2) {
        Fail(fileName, lineNumber,
             {.kind = ContentRefusal::Kind::tableTwoNumbers, .high = static_cast<std::int64_t>(cells.size())});
      }
    }
    if (row == kMaxInstanceJobs) {
      Fail(fileName, lineNumber, {.kind = ContentRefusal::Kind::tableTooManyJobs, .high = kMaxInstanceJobs});
    }
    const RefusalSubject names[] = {{.kind = RefusalSubject::Kind::baseTime}, {.kind = RefusalSubject::Kind::rate}};
    float values[2];
    for (int k = 0; k < 2; ++k) {
      const std::string& field = cells[columns[k]].text;
      const FloatRead read = Number(field, separator);
      if (read.error == FloatTextError::kOutOfRange) {
        Fail(fileName, lineNumber, {.kind = ContentRefusal::Kind::beyondFloat, .subject = names[k], .value = field});
      }
      if (read.error) {
        Fail(fileName, lineNumber, {.kind = ContentRefusal::Kind::notANumber, .subject = names[k], .value = field});
      }
      values[k] = read.value;
    }
    file.instance.baseTime[row] = values[0];
    file.instance.shorteningRate[row] = values[1];
    if (named && named->r && named->count > 2) {
      const std::string& field = cells[*named->r].text;
      const FloatRead read = Number(field, separator);
      const RefusalSubject what = JobSubject(row + 1, 'r');
      if (read.error == FloatTextError::kOutOfRange) {
        Fail(fileName, lineNumber, {.kind = ContentRefusal::Kind::beyondFloat, .subject = what, .value = field});
      }
      if (read.error) Fail(fileName, lineNumber, {.kind = ContentRefusal::Kind::notANumber, .subject = what, .value = field});
      file.instance.releaseTime[row] = read.value;
      file.instance.kind = InstanceKind::releaseTimes;
    }
    ++row;
  }
  if (row < kMinJobs) {
    Fail(fileName, 0,
         {.kind = ContentRefusal::Kind::tableTooFewJobs, .value = std::to_string(row), .low = kMinJobs,
          .high = kMaxInstanceJobs});
  }
  file.instance.jobCount = row;
  file.jobsListed = row;
  return file;
}

}  // namespace sched::instance_file
