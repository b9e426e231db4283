#pragma once
// The keys of a result view: Ctrl+S saves what it shows (its PNG or CSV
// button), Ctrl+Shift+S saves the chart as SVG, Ctrl+W and Escape close it.
// The tables copy with Ctrl+C themselves (text_table_view.h). The keys press
// the view's own buttons, found by their names, so a key does exactly what
// the button does and nothing while the button is disabled.

#include <QWidget>

namespace sched {

// Gives `view` its keys, once; a later call does nothing.
void AddViewKeys(QWidget* view);

}  // namespace sched
