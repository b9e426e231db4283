/*
 * Paints a one-pixel sunken frame, and lets mouse input pass through to the controls beneath it.
 */
#include "ui/toolkit/bevel.h"

#include <QPainter>

namespace sched {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(palette().color(QPalette::Dark));
  // The shadow lines stop one pixel short, so the highlight owns those corners. For example, width
  // 10 gives right 9: shadow runs x 0–8, highlight runs at x 9.
  painter.drawLine(0, 0, right - 1, 0);
  painter.drawLine(0, 0, 0, bottom - 1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
}

}  // namespace sched
