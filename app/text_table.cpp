/*
 * Writes a TextTable as CSV or tab-separated text. ExactTable first puts each cell's exact text in
 * place of the shown one. Lines then writes the header and each row, joining the cells with the
 * separator through a per-cell formatter and ending each line with a newline.
 */
#include "app/text_table.h"

namespace sched {

namespace {

std::string CsvCell(const std::string& cell) {
  // front() and back() are checked only on a non-empty cell, and an empty cell stays unquoted.
  const bool quote = cell.find_first_of(",\"\r\n") != std::string::npos ||
                     (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
  if (!quote) return cell;
  std::string text = "\"";
  for (const char c : cell) {
    // Each quote is doubled: a"b becomes "a""b".
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

std::string TabCell(std::string cell) {
  for (char& c : cell) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return cell;
}

template <typename Cell>
std::string Lines(const TextTable& table, char separator, Cell cell) {
  std::string text;
  const auto line = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += separator;
      text += cell(cells[i]);
    }
    text += '\n';
  };
  line(table.header);
  for (const auto& row : table.rows) line(row);
  return text;
}

}  // namespace

const std::string& ExactCell(const TextTable& table, std::size_t row, std::size_t column) {
  // A short exact table or an empty text falls back to the shown cell, which must itself exist.
  if (row < table.exact.size() && column < table.exact[row].size() && !table.exact[row][column].empty()) {
    return table.exact[row][column];
  }
  return table.rows[row][column];
}

TextTable ExactTable(const TextTable& table) {
  TextTable exact{table.header, table.rows, {}};
  for (std::size_t r = 0; r < exact.rows.size(); ++r) {
    for (std::size_t c = 0; c < exact.rows[r].size(); ++c) exact.rows[r][c] = ExactCell(table, r, c);
  }
  return exact;
}

std::string CsvText(const TextTable& table) { return Lines(ExactTable(table), ',', CsvCell); }

std::string TabText(const TextTable& table) { return Lines(ExactTable(table), '\t', TabCell); }

}  // namespace sched
