#pragma once
// The checks a study file's reader makes of a study's values, made on a
// study built in memory (the study window's editor): what the reader would
// refuse is refused with the same refusal, naming the same key, so that a
// study that passes is one its file reads back as equal.
//
// - the methods: at least one, and "ga" or "hybrid" among them;
// - replicates from 1 to 1000000;
// - the configurations: a list not empty, and a grid's ranges not empty
//   with a step that reaches their end (study_definition.h's ExpandValues);
// - the instances: at least one; a written instance of 6 to 20 jobs; a
//   random entry with job counts of 6 to 20, a count from 1 to 100000, a
//   preset from 1 to 4 or ranges above 0.
// The settings' own rules are the run's (configuration_rules.h), checked
// when the study is resolved.

#include "app/study/study_definition.h"

#include <string>

namespace sched {

// Throws StudyError unless every job count of `jobCounts` (a random entry's
// "jobCounts", named `what`) is one the window takes.
void CheckJobCounts(const IntegerValues& jobCounts, const std::string& what);

// Throws StudyError for the first value the study file would refuse.
void CheckStudyValues(const StudyDefinition& study);

}  // namespace sched
