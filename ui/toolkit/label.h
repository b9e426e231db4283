#pragma once
// A label: plain text from its top-left corner, sized to its caption.
// Bold in a bitmap face that has no bold strike is drawn the way the
// original desktop synthesised it: the text overstruck one pixel to the
// right, each character one pixel wider, the whole one pixel wider still.

#include <QLabel>

namespace sched {

class Label : public QLabel {
  Q_OBJECT

 public:
  Label(const QString& caption, QWidget* parent);

  // Sets the font; bold that the face cannot show is overstruck.
  void SetDesignFont(QFont font);
  bool Overstruck() const { return overstrike_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool overstrike_ = false;
};

}  // namespace sched
