#pragma once
// The windows' wording of what a reader refuses in a file's content
// (app/content_refusal.h): the template of the refusal's kind through tr(),
// Polish the source text and English the translation (the same words as
// the command line's), filled with the pieces of the window's language.
//
//   Polish:  zadanie 2: współczynnik b abc nie jest liczbą
//   English: job 2: rate "b" abc is no number

#include "app/content_refusal.h"

#include <QString>

namespace sched {

// In the language installed last (ui/toolkit/language.h), without a capital
// or a full stop, as it continues a sentence.
QString RefusalText(const ContentRefusal& refusal);

}  // namespace sched
