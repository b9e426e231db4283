#pragma once
// A status bar docked to the bottom of its parent: sunken panels of fixed
// widths, left to right, each with a fixed text.

#include <QString>
#include <QWidget>

#include <vector>

namespace sched {

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  struct Panel {
    int width;
    QString text;
  };

  explicit StatusBar(QWidget* parent);

  void SetPanels(std::vector<Panel> panels);
  const std::vector<Panel>& Panels() const { return panels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Panel> panels_;
};

}  // namespace sched
