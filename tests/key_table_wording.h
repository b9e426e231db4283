#pragma once
// A wording of the views' tables for tests of the app layer: each word is
// its key's name ("gapPercent"), each method its id ("ga-best") and each
// kind its enumerator's name ("releaseTimes"), so that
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
    case TableWord::instanceKind: return "instanceKind";
    case TableWord::job: return "job";
    case TableWord::jobNumber: return "jobNumber";
    case TableWord::fields: return "fields";
    case TableWord::rateHundredths: return "rateHundredths";
    case TableWord::heuristicPlace: return "heuristicPlace";
  }
  return "?";
}

inline std::string InstanceKindKey(InstanceKind kind) {
  switch (kind) {
    case InstanceKind::base: return "base";
    case InstanceKind::releaseTimes: return "releaseTimes";
    case InstanceKind::boundedShortening: return "boundedShortening";
    case InstanceKind::releaseAndBounded: return "releaseAndBounded";
  }
  return "?";
}

inline TableWording KeyTableWording() {
  return {TableWordKey, [](ShownMethod method) { return std::string(MethodId(method)); }, InstanceKindKey};
}

}  // namespace sched
