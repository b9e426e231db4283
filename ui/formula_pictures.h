#pragma once
// The three formula pictures of the main window, embedded in the program as
// JPEG data (resource prefix /formulas) and decoded when the window is made.

#include "ui/toolkit/image.h"

namespace sched {

// Loads image1.jpg, image2.jpg and image3.jpg into the three picture
// controls; a missing or damaged picture leaves its control empty.
void LoadFormulaPictures(Image& image1, Image& image2, Image& image3);

}  // namespace sched
