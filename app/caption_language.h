#pragma once
// The language of the texts the Qt-free layers' tables hold for the windows
// (the settings table's captions): the windows are Polish or English.

namespace sched {

enum class CaptionLanguage { polish, english };

}  // namespace sched
