#include "ui/toolkit/form.h"

#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace sched {

Form::Form(QSize clientSize) : client_(new QWidget(this)) {
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(clientSize);
  setCentralWidget(client_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !fitted_) {
    fitted_ = true;
    FitToScreen();
  }
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) RunHandler(onShow_, this);
}

void Form::FitToScreen() {
  const QScreen* place = screen();
  if (place == nullptr) return;
  const QRect free = place->availableGeometry();
  // The frame the window system adds, where it is known already.
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const QSize room(free.width() - frame.left() - frame.right(), free.height() - frame.top() - frame.bottom());
  const QSize whole = sizeHint();
  if (whole.width() > room.width() || whole.height() > room.height()) {
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("clientScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Scrolling is no control of the form: a click on a scroll bar leaves
    // the focus, and any field's text not yet accepted, where it is.
    scroller_->setFocusPolicy(Qt::NoFocus);
    // Moving the client area clears the focus it holds; it comes back.
    QWidget* const focused = focusWidget();
    scroller_->setWidget(takeCentralWidget());
    setCentralWidget(scroller_);
    if (focused != nullptr) focused->setFocus(Qt::OtherFocusReason);
    // No longer of fixed size: as large as the screen allows, never larger
    // than the whole form.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    const QSize scrollBars(scroller_->verticalScrollBar()->sizeHint().width(),
                           scroller_->horizontalScrollBar()->sizeHint().height());
    setMaximumSize(whole + scrollBars);
    resize(whole.boundedTo(room));
  }
  // At ratio 1 a window that fits keeps its design position, as on the
  // desktop it was designed for, even where that runs off a small screen.
  // Otherwise it moves only as far as needed to lie in the free area.
  if (scroller_ == nullptr && devicePixelRatio() == 1.0) return;
  const QSize outer = size().grownBy(frame);
  const int left = std::clamp(x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width()));
  const int top = std::clamp(y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height()));
  if (left != x() || top != y()) move(left, top);
}

}  // namespace sched
