#pragma once
// The result views of the main window's "Widok" menu. Each view is made the
// first time it is opened and then kept: closing hides it, opening it again
// shows and raises it. Open views read what they show anew when a command
// has shown its results; the instance and comparison views also when the
// instance may have changed.

#include "app/program_state.h"
#include "app/shown_results.h"
#include "ui/views/result_view.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace sched {

enum class ViewKind { convergence, schedule, instance, comparison };

class ResultViews : public QObject {
  Q_OBJECT

 public:
  // The views are windows owned by `owner`; they show `shown` and the
  // instance of `state`, which outlive them.
  ResultViews(QWidget* owner, const ProgramState& state, const ShownResults& shown);

  // Shows the view, raised and active, making it when needed.
  ResultView* Open(ViewKind kind);

  // The view if it has been made, or null.
  ResultView* View(ViewKind kind) const { return views_[static_cast<std::size_t>(kind)]; }

  // A command has shown its results.
  void ResultsShown();
  // The instance may have changed (a job field or the job count left, "losuj").
  void InstanceMayHaveChanged();

 private:
  QWidget* owner_;
  const ProgramState& state_;
  const ShownResults& shown_;
  std::array<QPointer<ResultView>, 4> views_;
};

}  // namespace sched
