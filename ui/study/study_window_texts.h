#pragma once
// Texts of the study window made from values: what a loaded study keeps that
// the editor cannot show, the time left, and the Polish plural of
// "przebieg". They are in the window's catalogue context.

#include "app/study/study_edit.h"

#include <QString>

#include <cstdint>

namespace sched {

// "Zachowano z wczytanego pliku: nazwa „…”; pliki zadań: a.json; …", or empty.
QString KeptText(const KeptParts& kept);

// "m:ss", the seconds rounded.
QString DurationText(double seconds);

// Polish plural of "przebieg": 1 przebieg, 2 przebiegi, 5 przebiegów, 22 przebiegi.
QString RunsWord(std::int64_t count);

}  // namespace sched
