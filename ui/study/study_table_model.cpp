/*
 * Shows a StudySummary as a table of one method's configurations at a time. rows_ holds indexes
 * into summary_.rows for the method in method_, and each cell is worked out from its row on
 * demand. Number gives the value used for sorting and formatting, Text gives the displayed text,
 * and CellTip and HeaderTip give the tooltips. SetSummary refreshes in place when the method and
 * row count are unchanged and resets the model otherwise; ShowMethod switches the method with a
 * reset. Rows marked best get their own background, text colour and the bold table font.
 */
#include "ui/study/study_table_model.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/language.h"

#include "app/computing_time.h"
#include "app/result_text.h"
#include "app/study/summary_columns.h"
#include "app/study/summary_tables.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sched {

namespace {

// The best rows' background, and their text on it.
const QColor kBestBackground(0xcf, 0xec, 0xcf);
// Used together with kBestBackground, so that the best rows' text keeps its contrast on that
// background.
const QColor kBestText(0x10, 0x30, 0x10);

// The settings table's row of a settings column, or nullptr.
const GaSettingRow* SettingOf(int column) {
  // The settings columns form the range from kFirstSetting up to, but not including, kCmaxMean.
  // Column kFirstSetting + i maps to settings row i.
  if (column < StudyTableModel::kFirstSetting || column >= StudyTableModel::kCmaxMean) return nullptr;
  return &GaSettingRows()[static_cast<std::size_t>(column - StudyTableModel::kFirstSetting)];
}

// The summary column (summary_columns.h) of each statistics column.
const SummaryColumn* StatisticOf(int column) {
  // Maps the statistics columns to summary columns by key. A column not listed, such as a setting
  // or the configuration, gives nullptr.
  static const std::pair<int, const char*> kKeys[] = {
      {StudyTableModel::kMethod, "method"},        {StudyTableModel::kGapMean, "gapMean"},
      {StudyTableModel::kOptimumShare, "optimumShare"}, {StudyTableModel::kPValue, "pValue"},
      {StudyTableModel::kBest, "best"},            {StudyTableModel::kRuns, "runs"},
      {StudyTableModel::kCmaxMean, "cmaxMean"},    {StudyTableModel::kCmaxSd, "cmaxSd"},
      {StudyTableModel::kCmaxMin, "cmaxMin"},      {StudyTableModel::kCmaxMedian, "cmaxMedian"},
      {StudyTableModel::kCmaxMax, "cmaxMax"},      {StudyTableModel::kGapSd, "gapSd"},
      {StudyTableModel::kGapMin, "gapMin"},        {StudyTableModel::kGapMedian, "gapMedian"},
      {StudyTableModel::kGapMax, "gapMax"},        {StudyTableModel::kMeanSeconds, "meanSeconds"},
  };
  for (const auto& [at, key] : kKeys) {
    if (at == column) return SummaryColumnOf(key);
  }
  return nullptr;
}

// The number a cell shows and sorts by: shares in percent, as summarize shows them.
std::optional<double> Number(const ConfigurationSummary& row, int column) {
  if (column == StudyTableModel::kConfiguration) return static_cast<double>(row.configuration);
  if (const GaSettingRow* setting = SettingOf(column)) return setting->get(row.settings);
  const SummaryColumn* statistic = StatisticOf(column);
  // The method column has a summary column but no number. Text displays it, and data() sorts it by
  // its name.
  if (statistic == nullptr || column == StudyTableModel::kMethod) return std::nullopt;
  const std::optional<double> number = CellNumber(statistic->cell(row));
  if (!number) return std::nullopt;
  // textFactor scales the value the way summarize shows it, so shares come out in percent for both
  // display and sorting.
  return statistic->textFactor * *number;
}

// A number's text with the main window's decimal separator in place of the point.
QString Localized(const QString& text) {
  const char32_t separator = DecimalSeparator();
  // Only the point is replaced; QString::number produces no grouping separators in these formats.
  if (separator == U'.') return text;
  QString localized = text;
  return localized.replace(QLatin1Char('.'), QString::fromUcs4(&separator, 1));
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Text(const ConfigurationSummary& row, int column) {
  switch (column) {
    case StudyTableModel::kMethod: return MethodCaption(row.method);
    case StudyTableModel::kBest: return row.best ? QCoreApplication::translate("sched::StudyTableModel", "★ najlepsza") : QString();
    case StudyTableModel::kPValue:
      if (row.reference) return QCoreApplication::translate("sched::StudyTableModel", "odniesienie");
      break;
    default: break;
  }
  // Choice settings show the name of their value rather than the number stored for them.
  if (const GaSettingRow* setting = SettingOf(column); setting && setting->kind == GaSettingKind::kChoice) {
    return Utf8(SettingValueText(*setting, setting->get(row.settings)));
  }
  const std::optional<double> value = Number(row, column);
  if (!value) return {};
  // Decimals depend on the column family: three for Cmax, four for gaps, one for the optimum
  // share, and three significant digits for p. Anything else, such as the run count or the
  // configuration number, is shown as a whole number.
  switch (column) {
    case StudyTableModel::kCmaxMean:
    case StudyTableModel::kCmaxSd:
    case StudyTableModel::kCmaxMin:
    case StudyTableModel::kCmaxMedian:
    case StudyTableModel::kCmaxMax:
      return Localized(QString::number(*value, 'f', 3));
    case StudyTableModel::kGapMean:
    case StudyTableModel::kGapSd:
    case StudyTableModel::kGapMin:
    case StudyTableModel::kGapMedian:
    case StudyTableModel::kGapMax:
      return Localized(QString::number(*value, 'f', 4));
    case StudyTableModel::kOptimumShare: return Localized(QString::number(*value, 'f', 1));
    case StudyTableModel::kMeanSeconds: return Localized(Utf8(SecondsText(*value)));
    case StudyTableModel::kPValue: return Localized(QString::number(*value, 'g', 3));
    default: return QString::number(*value, 'f', 0);
  }
}

QString SettingsText(const GaSettings& s) { return Utf8(SettingsDescription(s, InstalledCaptionLanguage())); }

// A cell's tooltip: the configuration's settings, the test's details, the exact value.
QString CellTip(const ConfigurationSummary& row, int column) {
  switch (column) {
    case StudyTableModel::kConfiguration:
      // The configuration cell's tip spells out all of that configuration's settings.
      return QStringLiteral("Konfiguracja %1: %2").arg(row.configuration).arg(SettingsText(row.settings));
    case StudyTableModel::kBest:
      return row.best ? QCoreApplication::translate("sched::StudyTableModel", "Najmniejsza średnia swojej metody (remisy oznaczone wszystkie)") : QString();
    case StudyTableModel::kPValue:
      if (row.reference) return QCoreApplication::translate("sched::StudyTableModel", "Z tą konfiguracją porównuje się pozostałe");
      // With neither the reference flag nor a test result, the p-value cell has no tooltip.
      if (row.versusBest) {
        const WilcoxonResult& w = *row.versusBest;
        return QCoreApplication::translate("sched::StudyTableModel", "p = %1; par: %2, różnych od zera: %3; %4")
            .arg(Localized(Utf8(NumberText(w.pValue))))
            .arg(w.pairs)
            .arg(w.nonZero)
            .arg(w.exact ? QCoreApplication::translate("sched::StudyTableModel", "rozkład dokładny") : QCoreApplication::translate("sched::StudyTableModel", "przybliżenie normalne"));
      }
      return {};
    default: break;
  }
  return {};
}

// What each column's numbers are, and what they are against. `reference`:
// the configuration the tests compare with; `byGap`: the runs recorded the optimum.
QString HeaderTip(int column, const ConfigurationSummary* reference, bool byGap) {
  // Settings columns take their tip from the settings table, in the installed caption language.
  if (const GaSettingRow* setting = SettingOf(column)) return Utf8(std::string(ColumnTip(*setting, InstalledCaptionLanguage())));
  const QString over = QCoreApplication::translate("sched::StudyTableModel", " po przebiegach tej konfiguracji i metody (zadania × powtórzenia)");
  const QString gap = QCoreApplication::translate("sched::StudyTableModel", "odstępu od optimum w procentach, 100 · (Cmax − optimum) / optimum, gdzie optimum to Cmax przeszukiwania "
      "wyczerpującego na tym samym zadaniu");
  switch (column) {
    case StudyTableModel::kConfiguration:
      return QCoreApplication::translate("sched::StudyTableModel", "Numer konfiguracji (od 0, jak w pliku wyników); jej ustawienia w kolumnach po prawej "
                            "i w podpowiedzi komórki");
    case StudyTableModel::kMethod:
      return QCoreApplication::translate("sched::StudyTableModel", "Metoda wierszy: GA (algorytm genetyczny) albo hybryda (GA z lokalnym spadkiem); "
                            "przełącznik nad tabelą wybiera metodę");
    case StudyTableModel::kGapMean: return QCoreApplication::translate("sched::StudyTableModel", "Średnia ") + gap + over + QCoreApplication::translate("sched::StudyTableModel", "; 0 = zawsze optimum");
    case StudyTableModel::kOptimumShare:
      return QCoreApplication::translate("sched::StudyTableModel", "Odsetek przebiegów, w których metoda osiągnęła optimum (Cmax równy Cmax przeszukiwania "
                            "wyczerpującego), w procentach");
    case StudyTableModel::kPValue: {
      // What the test compared depends on byGap: the gaps to the optimum when these were recorded,
      // otherwise Cmax.
      const QString measure = byGap ? QCoreApplication::translate("sched::StudyTableModel", "odstępów od optimum") : QStringLiteral("Cmax");
      // When no reference row is among the shown rows, the text names the best configuration in
      // general terms.
      const QString against =
          reference ? QCoreApplication::translate("sched::StudyTableModel", "konfiguracji %1 tej samej metody (najlepszej; przy remisie tej o najniższym "
                                     "numerze)")
                          .arg(reference->configuration)
                    : QCoreApplication::translate("sched::StudyTableModel", "najlepszej konfiguracji tej samej metody (przy remisie tej o najniższym numerze)");
      return QCoreApplication::translate("sched::StudyTableModel", "p-wartość dwustronnego testu Wilcoxona dla par: %1 tej konfiguracji wobec %2, "
                            "w parach (zadanie, powtórzenie), które mają obie. Małe p (np. poniżej %3): "
                            "różnica raczej nieprzypadkowa. „odniesienie”: konfiguracja, z którą się porównuje")
          .arg(measure, against, Localized(QStringLiteral("0.05")));
    }
    case StudyTableModel::kBest:
      return byGap ? QCoreApplication::translate("sched::StudyTableModel", "★: najmniejszy średni odstęp od optimum wśród konfiguracji tej metody; "
                                    "wszystkie równe najmniejszemu są oznaczone")
                   : QCoreApplication::translate("sched::StudyTableModel", "★: najmniejszy średni Cmax wśród konfiguracji tej metody (optimum nie liczono); "
                                    "wszystkie równe najmniejszemu są oznaczone");
    case StudyTableModel::kRuns:
      return QCoreApplication::translate("sched::StudyTableModel", "Przebiegi z wynikiem tej metody (bez zakończonych błędem obliczeń)");
    case StudyTableModel::kCmaxMean: return QCoreApplication::translate("sched::StudyTableModel", "Średni Cmax") + over;
    case StudyTableModel::kCmaxSd: return QCoreApplication::translate("sched::StudyTableModel", "Odchylenie standardowe (z próby) Cmax") + over;
    case StudyTableModel::kCmaxMin: return QStringLiteral("Najmniejszy Cmax") + over;
    case StudyTableModel::kCmaxMedian: return QStringLiteral("Mediana Cmax") + over;
    case StudyTableModel::kCmaxMax: return QCoreApplication::translate("sched::StudyTableModel", "Największy Cmax") + over;
    case StudyTableModel::kGapSd: return QCoreApplication::translate("sched::StudyTableModel", "Odchylenie standardowe (z próby) ") + gap + over;
    case StudyTableModel::kGapMin: return QCoreApplication::translate("sched::StudyTableModel", "Najmniejsza wartość ") + gap + over;
    case StudyTableModel::kGapMedian: return QStringLiteral("Mediana ") + gap + over;
    case StudyTableModel::kGapMax: return QCoreApplication::translate("sched::StudyTableModel", "Największa wartość ") + gap + over;
    case StudyTableModel::kMeanSeconds:
      return QCoreApplication::translate("sched::StudyTableModel", "Średni czas przebiegu (GA i hybryda) w sekundach");
    default: return {};
  }
}

}  // namespace

int StudyTableModel::SettingColumn(std::string_view key) {
  const GaSettingRow* row = GaSettingRowOf(key);
  // An unknown key gives -1; otherwise the result is the setting's position in the settings table,
  // offset by kFirstSetting.
  return row == nullptr ? -1 : kFirstSetting + static_cast<int>(GaSettingIndex(*row));
}

QString MethodCaption(const std::string& method) {
  if (method == "ga") return QStringLiteral("GA");
  if (method == "hybrid") return QCoreApplication::translate("sched::StudyTableModel", "hybryda");
  return Utf8(method);
}

std::vector<std::string> StudyTableModel::Methods() const {
  std::vector<std::string> methods;
  // Methods come in order of first appearance, each once. The first one becomes the shown method
  // when the current one disappears.
  for (const ConfigurationSummary& row : summary_.rows) {
    if (std::find(methods.begin(), methods.end(), row.method) == methods.end()) methods.push_back(row.method);
  }
  return methods;
}

std::vector<std::size_t> StudyTableModel::RowsOf(const std::string& method) const {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < summary_.rows.size(); ++i) {
    if (summary_.rows[i].method == method) rows.push_back(i);
  }
  return rows;
}

