#pragma once
// A result view: a window of its own, owned by the main window (it closes
// with it), not modal, showing what the main window shows now. It reads the
// shown results and the instance, draws them, and changes nothing.

#include <QBoxLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace sched {

class ResultView : public QWidget {
  Q_OBJECT

 public:
  ResultView(QWidget* owner, const char* name, const QString& title);

  // Reads what the view shows anew.
  virtual void Refresh() = 0;

 protected:
  // A push button named `name` at the end of `row`.
  QPushButton* AddButton(QBoxLayout* row, const char* name, const QString& caption);
};

}  // namespace sched
