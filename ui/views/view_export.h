#pragma once
// Saving what a view shows: a chart as PNG or SVG, a table as CSV. Each asks
// for the file with ChooseFile (file_chooser.h: the file dialog, which asks
// before it replaces a file, or what tests put in its place), writes the
// bytes with the one writer of whole files (text_file.h), and shows an error
// box when the file cannot be written.

#include <QGraphicsView>
#include <QPushButton>
#include <QtCharts/QChartView>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class QPainter;

namespace sched {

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

// The pieces of the above, for windows that word their own dialogs (the
// study window): a picture as PNG bytes (empty when it cannot be encoded),
// an SVG drawing of `size` made by `draw` (empty when it cannot be begun), and the bytes written with the one
// writer of whole files, which throws FileError and leaves the old file.
QByteArray PngBytes(const QImage& picture);
QByteArray SvgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& draw);
// An SVG document drawn by Qt SVG's renderer on white, at its own size (its
// view box's width and height rounded up to whole pixels), as PNG bytes;
// empty when the document cannot be read or the picture encoded.
QByteArray SvgAsPngBytes(std::string_view svg);
void WriteExportFile(const QString& path, std::string_view bytes);
void WriteExportFile(const QString& path, const QByteArray& bytes);

}  // namespace sched
