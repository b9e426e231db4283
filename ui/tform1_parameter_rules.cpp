// The rules of the genetic algorithm's setting fields. Each handler reads its
// own field, lets its rule update gaSettings, and writes the texts the rule
// returns; a text that is no integer raises the conversion error before
// anything changes.

#include "app/field_rules.h"
#include "app/program_state.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::losChange(QObject*) { WriteFields(LosChangeRule(Text(*los), gaSettings)); }

void TForm1::losExit(QObject*) { WriteFields(LosExitRule(Text(*los), gaSettings)); }

void TForm1::lpokolenExit(QObject*) { WriteFields(LpokolenExitRule(Text(*lpokolen), gaSettings)); }

void TForm1::prodzicielskaExit(QObject*) {
  WriteFields(ProdzicielskaExitRule(Text(*prodzicielska), gaSettings));
}

void TForm1::pmx1Exit(QObject*) { WriteFields(Pmx1ExitRule(Text(*pmx1), gaSettings, jobInstance.jobCount)); }

void TForm1::pmx2Exit(QObject*) { WriteFields(Pmx2ExitRule(Text(*pmx2), gaSettings, jobInstance.jobCount)); }

void TForm1::pmutacjiExit(QObject*) { WriteFields(PmutacjiExitRule(Text(*pmutacji), gaSettings)); }

}  // namespace sched
