#pragma once
// A read-only table of texts (app/text_table.h) that copies as
// tab-separated lines: Ctrl+C copies the header and the rows that hold a
// selected cell (all rows when nothing is selected), for a spreadsheet.

#include "app/text_table.h"

#include <QTableWidget>

#include <vector>

namespace sched {

class TextTableView : public QTableWidget {
  Q_OBJECT

 public:
  TextTableView(QWidget* parent, const char* name);

  // Shows `table`; rows marked in `boldRows` are set in bold.
  void SetTable(const TextTable& table, const std::vector<bool>& boldRows = {});
  const TextTable& Table() const { return table_; }

  // The header and the rows holding a selected cell, or every row.
  TextTable SelectedRows() const;

  // Puts the tab-separated text of `table` on the clipboard.
  static void Copy(const TextTable& table);

 private:
  TextTable table_;
};

}  // namespace sched
