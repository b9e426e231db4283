#include "app/field_id.h"

#include <array>
#include <string_view>

namespace sched {

std::string FieldName(FieldId id) {
  constexpr std::array<std::string_view, static_cast<int>(FieldId::a1)> kOtherFields{
      "los", "lpokolen", "prodzicielska", "pmx1", "pmx2", "pmutacji", "MaskEdit1"};
  const int index = static_cast<int>(id);
  if (index < static_cast<int>(FieldId::a1)) return std::string(kOtherFields[index]);
  return JobFieldName(index - static_cast<int>(FieldId::a1));
}

}  // namespace sched
