/*
 * Lets a label show bold in a bitmap face that has no bold style: SetDesignFont decides once
 * whether to overstrike, and sizeHint and paintEvent both read that flag, so a font set by plain
 * setFont leaves the flag as it was.
 */
#include "ui/toolkit/label.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

namespace sched {

namespace {

// A bitmap face cannot be emboldened by the renderer; without a bold style
// of its own it shows bold as regular.
bool HasNoBoldForm(const QFont& font) {
  const QString family = QFontInfo(font).family();
  // The renderer can embolden a smoothly scalable face, so it never needs overstriking.
  if (QFontDatabase::isSmoothlyScalable(family)) return false;
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::bold(family, style)) return false;
  }
  return true;
}

}  // namespace

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetDesignFont(QFont font) {
  overstrike_ = font.bold() && HasNoBoldForm(font);
  if (overstrike_) {
    font.setBold(false);
    // One pixel of spacing per character leaves room for the copy drawn one pixel to the right.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  }
  setFont(font);
}

QSize Label::sizeHint() const {
  const QSize size = QLabel::sizeHint();
  // The extra pixel holds the overstrike of the last character.
  return overstrike_ ? size + QSize(1, 0) : size;
}

void Label::paintEvent(QPaintEvent* event) {
  if (!overstrike_) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QRect area = contentsRect();
  painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, text());
  // The second pass, one pixel to the right, thickens every vertical stroke.
  painter.drawText(area.translated(1, 0), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

}  // namespace sched
