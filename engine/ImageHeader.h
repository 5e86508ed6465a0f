#pragma once

#include <string>

#include "Geometry.h"

namespace engine {

// Reads the pixel size of a PNG or JPEG picture from its bytes. Answers false
// for anything else, a cut-off header or a size of 0. Safe on any input.
bool readImageSize(const std::string& bytes, Size* out);

}  // namespace engine
