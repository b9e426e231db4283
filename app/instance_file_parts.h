#pragma once
// Inside the instance file reader: the two forms and the error they share.

#include "app/instance_file.h"

#include "app/content_refusal.h"

#include <string>
#include <string_view>

namespace sched::instance_file {

// Throws InstanceFileError "FILE:LINE: what" (line 0: "FILE: what").
[[noreturn]] void Fail(std::string_view fileName, int line, const ContentRefusal& refusal);

InstanceFile ParseJson(std::string_view text, std::string_view fileName);
InstanceFile ParseTable(std::string_view text, std::string_view fileName);

}  // namespace sched::instance_file
