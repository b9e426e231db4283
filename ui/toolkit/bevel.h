#pragma once
// A bevel: a plain sunken frame, one pixel of shadow on the top and left
// edges and one of highlight on the bottom and right edges. It draws behind
// the controls it surrounds and takes no input.

#include <QWidget>

namespace sched {

class Bevel : public QWidget {
  Q_OBJECT

 public:
  explicit Bevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace sched
