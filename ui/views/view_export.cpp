/*
 * Each chart export returns early when ShowsChart is false and otherwise asks for a path through
 * Choose. It then draws the chart view's scene at the viewport's size into a PNG image or an SVG
 * generator. Save writes the bytes with WriteExportFile and turns a FileError into an error box.
 * PngBytes, SvgBytes and WriteExportFile are the building blocks these use, also callable on their
 * own. SvgAsPngBytes draws an SVG document back into PNG bytes.
 */
#include "ui/views/view_export.h"

#include "app/text_file.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/error_display.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/toolkit/file_problem_text.h"
#include "ui/views/chart_support.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cmath>

#include <filesystem>
#include <string_view>
#include <utility>

namespace sched {

namespace {

// The file dialog of every window (file_chooser.h), which asks before it
// replaces a file; the path, or an empty text when the user cancels.
QString Choose(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter) {
  const std::optional<ChosenFile> file =
      ChooseFile(parent, FileRequest{FileRequest::Purpose::save, caption, suggestedName, {filter}});
  return file ? file->path : QString();
}

// Draws what the chart view shows onto `painter`, filling `size`.
void DrawChart(QGraphicsView* chart, QPainter& painter, QSize size) {
  painter.setRenderHint(QPainter::Antialiasing);
  // The whole scene rectangle is scaled into the target rectangle at the origin, so the picture
  // fills `size`.
  chart->scene()->render(&painter, QRectF(QPointF(0, 0), size), chart->sceneRect());
}

// Used when the PNG cannot be encoded, before any file is touched.
void CannotWrite(const QString& path, const QString& reason) {
  ShowErrorText(Application::Title(), QCoreApplication::translate("sched::ViewExport", "Nie można zapisać pliku „%1”: %2.").arg(path, reason));
}

// Writes the bytes with the one writer of whole files (text_file.h): a
// failure leaves the old file and shows an error box.
bool Save(const QString& path, std::string_view bytes) {
  // Only FileError is caught and shown; any other exception passes to the caller.
  try {
    WriteExportFile(path, bytes);
    return true;
  } catch (const FileError& error) {
    ShowErrorText(Application::Title(), ErrorTextOf(error));
    return false;
  }
}

bool Save(const QString& path, const QByteArray& bytes) {
  return Save(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

void EnableChartExport(std::initializer_list<QPushButton*> buttons, const QChartView* chart) {
  for (QPushButton* button : buttons) button->setEnabled(ShowsChart(chart));
}

QString ExportPng(QWidget* parent, QGraphicsView* chart, const QString& suggestedName) {
  // qobject_cast gives null when the view is not a QChartView.
  if (!ShowsChart(qobject_cast<const QChartView*>(chart))) return {};
  const QString path = Choose(parent, QCoreApplication::translate("sched::ViewExport", "Zapisz wykres jako PNG"), suggestedName,
                              QCoreApplication::translate("sched::ViewExport", "Obraz PNG (*.png)"));
  if (path.isEmpty()) return {};
  // The viewport's size, i.e. the picture exactly as large as it appears on screen.
  const QSize size = chart->viewport()->size();
  QImage image(size, QImage::Format_ARGB32);
  // ARGB32 starts with undefined pixels, so whatever the scene leaves unpainted would be garbage
  // without this white fill.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawChart(chart, painter, size);
  }
  const QByteArray bytes = PngBytes(image);
  if (bytes.isEmpty()) {
    CannotWrite(path, QCoreApplication::translate("sched::ViewExport", "nie udało się utworzyć obrazu PNG"));
    return {};
  }
  return Save(path, bytes) ? path : QString();
}

QString ExportSvg(QWidget* parent, QGraphicsView* chart, const QString& suggestedName, const QString& title) {
  if (!ShowsChart(qobject_cast<const QChartView*>(chart))) return {};
  const QString path = Choose(parent, QCoreApplication::translate("sched::ViewExport", "Zapisz wykres jako SVG"), suggestedName,
                              QCoreApplication::translate("sched::ViewExport", "Rysunek SVG (*.svg)"));
  if (path.isEmpty()) return {};
  const QSize size = chart->viewport()->size();
  // The lambda runs inside SvgBytes, while chart and size are still in scope.
  return Save(path, SvgBytes(size, title, [&](QPainter& painter) { DrawChart(chart, painter, size); })) ? path
                                                                                                          : QString();
}

// No chart check here: the text is written exactly as given.
QString ExportCsv(QWidget* parent, const std::string& text, const QString& suggestedName) {
  const QString path = Choose(parent, QCoreApplication::translate("sched::ViewExport", "Zapisz tabelę jako CSV"), suggestedName,
                              QCoreApplication::translate("sched::ViewExport", "Tabela CSV (*.csv)"));
  if (path.isEmpty()) return {};
  return Save(path, text) ? path : QString();
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // A buffer that cannot be opened or a picture that cannot be encoded gives an empty array.
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray SvgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // A view box equal to the size gives one SVG unit per pixel of the view.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  generator.setDescription(QStringLiteral("shortsched"));
  QPainter painter;
  if (!painter.begin(&generator)) return {};
  draw(painter);
  // Ending the painter completes the SVG document in the buffer before its bytes are returned.
  painter.end();
  return bytes;
}

QByteArray SvgAsPngBytes(std::string_view svg) {
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  if (!renderer.isValid()) return {};
  const QSizeF drawing = renderer.viewBoxF().size();
  // The size is rounded up, e.g. a view box of 200.4 by 100 gives 201 by 100 pixels.
  const QSize pixels(static_cast<int>(std::ceil(drawing.width())), static_cast<int>(std::ceil(drawing.height())));
  // A view box with no width or height gives an empty result.
  if (pixels.isEmpty()) return {};
  QImage picture(pixels, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The drawing is placed at its exact size, so any fractional pixel left by rounding up stays
  // white.
  renderer.render(&painter, QRectF(QPointF(0, 0), drawing));
  painter.end();
  return PngBytes(picture);
}

void WriteExportFile(const QString& path, std::string_view bytes) {
  // QFile::encodeName turns the path into the bytes the local file system uses for names.
  WriteTextFile(std::filesystem::path(QFile::encodeName(path).toStdString()), bytes);
}

void WriteExportFile(const QString& path, const QByteArray& bytes) {
  WriteExportFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace sched
