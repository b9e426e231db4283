#include "ui/views/text_table_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

#include <set>

namespace sched {

namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A number as the window writes it: digits, a sign, the separator, an
// exponent; no blanks. Numbers line up on the right.
bool IsNumber(const QString& text) {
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

}  // namespace

TextTableView::TextTableView(QWidget* parent, const char* name) : QTableWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setAlternatingRowColors(true);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  auto* copy = new QAction(QStringLiteral("Kopiuj"), this);
  copy->setObjectName(QString::fromLatin1(name) + QStringLiteral("Kopiuj"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QAction::triggered, this, [this] { Copy(SelectedRows()); });
  addAction(copy);
}

void TextTableView::SetTable(const TextTable& table, const std::vector<bool>& boldRows) {
  table_ = table;
  clearContents();
  setColumnCount(static_cast<int>(table.header.size()));
  setRowCount(static_cast<int>(table.rows.size()));
  QStringList header;
  for (const std::string& caption : table.header) header << Utf8(caption);
  setHorizontalHeaderLabels(header);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const bool bold = r < boldRows.size() && boldRows[r];
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(Utf8(table.rows[r][c]));
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      if (IsNumber(item->text())) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  resizeColumnsToContents();
}

TextTable TextTableView::SelectedRows() const {
  std::set<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.insert(index.row());
  if (rows.empty()) return table_;
  TextTable selected{table_.header, {}};
  for (const int r : rows) {
    if (r >= 0 && r < static_cast<int>(table_.rows.size())) selected.rows.push_back(table_.rows[static_cast<std::size_t>(r)]);
  }
  return selected;
}

void TextTableView::Copy(const TextTable& table) { QApplication::clipboard()->setText(Utf8(TabText(table))); }

}  // namespace sched
