/*
 * Applies texts for genetic algorithm settings by running each row's field rule, in table order,
 * on a working copy. It then reports every setting whose final value differs from what was asked.
 * GaSettingsTexts finds its slot for a setting name through the table's row index.
 */
#include "app/settings_texts.h"

#include "app/conversions.h"
#include "app/ga_settings_table.h"

#include <stdexcept>

namespace sched {

namespace {

std::size_t RowIndex(std::string_view key) {
  const GaSettingRow* row = GaSettingRowOf(key);
  // An unknown key throws invalid_argument instead of picking a slot.
  if (row == nullptr) throw std::invalid_argument("no GA setting named " + std::string(key));
  return GaSettingIndex(*row);
}

}  // namespace

GaSettingsTexts::GaSettingsTexts() : byRow(GaSettingRows().size()) {}

std::optional<std::string>& GaSettingsTexts::operator[](std::string_view key) { return byRow.at(RowIndex(key)); }

const std::optional<std::string>& GaSettingsTexts::operator[](std::string_view key) const {
  return byRow.at(RowIndex(key));
}

std::vector<SettingCorrection> ApplySettingsTexts(const GaSettingsTexts& texts, GaSettings& settings,
                                                  std::int32_t jobCount) {
  const std::span<const GaSettingRow> rows = GaSettingRows();
  struct Asked {
    const GaSettingRow* row;
    std::string text;
    std::int32_t value;
    bool given;
  };
  // Every text is converted before any rule runs, so a bad one changes nothing.
  std::vector<std::optional<Asked>> asked(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // SettingValueOfText may throw here, before result is made, so settings stays as it was.
    if (i < texts.byRow.size() && texts.byRow[i]) asked[i] = Asked{&rows[i], *texts.byRow[i], SettingValueOfText(rows[i], *texts.byRow[i]), true};
  }
  GaSettings result = settings;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GaSettingRow& row = rows[i];
    // A row that is not given but depends on a given row is checked on its value in force; e.g.
    // with population given and pool not, the pool is checked at its current value and flagged
    // given = false.
    if (!asked[i] && row.dependsOn >= 0 && asked[static_cast<std::size_t>(row.dependsOn)]) {
      const std::int32_t inForce = row.get(result);
      asked[i] = Asked{&row, IntToStr(inForce), inForce, false};
    }
    // leave runs the row's rule on result for jobCount, and later rows see what earlier ones left.
    if (asked[i]) row.leave(result, asked[i]->value, jobCount);
  }
  std::vector<SettingCorrection> corrections;
  // Given texts first, in the table's order, then the values in force that were checked.
  for (const bool given : {true, false}) {
    for (const std::optional<Asked>& a : asked) {
      if (a && a->given == given && a->row->get(result) != a->value) {
        corrections.push_back({std::string(a->row->key), a->text, a->row->get(result), a->given});
      }
    }
  }
  settings = result;
  return corrections;
}

}  // namespace sched
