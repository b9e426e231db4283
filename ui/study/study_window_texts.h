#pragma once
// Texts of the study window made from values: what a loaded study keeps that
// the editor cannot show, the time left, and the Polish plural of
// "przebieg". They are in the window's catalogue context.

#include "app/study/study_edit.h"
#include "app/study/study_summary.h"

#include <QString>

#include <cstdint>

namespace sched {

// "Zachowano z wczytanego pliku: nazwa „…”; pliki zadań: a.json; …", or empty.
QString KeptText(const KeptParts& kept);

// "Odchylenie liczone od najlepszej znalezionej wartości (dokładne optimum
// poza zasięgiem) na 2 z 5 zadań: a, b", or empty when every gap is to the
// optimum (summary_tables.h's GapToBestFoundNote, in the window's words).
QString GapToBestFoundText(const StudySummary& summary);

// "m:ss", the seconds rounded.
QString DurationText(double seconds);

// Polish plural of "przebieg": 1 przebieg, 2 przebiegi, 5 przebiegów, 22 przebiegi.
QString RunsWord(std::int64_t count);

}  // namespace sched
