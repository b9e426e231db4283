#pragma once
// The names of the instance kinds (model/job_instance.h): the English name
// that texts and tables show, and the word that files and the command line
// take.
//
//   kind                 name                                  word
//   base                 "base"                                base
//   releaseTimes         "release times"                       release
//   boundedShortening    "bounded shortening"                  bounded
//   releaseAndBounded    "release times + bounded shortening"  release-bounded

#include "model/job_instance.h"

#include <array>
#include <optional>
#include <string_view>

namespace sched {

inline constexpr std::array<InstanceKind, 4> kInstanceKinds{
    InstanceKind::base, InstanceKind::releaseTimes, InstanceKind::boundedShortening, InstanceKind::releaseAndBounded};

std::string_view InstanceKindName(InstanceKind kind);
std::string_view InstanceKindWord(InstanceKind kind);
// The kind of a word, or nothing for a word that names none.
std::optional<InstanceKind> ParseInstanceKindWord(std::string_view word);

}  // namespace sched
