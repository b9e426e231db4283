#pragma once
// "Opcje" › "Operatory genetyczne…": a small dialog choosing the genetic
// algorithm's crossover, mutation and parent selection, and the tournament's
// k (used only by the tournament). The lists and captions come from the
// settings table (app/ga_settings_table.h), in the windows' language. It
// shows the settings it is opened with; "Domyślne" puts back the program's
// own operators. Only OK changes anything: the window then runs its GA with
// Chosen(). The main window's fields and texts do not name the operators.

#include "solvers/ga_settings.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace sched {

class OperatorsDialog : public QDialog {
  Q_OBJECT

 public:
  OperatorsDialog(const GaSettings& settings, QWidget* parent);

  // `settings` with the operators and k shown in the dialog.
  GaSettings Chosen(GaSettings settings) const;

  // Its controls, by the names they carry.
  QComboBox* crossover;          // "krzyzowanie"
  QComboBox* mutationOperator;   // "mutacja"
  QComboBox* selection;          // "selekcja"
  QSpinBox* tournamentSize;      // "turniej"
  QLabel* crossoverLabel;
  QLabel* mutationLabel;
  QLabel* selectionLabel;
  QLabel* tournamentLabel;
  QDialogButtonBox* buttons;     // "przyciski": OK ("ok"), Anuluj ("anuluj")
  QPushButton* defaults;         // "domyslne"

 private:
  void Show(const GaSettings& settings);
  void SelectionChanged();
};

}  // namespace sched
