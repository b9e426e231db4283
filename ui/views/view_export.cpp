#include "ui/views/view_export.h"

#include "ui/toolkit/application.h"
#include "ui/toolkit/error_display.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <utility>

namespace sched {

namespace {

QString DesktopSaveDialog(QWidget* parent, const QString& caption, const QString& suggestedName,
                          const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

SaveFileDialog& CurrentDialog() {
  static SaveFileDialog dialog = DesktopSaveDialog;
  return dialog;
}

QString Choose(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter) {
  return CurrentDialog()(parent, caption, suggestedName, filter);
}

// Draws what the chart view shows onto `painter`, filling `size`.
void DrawChart(QGraphicsView* chart, QPainter& painter, QSize size) {
  painter.setRenderHint(QPainter::Antialiasing);
  chart->scene()->render(&painter, QRectF(QPointF(0, 0), size), chart->sceneRect());
}

void CannotWrite(const QString& path, const QString& reason) {
  ShowErrorText(Application::Title(), QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(path, reason));
}

}  // namespace

SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog) {
  if (!dialog) dialog = DesktopSaveDialog;
  return std::exchange(CurrentDialog(), std::move(dialog));
}

QString ExportPng(QWidget* parent, QGraphicsView* chart, const QString& suggestedName) {
  const QString path = Choose(parent, QStringLiteral("Zapisz wykres jako PNG"), suggestedName,
                              QStringLiteral("Obraz PNG (*.png)"));
  if (path.isEmpty()) return {};
  const QSize size = chart->viewport()->size();
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawChart(chart, painter, size);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    CannotWrite(path, file.errorString());
    return {};
  }
  return path;
}

QString ExportSvg(QWidget* parent, QGraphicsView* chart, const QString& suggestedName, const QString& title) {
  const QString path = Choose(parent, QStringLiteral("Zapisz wykres jako SVG"), suggestedName,
                              QStringLiteral("Rysunek SVG (*.svg)"));
  if (path.isEmpty()) return {};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    CannotWrite(path, file.errorString());
    return {};
  }
  const QSize size = chart->viewport()->size();
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  generator.setDescription(QStringLiteral("shortsched"));
  {
    QPainter painter(&generator);
    DrawChart(chart, painter, size);
  }
  if (!file.commit()) {
    CannotWrite(path, file.errorString());
    return {};
  }
  return path;
}

QString ExportCsv(QWidget* parent, const std::string& text, const QString& suggestedName) {
  const QString path = Choose(parent, QStringLiteral("Zapisz tabelę jako CSV"), suggestedName,
                              QStringLiteral("Tabela CSV (*.csv)"));
  if (path.isEmpty()) return {};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.commit()) {
    CannotWrite(path, file.errorString());
    return {};
  }
  return path;
}

}  // namespace sched
