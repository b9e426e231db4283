#pragma once
// The table of configurations as a Qt item model: one row per configuration
// of one method (ga or hybrid, chosen with ShowMethod), so that a column
// reads down one method. The columns that answer the study come first
// (configuration, method, mean gap, share at the optimum, p-value, the best
// mark), the settings and the other statistics after them. The display role
// holds the text shown, with the main window's decimal separator; kSortRole
// the number a column sorts by (none for a value that does not exist), and
// the method's key ("ga", "hybrid") in the method column. The best rows, ties
// included, are bold on a background of their own; every header says in its
// tooltip what its numbers are and what they are against. The settings'
// columns, their headers and tips come from the settings table, in the
// window's language.

#include "app/ga_settings_table.h"
#include "app/study/study_summary.h"

#include <QAbstractTableModel>

#include <string>
#include <string_view>
#include <vector>

namespace sched {

class StudyTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kSortRole = Qt::UserRole + 1;

  enum Column {
    kConfiguration,
    kMethod,
    kGapMean,
    kOptimumShare,
    kPValue,
    kBest,
    kRuns,
    // One column per row of the settings table (ga_settings_table.h), in its order.
    kFirstSetting,
    kCmaxMean = kFirstSetting + static_cast<int>(kGaSettingCount),
    kCmaxSd,
    kCmaxMin,
    kCmaxMedian,
    kCmaxMax,
    kGapSd,
    kGapMin,
    kGapMedian,
    kGapMax,
    kMeanSeconds,
    kColumnCount
  };
  // The columns a reader needs without scrolling.
  static constexpr Column kKeyColumns[] = {kConfiguration, kMethod, kGapMean, kOptimumShare, kPValue, kBest};

  // The column of the setting named `key` (ga_settings_table.h), -1 for none.
  static int SettingColumn(std::string_view key);

  using QAbstractTableModel::QAbstractTableModel;

  // Keeps the method shown when the summary has its rows, else shows the
  // summary's first method.
  void SetSummary(const StudySummary& summary);
  const StudySummary& Summary() const { return summary_; }

  // The methods the summary has rows of, in their order ("ga", "hybrid").
  std::vector<std::string> Methods() const;
  void ShowMethod(const std::string& method);
  const std::string& ShownMethod() const { return method_; }

  // The row shown at `row`.
  const ConfigurationSummary& Row(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::size_t> RowsOf(const std::string& method) const;
  const ConfigurationSummary* Reference() const;  // of the method shown

  StudySummary summary_;
  std::string method_;
  std::vector<std::size_t> rows_;  // the summary's rows of method_
};

// "GA" or "hybryda", as the study window's method boxes name them.
QString MethodCaption(const std::string& method);

}  // namespace sched
