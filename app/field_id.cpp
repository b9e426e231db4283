/*
 * Builds each input field's control name from its id: the seven parameter fields come from a fixed
 * table, and each job field is a letter and a number.
 */
#include "app/field_id.h"

#include <array>
#include <string_view>

namespace sched {

std::string FieldName(FieldId id) {
  constexpr int kFirstJobField = static_cast<int>(FieldId::a1);
  constexpr std::array<std::string_view, kFirstJobField> kOtherFields{
      "los", "lpokolen", "prodzicielska", "pmx1", "pmx2", "pmutacji", "MaskEdit1"};
  const int index = static_cast<int>(id);
  if (index < kFirstJobField) return std::string(kOtherFields[index]);
  const int entry = index - kFirstJobField;
  // Entries 0..19 take 'a' and 20..39 take 'b'. For example, b3 is index 29, which is entry 22,
  // which gives 'b' and 22 % 20 + 1 = 3.
  std::string name(1, entry < kJobFieldCount / 2 ? 'a' : 'b');
  name += std::to_string(entry % (kJobFieldCount / 2) + 1);
  return name;
}

}  // namespace sched
