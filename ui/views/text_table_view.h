#pragma once
// A read-only table of texts (app/text_table.h) that copies as
// tab-separated lines: Ctrl+C copies the header and the rows that hold a
// selected cell (all rows when nothing is selected), in the order shown,
// for a spreadsheet. A cell that shows a rounded number has its exact text
// as its tooltip, and copies take the exact texts. A sortable table sorts
// by a column when its header is clicked: numbers by value, other texts
// alphabetically, empty cells last.

#include "app/text_table.h"

#include <QTableWidget>

#include <set>
#include <vector>

namespace sched {

class TextTableView : public QTableWidget {
  Q_OBJECT

 public:
  TextTableView(QWidget* parent, const char* name);

  // How a row is set: plain, bold (a best row), or greyed (a row that
  // belongs to something else than the rest, shown for reference).
  enum class RowLook { plain, bold, grey };

  // Shows `table`, each row with its look (plain where none is given),
  // keeping the column the table is sorted by.
  void SetTable(const TextTable& table, const std::vector<RowLook>& looks = {});
  const TextTable& Table() const { return table_; }

  // Makes the table sortable by its headers.
  void SetSortable(bool sortable);

  // The row of Table() shown at view row `viewRow`.
  int TableRow(int viewRow) const;

  // The header and the rows holding a selected cell, or every row, in the
  // order shown.
  TextTable SelectedRows() const;

  // The header and every row, in the order shown.
  TextTable ShownTable() const;

  // Puts the tab-separated text of `table` on the clipboard.
  static void Copy(const TextTable& table);

 private:
  // The rows at the view rows in `selected` (every row when it is empty),
  // in the order shown.
  TextTable Rows(const std::set<int>& selected) const;

  TextTable table_;
};

}  // namespace sched
