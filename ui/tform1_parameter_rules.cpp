// The rules of the genetic algorithm's setting fields. Each handler reads its
// own field, lets its rule update gaSettings, and writes the texts the rule
// returns; a text that is no integer raises the conversion error before
// anything changes.

#include "app/field_rules.h"
#include "app/program_state.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::losChange(QObject*) { WriteFields(PopulationSizeChangeRule(Text(*los), gaSettings)); }

void TForm1::losExit(QObject*) { WriteFields(PopulationSizeRule(Text(*los), gaSettings)); }

void TForm1::lpokolenExit(QObject*) { WriteFields(GenerationCountRule(Text(*lpokolen), gaSettings)); }

void TForm1::prodzicielskaExit(QObject*) {
  WriteFields(ParentPoolRule(Text(*prodzicielska), gaSettings));
}

void TForm1::pmx1Exit(QObject*) { WriteFields(CrossoverStartRule(Text(*pmx1), gaSettings, jobInstance.jobCount)); }

void TForm1::pmx2Exit(QObject*) { WriteFields(CrossoverEndRule(Text(*pmx2), gaSettings, jobInstance.jobCount)); }

void TForm1::pmutacjiExit(QObject*) { WriteFields(MutationChanceRule(Text(*pmutacji), gaSettings)); }

}  // namespace sched
