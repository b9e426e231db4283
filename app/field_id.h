#pragma once
// The window's input fields as the rules address them: one id per field, named
// after its control. The forty job fields follow in job field table order, so
// JobFieldId(entry) is the field of table entry 0..39.

#include <cstdint>
#include <string>

namespace sched {

enum class FieldId : std::uint8_t {
  los, lpokolen, prodzicielska, pmx1, pmx2, pmutacji, MaskEdit1,
  a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
  b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15, b16, b17, b18, b19, b20,
};

inline constexpr int kFieldCount = static_cast<int>(FieldId::b20) + 1;
inline constexpr int kJobFieldCount = kFieldCount - static_cast<int>(FieldId::a1);
static_assert(kJobFieldCount == 40);

// The field of job field table entry 0..39: a1..a20, then b1..b20.
constexpr FieldId JobFieldId(int entry) { return static_cast<FieldId>(static_cast<int>(FieldId::a1) + entry); }

// The control's object name: "los", ..., "MaskEdit1", "a1", ..., "b20".
std::string FieldName(FieldId id);

}  // namespace sched
