/*
 * Decodes the three embedded formula JPEGs from Qt resources into the caller's three picture
 * controls.
 */
#include "ui/formula_pictures.h"

namespace sched {

void LoadFormulaPictures(Image& image1, Image& image2, Image& image3) {
  image1.LoadJpeg(QStringLiteral(":/formulas/image1.jpg"));
  image2.LoadJpeg(QStringLiteral(":/formulas/image2.jpg"));
  image3.LoadJpeg(QStringLiteral(":/formulas/image3.jpg"));
}

}  // namespace sched
