// The rules of the genetic algorithm's setting fields. Each handler reads its
// own field, lets its rule update gaSettings, and writes the texts the rule
// returns; a text that is no integer raises the conversion error before
// anything changes.

#include "app/field_rules.h"
#include "app/program_state.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::losChange(QObject*) { WriteFields(PopulationSizeChangeRule(Text(*los), state.gaSettings)); }

void TForm1::losExit(QObject*) { WriteFields(PopulationSizeRule(Text(*los), state.gaSettings)); }

void TForm1::lpokolenExit(QObject*) { WriteFields(GenerationCountRule(Text(*lpokolen), state.gaSettings)); }

void TForm1::prodzicielskaExit(QObject*) {
  WriteFields(ParentPoolRule(Text(*prodzicielska), state.gaSettings));
}

void TForm1::pmx1Exit(QObject*) { WriteFields(CrossoverStartRule(Text(*pmx1), state.gaSettings, state.jobInstance.jobCount)); }

void TForm1::pmx2Exit(QObject*) { WriteFields(CrossoverEndRule(Text(*pmx2), state.gaSettings, state.jobInstance.jobCount)); }

void TForm1::pmutacjiExit(QObject*) { WriteFields(MutationChanceRule(Text(*pmutacji), state.gaSettings)); }

}  // namespace sched
