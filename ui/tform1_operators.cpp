// "Opcje" › "Operatory genetyczne…": the dialog choosing the GA's crossover,
// mutation, selection and tournament size (ui/operators_dialog.h). What it
// chooses goes into the program's settings, which the GA of "Oblicz" runs
// with, and into an instance file saved from the window; the window's own
// fields and texts stay as they are.

#include "ui/operators_dialog.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::CreateOperatorsMenu() {
  operatory1 = Opcje1->addAction(tr("Operatory genetyczne…"));
  operatory1->setObjectName(QStringLiteral("operatory1"));
  OnClick(operatory1, [this](QObject* s) { operatory1Click(s); });
}

void TForm1::operatory1Click(QObject*) {
  auto* dialog = new OperatorsDialog(state.gaSettings, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] { state.gaSettings = dialog->Chosen(state.gaSettings); });
  dialog->open();
}

}  // namespace sched
