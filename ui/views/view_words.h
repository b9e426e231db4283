#pragma once
// The views' words that the app layer hands over as data (app/table_words.h):
// the tables' captions and word cells, the shown methods' captions and the
// instance kinds' names, in the window's language (tr(), the Polish texts
// the source).

#include "app/shown_result_list.h"
#include "app/table_words.h"

#include <QString>

namespace sched {

// "Heurystyka", "AG: najlepszy osobnik", ..., "Optimum (przegląd zupełny)".
QString MethodCaption(ShownMethod method);

// "podstawowy", "terminy dostępności", "ograniczone skracanie",
// "terminy dostępności + ograniczone skracanie".
QString KindCaption(InstanceKind kind);

QString TableWordText(TableWord word);

// The window's wording of the views' tables.
TableWording WindowTableWording();

}  // namespace sched
