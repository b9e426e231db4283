#include "ui/toolkit/form.h"

#include <QLayout>
#include <QShowEvent>

namespace sched {

Form::Form(QSize clientSize) : client_(new QWidget(this)) {
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(clientSize);
  setCentralWidget(client_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) RunHandler(onShow_, this);
}

}  // namespace sched
