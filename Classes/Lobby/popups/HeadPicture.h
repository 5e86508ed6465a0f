#pragma once

#include <string>

namespace engine {
class ImageView;
}

// The built-in head pictures "head_0.png" to "head_19.png" of the sprite
// sheets, as the lobby's pop-ups choose them.

constexpr int kHeadPictureCount = 20;

// A head index kept in the settings store: above 19 it becomes its remainder
// modulo 2; below 0 it becomes 0.
int storedHeadIndex(int index);
// The head number at the start of a picture address a server sent (0 when
// it does not begin with a number); a number outside 0..19 is 0.
int serverHeadIndex(const std::string& picUrl);
// "head_%d.png".
std::string headFrameName(int index);
// A non-zero index shows its picture (from the frame cache) in the image; 0
// keeps the layout's own picture. A null image is left alone.
void showHeadPicture(engine::ImageView* image, int index);
