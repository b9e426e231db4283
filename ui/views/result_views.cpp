/*
 * Keeps at most one window per ViewKind in views_, indexed by the enum's value. A window is
 * created on first Open, and refresh requests go only to windows that are visible. QPointer
 * becomes null if a window is destroyed, so the next Open creates it again.
 */
#include "ui/views/result_views.h"

#include "ui/views/comparison_view.h"
#include "ui/views/convergence_view.h"
#include "ui/views/instance_view.h"
#include "ui/views/schedule_view.h"

namespace sched {

ResultViews::ResultViews(QWidget* owner, const ProgramState& state, const ShownResults& shown)
    : QObject(owner), owner_(owner), state_(state), shown_(shown) { setObjectName(QStringLiteral("widoki")); }

ResultView* ResultViews::Open(ViewKind kind) {
  // A reference into the array, so that assigning a new view stores it; the array index follows
  // the enum's order.
  QPointer<ResultView>& view = views_[static_cast<std::size_t>(kind)];
  if (view == nullptr) {
    switch (kind) {
      case ViewKind::convergence: view = new ConvergenceView(owner_, shown_); break;
      case ViewKind::schedule: view = new ScheduleView(owner_, shown_); break;
      case ViewKind::instance: view = new InstanceView(owner_, state_.jobInstance, shown_); break;
      case ViewKind::comparison: view = new ComparisonView(owner_, state_.jobInstance, shown_); break;
    }
  } else if (view->isHidden()) {
    view->Refresh();
  }
  view->show();
  view->raise();
  view->activateWindow();
  return view;
}

void ResultViews::ResultsShown() {
  for (ResultView* view : views_) {
    if (view != nullptr && view->isVisible()) view->Refresh();
  }
}

void ResultViews::InstanceMayHaveChanged() {
  // The comparison marks the best results of the current jobs only.
  for (const ViewKind kind : {ViewKind::instance, ViewKind::comparison}) {
    ResultView* view = View(kind);
    if (view != nullptr && view->isVisible()) view->Refresh();
  }
}

}  // namespace sched
