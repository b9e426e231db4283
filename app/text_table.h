#pragma once
// A table of texts, as a view shows it, and its two plain-text forms: CSV
// for files and tab-separated lines for the clipboard (a spreadsheet pastes
// them into cells). Both start with the header line.
//
// A cell may show a rounded number ("3,43") and keep its exact text
// ("3,42714850250767") beside it: files and copies take the exact texts.

#include <string>
#include <vector>

namespace sched {

struct TextTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  // Row by row, the exact text of each cell whose shown text is rounded;
  // "" (or a missing row or cell) where the shown text is exact.
  std::vector<std::vector<std::string>> exact = {};
};

// The exact text of a cell: its exact text when it has one, else the shown.
const std::string& ExactCell(const TextTable& table, std::size_t row, std::size_t column);

// The table with every cell's exact text shown (and nothing kept beside).
TextTable ExactTable(const TextTable& table);

// Comma-separated, exact texts, one line per row, each ending in "\n". A cell that holds
// a comma, a quote, a line break or blanks at either end is quoted, its
// quotes doubled (RFC 4180).
std::string CsvText(const TextTable& table);

// Tab-separated, exact texts, one line per row, each ending in "\n". Tabs and line breaks
// inside a cell become spaces.
std::string TabText(const TextTable& table);

}  // namespace sched
