/*
 * Shows a table comparing the displayed results by method, with a note on reading it, and buttons
 * to copy the table or save it as CSV. Refresh runs CompareMethods on the shown results and
 * instance_ and gives each row a look. The best row is bold, rows for the current jobs are plain,
 * and other rows are grey. Refresh and the CSV save each read shown_ and instance_ again when they
 * run.
 */
#include "ui/views/comparison_view.h"

#include "app/method_comparison.h"
#include "app/result_text.h"
#include "ui/views/view_export.h"
#include "ui/views/view_words.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <vector>

namespace sched {

ComparisonView::ComparisonView(QWidget* owner, const JobInstance& instance, const ShownResults& shown)
    : ResultView(owner, "Porownanie", QCoreApplication::translate("sched::ComparisonView", "Porównanie metod")),
      instance_(instance),
      shown_(shown) {
  auto* layout = new QVBoxLayout(this);
  porownanieUwaga = new QLabel(this);
  porownanieUwaga->setObjectName(QStringLiteral("porownanieUwaga"));
  porownanieUwaga->setWordWrap(true);
  layout->addWidget(porownanieUwaga);
  porownanieTabela = new TextTableView(this, "porownanieTabela");
  porownanieTabela->setMinimumSize(820, 250);
  layout->addWidget(porownanieTabela, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  porownanieKopiuj = AddButton(buttons, "porownanieKopiuj", QCoreApplication::translate("sched::ComparisonView", "Kopiuj tabelę"));
  porownanieCsv = AddButton(buttons, "porownanieCsv", QCoreApplication::translate("sched::ComparisonView", "Zapisz CSV…"));
  layout->addLayout(buttons);
  // Copies the table as shown, with the window's decimal separator.
  connect(porownanieKopiuj, &QPushButton::clicked, this, [this] { TextTableView::Copy(porownanieTabela->ShownTable()); });
  connect(porownanieCsv, &QPushButton::clicked, this, [this] {
    // The file takes "." as decimal separator whatever the locale.
    const TextTable table = ComparisonTable(CompareMethods(ShownResultList(shown_), instance_), U'.', WindowTableWording());
    ExportCsv(this, CsvText(table), QCoreApplication::translate("sched::ComparisonView", "porownanie.csv"));
  });
  // Fills the table and the note while the view is built.
  Refresh();
}

void ComparisonView::Refresh() {
  const std::vector<ComparisonRow> rows = CompareMethods(ShownResultList(shown_), instance_);
  std::vector<TextTableView::RowLook> looks;
  for (const ComparisonRow& row : rows) {
    // The best check comes first, so a best row is bold whether or not it is for the current jobs.
    looks.push_back(row.best          ? TextTableView::RowLook::bold
                    : row.currentJobs ? TextTableView::RowLook::plain
                                      : TextTableView::RowLook::grey);
  }
  // The looks pair with the rows by position, one per row.
  porownanieTabela->SetTable(ComparisonTable(rows, DecimalSeparator(), WindowTableWording()), looks);
  QString note;
  // With no rows, the note is only the prompt to run the computation.
  if (rows.empty()) {
    note = QCoreApplication::translate("sched::ComparisonView", "Brak wyników: uruchom „Oblicz”.");
  } else {
    note = QCoreApplication::translate("sched::ComparisonView", "Luka = (Cmax − odniesienie) / odniesienie · 100 %. Odniesienie: optimum przeglądu "
                          "zupełnego, gdy obliczono je dla tych samych zadań, a inaczej najlepszy pokazany wynik. "
                          "★ i pogrubienie: wynik bieżących zadań równy odniesieniu. Wskaż lukę, aby "
                          "odczytać ją dokładnie.");
    // More than one instance group adds the note on separate references. A single group that
    // includes other jobs gets the grey-rows note instead. Otherwise the base note stands alone.
    if (const int groups = InstanceGroupCount(rows); groups > 1) {
      note += QCoreApplication::translate("sched::ComparisonView", " Wyniki obliczono dla %1 różnych instancji (kolumna „Instancja”: liczba zadań i "
                             "skrót ich danych); każda ma własne odniesienie. Wiersze innych zadań niż bieżące są "
                             "szare i nie są oznaczane jako najlepsze.")
                  .arg(groups);
    } else if (ShowsOtherJobs(rows)) {
      note += QCoreApplication::translate("sched::ComparisonView", " Wyniki obliczono dla innych zadań niż bieżące (kolumna „Instancja”), dlatego są "
                             "szare i żaden nie jest oznaczony jako najlepszy: uruchom „Oblicz”.");
    }
  }
  porownanieUwaga->setText(note);
}

}  // namespace sched
