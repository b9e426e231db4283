#include "ui/views/result_view.h"

namespace sched {

ResultView::ResultView(QWidget* owner, const char* name, const QString& title) : QWidget(owner, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
}

QPushButton* ResultView::AddButton(QBoxLayout* row, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace sched
