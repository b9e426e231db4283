#pragma once
// A table of texts, as a view shows it, and its two plain-text forms: CSV
// for files and tab-separated lines for the clipboard (a spreadsheet pastes
// them into cells). Both start with the header line.

#include <string>
#include <vector>

namespace sched {

struct TextTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// Comma-separated, one line per row, each ending in "\n". A cell that holds
// a comma, a quote, a line break or blanks at either end is quoted, its
// quotes doubled (RFC 4180).
std::string CsvText(const TextTable& table);

// Tab-separated, one line per row, each ending in "\n". Tabs and line breaks
// inside a cell become spaces.
std::string TabText(const TextTable& table);

}  // namespace sched
