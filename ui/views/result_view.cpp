#include "ui/views/result_view.h"

#include "ui/views/chart_support.h"

namespace sched {

ResultView::ResultView(QWidget* owner, const char* name, const QString& title) : QWidget(owner, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  // A scalable face: the tables set their best rows in bold.
  setFont(ChartFont(12));
}

QPushButton* ResultView::AddButton(QBoxLayout* row, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace sched
