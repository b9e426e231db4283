#pragma once
// "Instancja": the jobs the next command computes on (the program's
// instance), one row per job in use, with each job's place in the order of
// the heuristic shown in the main window when that heuristic was computed on
// these jobs (app/instance_table.h): short numbers, the exact ones as
// tooltips. A click on a header sorts by that column. Copies as
// tab-separated text with exact values, in the order shown (Ctrl+C,
// "Kopiuj"), and saves as CSV in job order, which opens again as an
// instance. It reads the instance anew when a command ends, when the
// instance may have changed, and when it becomes active.
#include "app/shown_results.h"
#include "model/job_instance.h"
#include "ui/views/result_view.h"
#include "ui/views/text_table_view.h"

#include <QLabel>

namespace sched {

class InstanceView : public ResultView {
  Q_OBJECT

 public:
  // `instance`: the program's; `shown`: what the main window shows. Both
  // outlive the view.
  InstanceView(QWidget* owner, const JobInstance& instance, const ShownResults& shown);

  void Refresh() override;

  QLabel* instancjaUwaga;  // which instance, and whether the heuristic's places are known
  TextTableView* instancjaTabela;
  QPushButton* instancjaKopiuj;
  QPushButton* instancjaCsv;

 protected:
  bool event(QEvent* event) override;

 private:
  const JobInstance& instance_;
  const ShownResults& shown_;
};

}  // namespace sched
