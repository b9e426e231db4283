#pragma once
// Saving what a view shows: a chart as PNG or SVG, a table as CSV. Each asks
// for the file with the save dialog in force (the file dialog of
// file_chooser.h, which asks before it replaces a file, until tests put
// another in its place), writes the bytes with the one writer of whole files
// (text_file.h), and shows an error box when the file cannot be written.

#include <QGraphicsView>
#include <QPushButton>
#include <QtCharts/QChartView>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>

namespace sched {

// Asks for a file to save to; returns its path, or an empty text when the
// user cancels.
using SaveFileDialog = std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedName,
                                             const QString& filter)>;

// Puts `dialog` in place of the dialog in force and returns the previous
// one. An empty function restores the desktop's dialog.
SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog);

// Each returns the path written, or an empty text (cancelled or failed).
// A chart is saved as its view shows it, at the view's size: the scene is
// drawn into the file (lines and texts stay vectors in SVG). A view that
// shows no chart (chart_support.h's ShowsChart) is not saved: no dialog, no
// blank picture.
QString ExportPng(QWidget* parent, QGraphicsView* chart, const QString& suggestedName);
QString ExportSvg(QWidget* parent, QGraphicsView* chart, const QString& suggestedName, const QString& title);
// Enables the buttons that save a chart exactly when there is a chart to
// save; each view calls it whenever it draws.
void EnableChartExport(std::initializer_list<QPushButton*> buttons, const QChartView* chart);

// The text is UTF-8.
QString ExportCsv(QWidget* parent, const std::string& text, const QString& suggestedName);

}  // namespace sched