void StudyTableModel::SetSummary(const StudySummary& summary) {
  const std::size_t before = rows_.size();
  summary_ = summary;
  const std::vector<std::string> methods = Methods();
  const bool keep = std::find(methods.begin(), methods.end(), method_) != methods.end();
  // Keeps the shown method if the new summary still has it. Otherwise it falls back to the first
  // method, or to none for an empty summary.
  std::string method = keep ? method_ : (methods.empty() ? std::string() : methods.front());
  std::vector<std::size_t> rows = RowsOf(method);
  // With the same method and the same number of rows, views keep their rows and only repaint: 4 ga
  // rows before and after emit dataChanged over every cell. A changed row count or method needs a
  // reset.
  if (keep && rows.size() == before) {
    rows_ = std::move(rows);
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    // Header tooltips depend on the reference row and on whether gaps exist, and both may change
    // with the new summary.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    return;
  }
  beginResetModel();
  method_ = std::move(method);
  rows_ = std::move(rows);
  endResetModel();
}

void StudyTableModel::ShowMethod(const std::string& method) {
  // Asking for the method already shown causes no reset.
  if (method == method_) return;
  beginResetModel();
  method_ = method;
  rows_ = RowsOf(method);
  endResetModel();
}

const ConfigurationSummary& StudyTableModel::Row(int row) const {
  // Callers pass a row below rowCount(), which data() checks first.
  return summary_.rows[rows_[static_cast<std::size_t>(row)]];
}

