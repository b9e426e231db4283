#pragma once
// A wording of the views' tables for tests of the app layer: each word is
// its key's name ("gapPercent") and each method its id ("ga-best"), so that
// a test sees which word stands where. The window's words are checked
// through the window (views_test, window_language_test).

#include "app/shown_result_list.h"
#include "app/table_words.h"

#include <string>

namespace sched {

inline std::string TableWordKey(TableWord word) {
  switch (word) {
    case TableWord::method: return "method";
    case TableWord::instance: return "instance";
    case TableWord::gapPercent: return "gapPercent";
    case TableWord::reference: return "reference";
    case TableWord::order: return "order";
    case TableWord::seconds: return "seconds";
    case TableWord::best: return "best";
    case TableWord::currentJobs: return "currentJobs";
    case TableWord::otherJobs: return "otherJobs";
    case TableWord::optimumReference: return "optimumReference";
    case TableWord::bestKnownReference: return "bestKnownReference";
    case TableWord::job: return "job";
    case TableWord::jobNumber: return "jobNumber";
    case TableWord::fields: return "fields";
    case TableWord::rateHundredths: return "rateHundredths";
    case TableWord::heuristicPlace: return "heuristicPlace";
  }
  return "?";
}

inline TableWording KeyTableWording() {
  return {TableWordKey, [](ShownMethod method) { return std::string(MethodId(method)); }};
}

}  // namespace sched
