#pragma once
// The table of configurations as a Qt item model: one row per configuration
// and recorded method, the columns of the study's CSV table. The display
// role holds the text shown, kSortRole the number a column sorts by (none
// for a value that does not exist).

#include "app/study/study_summary.h"

#include <QAbstractTableModel>

namespace sched {

class StudyTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kSortRole = Qt::UserRole + 1;

  enum Column {
    kConfiguration,
    kPopulationSize,
    kGenerationCount,
    kParentPoolSize,
    kPmxFrom,
    kPmxTo,
    kMutationPerMille,
    kMethod,
    kRuns,
    kCmaxMean,
    kCmaxSd,
    kCmaxMin,
    kCmaxMedian,
    kCmaxMax,
    kGapMean,
    kGapSd,
    kGapMin,
    kGapMedian,
    kGapMax,
    kOptimumShare,
    kMeanSeconds,
    kPValue,
    kColumnCount
  };

  using QAbstractTableModel::QAbstractTableModel;

  void SetSummary(const StudySummary& summary);
  const StudySummary& Summary() const { return summary_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  StudySummary summary_;
};

}  // namespace sched
