#pragma once
// Decoding of JPEG data with libjpeg.

#include <QByteArray>
#include <QImage>

namespace sched {

// The picture in `data` as an RGB image, or a null image when the data is
// not a JPEG or is damaged (libjpeg reports an error or a warning about
// corrupt data).
QImage DecodeJpeg(const QByteArray& data);

}  // namespace sched
