/*
 * Fills a QTableWidget from a TextTable it keeps as table_, tagging each cell with two item data
 * roles: its row in table_ and its exact text. Sorting moves the cells around, so TableRow reads
 * the tag on a view row's first cell to find its row in table_. Rows uses that to rebuild a
 * TextTable in the shown order, exact texts included. The copy action made in the constructor
 * passes SelectedRows to Copy, which puts their tab-separated text on the clipboard.
 */
#include "ui/views/text_table_view.h"

#include "app/readable_numbers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>

#include <set>

namespace sched {

namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A number as the window writes it: digits, a sign, the separator, an
// exponent; no blanks. Numbers line up on the right.
bool IsNumber(const QString& text) {
  // Any digit makes a number unless a blank or a letter other than E turns up. For example,
  // "-1,5E3" passes, "12 ms" fails on its blank, and "-" fails for lack of a digit.
  bool digit = false;
  for (const QChar c : text) {
    if (c.isDigit()) {
      digit = true;
    } else if (c.isSpace() || (c.isLetter() && c != u'E')) {
      return false;
    }
  }
  return digit;
}

// The cell's row in table_, which stays attached to the item when sorting moves it.
constexpr int kTableRowRole = Qt::UserRole;
// The cell's exact text, which the comparison below reads instead of the rounded text shown.
constexpr int kExactRole = Qt::UserRole + 1;

// A cell that sorts numbers by value (from their exact text), numbers
// before words, and empty cells last in either direction of the sort.
class Item : public QTableWidgetItem {
 public:
  using QTableWidgetItem::QTableWidgetItem;

  bool operator<(const QTableWidgetItem& other) const override {
    const QString mine = data(kExactRole).toString();
    const QString theirs = other.data(kExactRole).toString();
    // A cell outside any table compares as in an ascending sort.
    const bool ascending = tableWidget() == nullptr ||
                           tableWidget()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    // With the result flipped by the direction, empty cells end last both ways. Ascending with
    // mine empty gives true != true, so it is not less and goes last. Descending with mine empty
    // gives true != false, so it is "less", which a descending sort puts at the end.
    if (mine.isEmpty() != theirs.isEmpty()) return mine.isEmpty() != ascending;
    double x = 0, y = 0;
    const bool xNumber = ReadShownNumber(mine.toStdString(), x);
    const bool yNumber = ReadShownNumber(theirs.toStdString(), y);
    if (xNumber && yNumber) return x < y;
    // Exactly one side is a number here, and the number sorts first.
    if (xNumber != yNumber) return xNumber;
    // Two words compare in the user's locale rather than by code points.
    return QString::localeAwareCompare(mine, theirs) < 0;
  }
};

}  // namespace

TextTableView::TextTableView(QWidget* parent, const char* name) : QTableWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setAlternatingRowColors(true);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  auto* copy = new QAction(QCoreApplication::translate("sched::TextTableView", "Kopiuj"), this);
  copy->setObjectName(QString::fromLatin1(name) + QStringLiteral("Kopiuj"));
  copy->setShortcut(QKeySequence::Copy);
  // Ctrl+C acts only while the focus is inside this table, so several tables in one window each
  // copy their own rows.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // SelectedRows gives every row when nothing is selected, so Ctrl+C with no selection copies the
  // whole table.
  connect(copy, &QAction::triggered, this, [this] { Copy(SelectedRows()); });
  addAction(copy);
}

void TextTableView::SetSortable(bool sortable) {
  // An indicator on column -1 means no column is sorted, so rows keep the table's order until a
  // header is clicked.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the table's own order at first
  horizontalHeader()->setSortIndicatorShown(sortable);
  horizontalHeader()->setSectionsClickable(sortable);
  setSortingEnabled(sortable);
}

void TextTableView::SetTable(const TextTable& table, const std::vector<RowLook>& looks) {
  const bool sorting = isSortingEnabled();
  setSortingEnabled(false);  // while filling: rows would move under the loop
  table_ = table;
  // Deletes the old items but keeps the header, which the next lines resize and relabel.
  clearContents();
  setColumnCount(static_cast<int>(table.header.size()));
  setRowCount(static_cast<int>(table.rows.size()));
  QStringList header;
  for (const std::string& caption : table.header) header << Utf8(caption);
  setHorizontalHeaderLabels(header);
  const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // Rows past the end of `looks` are plain.
    const RowLook look = r < looks.size() ? looks[r] : RowLook::plain;
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      auto* item = new Item(Utf8(table.rows[r][c]));
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      item->setData(kTableRowRole, static_cast<int>(r));
      const QString exact = Utf8(ExactCell(table, r, c));
      item->setData(kExactRole, exact);
      // A tooltip only where the shown text is rounded, i.e. differs from the exact text.
      if (exact != item->text()) item->setToolTip(exact);
      // Alignment is judged on the shown text, so a column can mix right-aligned numbers and
      // left-aligned words.
      if (IsNumber(item->text())) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (look == RowLook::bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      } else if (look == RowLook::grey) {
        item->setForeground(grey);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
      }
      setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  setSortingEnabled(sorting);  // sorts again by the column chosen before
  resizeColumnsToContents();
}

// A view row with no item in its first column maps to the same table row.
int TextTableView::TableRow(int viewRow) const {
  const QTableWidgetItem* first = item(viewRow, 0);
  return first != nullptr ? first->data(kTableRowRole).toInt() : viewRow;
}

TextTable TextTableView::ShownTable() const { return Rows({}); }

TextTable TextTableView::SelectedRows() const {
  std::set<int> selected;
  // Each selected cell gives an index; the set keeps each row once, in view order, so the copy
  // follows the shown order.
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) selected.insert(index.row());
  return Rows(selected);
}

TextTable TextTableView::Rows(const std::set<int>& selected) const {
  TextTable rows{table_.header, {}, {}};
  for (int viewRow = 0; viewRow < rowCount(); ++viewRow) {
    if (!selected.empty() && !selected.contains(viewRow)) continue;
    const auto r = static_cast<std::size_t>(TableRow(viewRow));
    // Skips view rows whose tag points beyond the kept table.
    if (r >= table_.rows.size()) continue;
    rows.rows.push_back(table_.rows[r]);
    // A row without exact texts in table_ gets an empty list, keeping exact aligned with rows.
    rows.exact.push_back(r < table_.exact.size() ? table_.exact[r] : std::vector<std::string>{});
  }
  return rows;
}

void TextTableView::Copy(const TextTable& table) { QApplication::clipboard()->setText(Utf8(TabText(table))); }

}  // namespace sched
