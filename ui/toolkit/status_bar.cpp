/*
 * Draws a bar of panels laid side by side from the left edge. SetPanels replaces the panels and
 * asks for a repaint. paintEvent gives each panel a sunken frame and its text on one line.
 */
#include "ui/toolkit/status_bar.h"

#include <QPainter>

#include <utility>

namespace sched {

// With no focus policy, clicking the bar leaves the focus where it was.
StatusBar::StatusBar(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void StatusBar::SetPanels(std::vector<Panel> panels) {
  panels_ = std::move(panels);
  update();
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int left = 0;
  for (const Panel& panel : panels_) {
    // A panel's frame spans its width less the 2-pixel gap to the next one.
    const QRect frame(left, 2, panel.width - 2, height() - 2);
    // Dark edges on the top and left and light ones on the bottom and right make the frame look
    // sunken.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(frame.left(), frame.top(), frame.right() - 1, frame.top());
    painter.drawLine(frame.left(), frame.top(), frame.left(), frame.bottom() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(frame.left(), frame.bottom(), frame.right(), frame.bottom());
    painter.drawLine(frame.right(), frame.top(), frame.right(), frame.bottom());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(frame.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     panel.text);
    // The next panel starts a full width further on, so the 2-pixel gap falls inside each panel's
    // own width.
    left += panel.width;
  }
}

}  // namespace sched
