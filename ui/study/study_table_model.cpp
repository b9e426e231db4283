#include "ui/study/study_table_model.h"

#include "app/computing_time.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <cmath>
#include <optional>

namespace sched {

namespace {

std::optional<double> Number(const ConfigurationSummary& row, int column) {
  const GaSettings& s = row.settings;
  const auto part = [](const std::optional<Description>& d, auto member) -> std::optional<double> {
    if (!d) return std::nullopt;
    return member(*d);
  };
  switch (column) {
    case StudyTableModel::kConfiguration: return static_cast<double>(row.configuration);
    case StudyTableModel::kPopulationSize: return s.populationSize;
    case StudyTableModel::kGenerationCount: return s.generationCount;
    case StudyTableModel::kParentPoolSize: return s.parentPoolSize;
    case StudyTableModel::kPmxFrom: return s.pmxFrom;
    case StudyTableModel::kPmxTo: return s.pmxTo;
    case StudyTableModel::kMutationPerMille: return s.mutationPerMille;
    case StudyTableModel::kRuns: return static_cast<double>(row.runs);
    case StudyTableModel::kCmaxMean: return part(row.cmax, [](const Description& d) { return d.mean; });
    case StudyTableModel::kCmaxSd: return row.cmax ? row.cmax->standardDeviation : std::nullopt;
    case StudyTableModel::kCmaxMin: return part(row.cmax, [](const Description& d) { return d.minimum; });
    case StudyTableModel::kCmaxMedian: return part(row.cmax, [](const Description& d) { return d.median; });
    case StudyTableModel::kCmaxMax: return part(row.cmax, [](const Description& d) { return d.maximum; });
    case StudyTableModel::kGapMean: return part(row.gap, [](const Description& d) { return d.mean; });
    case StudyTableModel::kGapSd: return row.gap ? row.gap->standardDeviation : std::nullopt;
    case StudyTableModel::kGapMin: return part(row.gap, [](const Description& d) { return d.minimum; });
    case StudyTableModel::kGapMedian: return part(row.gap, [](const Description& d) { return d.median; });
    case StudyTableModel::kGapMax: return part(row.gap, [](const Description& d) { return d.maximum; });
    case StudyTableModel::kOptimumShare:
      return row.optimumShare ? std::optional<double>(100 * *row.optimumShare) : std::nullopt;
    case StudyTableModel::kMeanSeconds: return row.meanSeconds;
    case StudyTableModel::kPValue:
      return row.versusBest ? std::optional<double>(row.versusBest->pValue) : std::nullopt;
    default: return std::nullopt;
  }
}

QString Text(const ConfigurationSummary& row, int column) {
  if (column == StudyTableModel::kMethod) return QString::fromStdString(row.method);
  if (column == StudyTableModel::kPValue && row.best) return QStringLiteral("najlepsza");
  const std::optional<double> value = Number(row, column);
  if (!value) return {};
  switch (column) {
    case StudyTableModel::kCmaxMean:
    case StudyTableModel::kCmaxSd:
    case StudyTableModel::kCmaxMin:
    case StudyTableModel::kCmaxMedian:
    case StudyTableModel::kCmaxMax:
      return QString::number(*value, 'f', 3);
    case StudyTableModel::kGapMean:
    case StudyTableModel::kGapSd:
    case StudyTableModel::kGapMin:
    case StudyTableModel::kGapMedian:
    case StudyTableModel::kGapMax:
      return QString::number(*value, 'f', 4);
    case StudyTableModel::kOptimumShare: return QString::number(*value, 'f', 1);
    case StudyTableModel::kMeanSeconds: return QString::fromStdString(SecondsText(*value));
    case StudyTableModel::kPValue: return QString::number(*value, 'g', 3);
    default: return QString::number(*value, 'f', 0);
  }
}

}  // namespace

void StudyTableModel::SetSummary(const StudySummary& summary) {
  const bool sameRows = summary.rows.size() == summary_.rows.size();
  if (!sameRows) beginResetModel();
  summary_ = summary;
  if (!sameRows) {
    endResetModel();
  } else if (!summary_.rows.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
  }
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(summary_.rows.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ConfigurationSummary& row = summary_.rows[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return Text(row, index.column());
    case kSortRole: {
      if (index.column() == kMethod) return QString::fromStdString(row.method);
      if (index.column() == kPValue && row.best) return 2.0;  // after every p-value
      const std::optional<double> value = Number(row, index.column());
      return value ? QVariant(*value) : QVariant();
    }
    case Qt::TextAlignmentRole:
      return index.column() == kMethod ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
      if (row.best) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  static const char* const kHeaders[kColumnCount] = {
      "Konf.",         "Populacja",     "Pokolenia",  "Pula",        "PMX od",       "PMX do",
      "Mutacja ‰",     "Metoda",        "Przebiegi",  "Cmax śr.",    "Cmax odch.",   "Cmax min",
      "Cmax mediana",  "Cmax maks.",    "Odstęp % śr.", "Odstęp % odch.", "Odstęp % min", "Odstęp % mediana",
      "Odstęp % maks.", "Optimum %",    "Czas śr. [s]", "p (Wilcoxon)"};
  return QString::fromUtf8(kHeaders[section]);
}

}  // namespace sched
