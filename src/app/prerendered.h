#pragma once
// The pictures built into the program as pixels: only what the first paint
// of the main window needs, since painting its letters takes a font of its
// own and even decoding a PNG takes as long as painting.

#include "base/pictures.h"

#include <vector>

namespace pictures {
const std::vector<Prerendered> &prerendered();
} // namespace pictures
