#pragma once

#include "app/render/RgbaImage.h"

namespace tessera {

// The picture in soft greys, alpha kept: how a button that cannot be pressed looks.
RgbaImage GreyImage(const RgbaImage& image);

}  // namespace tessera
