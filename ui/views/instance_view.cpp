/*
 * Shows the program's instance as a sortable text table under an explanatory note. It adds the
 * heuristic's places only when the shown heuristic was computed on these same jobs. Refresh
 * rebuilds the note and the table from instance_ and shown_ each time it runs: at construction,
 * when ResultViews asks, and whenever the window is activated. Copying takes the table as
 * currently shown, while the CSV export builds its own table with "." as the decimal separator.
 */
#include "ui/views/instance_view.h"

#include "app/instance_table.h"
#include "app/result_text.h"
#include "app/shown_result_list.h"
#include "ui/views/view_export.h"
#include "ui/views/view_words.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

#include <vector>

namespace sched {

namespace {

// The order of the heuristic shown in the main window, when it was computed
// on `jobs`; empty otherwise.
std::vector<int> ShownHeuristicOrder(const ShownResults& shown, const JobInstance& jobs) {
  // With no heuristic, or one computed on other jobs, the order is empty; Refresh uses that
  // emptiness to choose its note.
  if (!shown.heuristic || !SameJobs(shown.heuristicInstance, jobs)) return {};
  const HeuristicOrder& order = shown.heuristic->heuristicOrder;
  // Only the first jobCount entries are taken, one for each job in use.
  return std::vector<int>(order.begin(), order.begin() + jobs.jobCount);
}

}  // namespace

InstanceView::InstanceView(QWidget* owner, const JobInstance& instance, const ShownResults& shown)
    : ResultView(owner, "Instancja", QCoreApplication::translate("sched::InstanceView", "Instancja")),
      instance_(instance),
      shown_(shown) {
  auto* layout = new QVBoxLayout(this);
  instancjaUwaga = new QLabel(this);
  instancjaUwaga->setObjectName(QStringLiteral("instancjaUwaga"));
  instancjaUwaga->setWordWrap(true);
  layout->addWidget(instancjaUwaga);
  instancjaTabela = new TextTableView(this, "instancjaTabela");
  instancjaTabela->setMinimumSize(760, 380);
  instancjaTabela->SetSortable(true);
  layout->addWidget(instancjaTabela, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  instancjaKopiuj = AddButton(buttons, "instancjaKopiuj", QCoreApplication::translate("sched::InstanceView", "Kopiuj tabelę"));
  instancjaCsv = AddButton(buttons, "instancjaCsv", QCoreApplication::translate("sched::InstanceView", "Zapisz CSV…"));
  layout->addLayout(buttons);
  // Copies the table as displayed, so in its current sort order.
  connect(instancjaKopiuj, &QPushButton::clicked, this, [this] { TextTableView::Copy(instancjaTabela->ShownTable()); });
  connect(instancjaCsv, &QPushButton::clicked, this, [this] {
    // The file takes "." as decimal separator whatever the locale.
    const TextTable table = InstanceTable(instance_, ShownHeuristicOrder(shown_, instance_), U'.', WindowTableWording());
    ExportCsv(this, CsvText(table), QCoreApplication::translate("sched::InstanceView", "instancja.csv"));
  });
  Refresh();
}

void InstanceView::Refresh() {
  const JobInstance& jobs = instance_;
  const std::vector<int> order = ShownHeuristicOrder(shown_, jobs);
  QString note = QCoreApplication::translate("sched::InstanceView", "Zadania bieżącej instancji: n = %1 (pola a1…a%1, b1…b%1); w kolejnościach wyników "
                                "zadanie k ma numer k − 1. Kliknij nagłówek, aby posortować; wskaż liczbę, aby "
                                "odczytać ją dokładnie. Zapisany CSV otwiera się jako instancja (Plik › Otwórz…).")
                     .arg(jobs.jobCount);
  // Three cases: the places are known; a heuristic is shown but was computed on other jobs; no
  // heuristic has been computed yet.
  if (!order.empty()) {
    note += QCoreApplication::translate("sched::InstanceView", " Miejsca w kolejności heurystyki pokazanej w oknie.");
  } else if (shown_.heuristic) {
    note += QCoreApplication::translate("sched::InstanceView", " Heurystykę pokazaną w oknie obliczono dla innych zadań: uruchom „Oblicz”, "
                           "aby poznać miejsca w jej kolejności.");
  } else {
    note += QCoreApplication::translate("sched::InstanceView", " Miejsca w kolejności heurystyki pojawią się po „Oblicz”.");
  }
  // A base instance gets no extra text. Other kinds are named, and kinds with release times or
  // bounded shortening also explain their extra columns.
  if (jobs.kind != InstanceKind::base) {
    note += QCoreApplication::translate("sched::InstanceView", " Rodzaj instancji: %1.").arg(KindCaption(jobs.kind));
    if (HasReleaseTimes(jobs.kind)) {
      note += QCoreApplication::translate("sched::InstanceView", " Kolumna r: termin dostępności zadania, przed którym "
                                          "zadanie się nie zaczyna.");
    }
    if (HasBoundedShortening(jobs.kind)) {
      note += QCoreApplication::translate("sched::InstanceView", " Kolumny d i D: okno skracania, wspólne dla wszystkich "
                                          "zadań; p = a − b·(min(max(S, d), D) − d).");
    }
    note += QCoreApplication::translate("sched::InstanceView", " Te dane pochodzą z pliku instancji: pola okna pokazują "
                                        "tylko a i b, a zmiana pól je zachowuje (nowe zadania z „losuj” tworzą "
                                        "instancję podstawową).");
  }
  instancjaUwaga->setText(note);
  // The display uses the locale's decimal separator, unlike the CSV.
  instancjaTabela->SetTable(InstanceTable(jobs, order, DecimalSeparator(), WindowTableWording()));
}

bool InstanceView::event(QEvent* event) {
  // Back from editing the main window's fields: show the instance as it is now.
  if (event->type() == QEvent::WindowActivate) Refresh();
  return ResultView::event(event);
}

}  // namespace sched
