/*
 * Keeps one picture and repaints on each change; LoadJpeg passes the file's bytes to DecodeJpeg,
 * so an unopenable file and undecodable data both leave a null picture.
 */
#include "ui/toolkit/image.h"

#include "ui/toolkit/jpeg_decoder.h"

#include <QFile>
#include <QPainter>

#include <utility>

namespace sched {

Image::Image(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Image::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void Image::LoadJpeg(const QString& path) {
  QFile file(path);
  SetPicture(file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage());
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace sched
