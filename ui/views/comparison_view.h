#pragma once
// "Porównanie metod": one row per result the main window shows, with its
// Cmax, its gap in percent to the best value known for its jobs (the
// optimum when the exhaustive search ran on them; two decimals, the exact
// gap as a tooltip), its order and its computing time; the rows of the
// current jobs that reach the best value are bold and carry "★"
// (app/method_comparison.h). Rows computed on other jobs are grey, never
// starred, and named by their jobs' fingerprint in the "Instancja" column
// beside the method. Copies as tab-separated text with exact values and
// saves as CSV.
#include "app/shown_results.h"
#include "model/job_instance.h"
#include "ui/views/result_view.h"
#include "ui/views/text_table_view.h"

#include <QLabel>

namespace sched {

class ComparisonView : public ResultView {
  Q_OBJECT

 public:
  // `instance`: the program's, whose results are marked; `shown`: what the
  // main window shows. Both outlive the view.
  ComparisonView(QWidget* owner, const JobInstance& instance, const ShownResults& shown);

  void Refresh() override;

  QLabel* porownanieUwaga;  // how the gap is formed, and against what
  TextTableView* porownanieTabela;
  QPushButton* porownanieKopiuj;
  QPushButton* porownanieCsv;

 private:
  const JobInstance& instance_;
  const ShownResults& shown_;
};

}  // namespace sched