const ConfigurationSummary* StudyTableModel::Reference() const {
  for (const std::size_t i : rows_) {
    // Returns the first reference among the shown rows, or nullptr.
    if (summary_.rows[i].reference) return &summary_.rows[i];
  }
  return nullptr;
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ConfigurationSummary& row = Row(index.row());
  switch (role) {
    case Qt::DisplayRole: return Text(row, index.column());
    case Qt::ToolTipRole: {
      const QString tip = CellTip(row, index.column());
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case kSortRole: {
      if (index.column() == kMethod) return QString::fromStdString(row.method);
      // p-values lie between 0 and 1, so 2.0 puts the reference row after all of them in ascending
      // order.
      if (index.column() == kPValue && row.reference) return 2.0;  // after every p-value
      const std::optional<double> value = Number(row, index.column());
      // An empty cell gives an invalid QVariant as its sort value.
      return value ? QVariant(*value) : QVariant();
    }
    case Qt::TextAlignmentRole:
      return index.column() == kMethod || index.column() == kBest ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
      return row.best ? QVariant(TableFont(true)) : QVariant();
    case Qt::BackgroundRole: return row.best ? QVariant(QBrush(kBestBackground)) : QVariant();
    case Qt::ForegroundRole: return row.best ? QVariant(QBrush(kBestText)) : QVariant();
    default: return {};
  }
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role == Qt::ToolTipRole) {
    const ConfigurationSummary* reference = Reference();
    // byGap follows the reference row when there is one, otherwise any shown row that has a gap.
    // With no rows at all it is treated as true.
    const bool byGap = reference ? reference->gap.has_value()
                                 : std::any_of(rows_.begin(), rows_.end(),
                                               [this](std::size_t i) { return summary_.rows[i].gap.has_value(); });
    return HeaderTip(section, reference, byGap || rows_.empty());
  }
  // Roles other than display and tooltip fall back to the base class.
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (const GaSettingRow* setting = SettingOf(section)) {
    std::string header = Capitalized(ShortName(*setting, InstalledCaptionLanguage()));
    if (!setting->unit.empty()) header.append(" ").append(setting->unit);
    return Utf8(header);
  }
  // Headers of the non-settings columns, in column order with the settings columns taken out.
  // QT_TRANSLATE_NOOP only marks them, so that translate() below can look them up at run time.
  static const char* const kHeaders[kColumnCount - kGaSettingCount] = {
      QT_TRANSLATE_NOOP("sched::StudyTableModel", "Konf."),        QT_TRANSLATE_NOOP("sched::StudyTableModel", "Metoda"),        QT_TRANSLATE_NOOP("sched::StudyTableModel", "Odstęp % śr."), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Optimum %"),   QT_TRANSLATE_NOOP("sched::StudyTableModel", "p (Wilcoxon)"), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Najlepsza"),
      QT_TRANSLATE_NOOP("sched::StudyTableModel", "Przebiegi"),
      QT_TRANSLATE_NOOP("sched::StudyTableModel", "Cmax śr."),      QT_TRANSLATE_NOOP("sched::StudyTableModel", "Cmax odch."),   QT_TRANSLATE_NOOP("sched::StudyTableModel", "Cmax min"),    QT_TRANSLATE_NOOP("sched::StudyTableModel", "Cmax mediana"), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Cmax maks."),
      QT_TRANSLATE_NOOP("sched::StudyTableModel", "Odstęp % odch."), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Odstęp % min"), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Odstęp % mediana"), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Odstęp % maks."), QT_TRANSLATE_NOOP("sched::StudyTableModel", "Czas śr. [s]")};
  // Sections before the settings index the array directly. Sections after them are shifted down by
  // the number of settings, so they land on the entries that follow.
  const int header = section < kFirstSetting ? section : section - static_cast<int>(kGaSettingCount);
  return QCoreApplication::translate("sched::StudyTableModel", kHeaders[header]);
}

}  // namespace sched
