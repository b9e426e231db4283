/*
 * Builds the genetic-operator dialog from the settings table: each list shows its row's choices in
 * the installed caption language and keeps each choice's key as item data. The constructor makes
 * the widgets, lays them out and connects the buttons, then calls Show so the controls reflect the
 * settings given. Show and Chosen map between GaSettings and the controls by list index, so an
 * operator's number must be the position of its choice in its row. SelectionChanged keeps k's spin
 * box and caption enabled only while the tournament is selected.
 */
#include "ui/operators_dialog.h"

#include "app/ga_settings_table.h"
#include "ui/toolkit/language.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace sched {

namespace {

// Uses the view's length, so the text need not end with a null character.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Dereferences the lookup unchecked, so every key passed must name a row of the table.
const GaSettingRow& Row(std::string_view key) { return *GaSettingRowOf(key); }

// A list of the row's choices, each by its name in the windows' language.
QComboBox* ChoiceList(QWidget* parent, const char* name, const GaSettingRow& row) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  // The language is read once, when the list is built.
  const bool english = InstalledCaptionLanguage() == CaptionLanguage::english;
  for (const SettingChoice& choice : row.choices()) {
    // The shown text is the localized name; the data is the choice's key, which SelectionChanged
    // compares.
    list->addItem(Utf8(english ? choice.englishName : choice.polishName), Utf8(choice.key));
  }
  return list;
}

QLabel* Caption(QWidget* parent, const char* name, const GaSettingRow& row, QWidget* buddy) {
  auto* label = new QLabel(Utf8(sched::Caption(row, InstalledCaptionLanguage())), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

OperatorsDialog::OperatorsDialog(const GaSettings& settings, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("operatoryDialog"));
  setWindowTitle(tr("Operatory genetyczne"));
  crossover = ChoiceList(this, "krzyzowanie", Row("crossover"));
  mutationOperator = ChoiceList(this, "mutacja", Row("mutationOperator"));
  selection = ChoiceList(this, "selekcja", Row("selection"));
  tournamentSize = new QSpinBox(this);
  tournamentSize->setObjectName(QStringLiteral("turniej"));
  // k is at least 1, with int's maximum as the only upper limit.
  tournamentSize->setRange(1, std::numeric_limits<int>::max());
  crossoverLabel = Caption(this, "krzyzowanieEtykieta", Row("crossover"), crossover);
  mutationLabel = Caption(this, "mutacjaEtykieta", Row("mutationOperator"), mutationOperator);
  selectionLabel = Caption(this, "selekcjaEtykieta", Row("selection"), selection);
  tournamentLabel = Caption(this, "turniejEtykieta", Row("tournamentSize"), tournamentSize);

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("przyciski"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("anuluj"));
  // A ResetRole button emits neither accepted nor rejected, so "Domyślne" leaves the dialog open.
  defaults = buttons->addButton(tr("Domyślne"), QDialogButtonBox::ResetRole);
  defaults->setObjectName(QStringLiteral("domyslne"));

  auto* form = new QFormLayout;
  form->addRow(crossoverLabel, crossover);
  form->addRow(mutationLabel, mutationOperator);
  form->addRow(selectionLabel, selection);
  form->addRow(tournamentLabel, tournamentSize);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only the controls change; nothing reaches the window until it calls Chosen after OK.
  connect(defaults, &QPushButton::clicked, this, [this] { Show(GaSettings{}); });
  // Also fires when Show moves the selection, before Show's own call.
  connect(selection, &QComboBox::currentIndexChanged, this, [this] { SelectionChanged(); });
  Show(settings);
  crossover->setFocus();
}

void OperatorsDialog::Show(const GaSettings& settings) {
  crossover->setCurrentIndex(settings.operators.crossover);
  mutationOperator->setCurrentIndex(settings.operators.mutation);
  selection->setCurrentIndex(settings.operators.selection);
  tournamentSize->setValue(settings.tournamentSize);
  // Called directly because setting the index it already has emits no signal, which would leave
  // k's enabled state unset at construction.
  SelectionChanged();
}

// k means something only to the tournament.
void OperatorsDialog::SelectionChanged() {
  // The key, not the shown name, is compared, so the test holds in both languages.
  const bool tournament = selection->currentData().toString() == QLatin1String("tournament");
  tournamentSize->setEnabled(tournament);
  tournamentLabel->setEnabled(tournament);
}

// Takes settings by value and overwrites only the operators and k, so the caller's other fields
// pass through; a selection shown at index 2 gives operators.selection = 2.
GaSettings OperatorsDialog::Chosen(GaSettings settings) const {
  settings.operators.crossover = crossover->currentIndex();
  settings.operators.mutation = mutationOperator->currentIndex();
  settings.operators.selection = selection->currentIndex();
  settings.tournamentSize = tournamentSize->value();
  return settings;
}

}  // namespace sched
