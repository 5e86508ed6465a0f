/*
 * Brings head numbers from two sources into 0..19 and shows the matching picture.
 */
#include "HeadPicture.h"

#include "ImageView.h"
#include "Utils.h"

int storedHeadIndex(int index) {
    // The remainder keeps large values on heads 0 and 1: 20 gives 0, 25 gives 1.
    if (index > kHeadPictureCount - 1) return index % 2;
    return index < 0 ? 0 : index;
}

int serverHeadIndex(const std::string& picUrl) {
    int index = string2int(picUrl);
    return index >= 0 && index < kHeadPictureCount ? index : 0;
}

std::string headFrameName(int index) {
    return "head_" + int2string(index) + ".png";
}

void showHeadPicture(engine::ImageView* image, int index) {
    if (image && index != 0) image->loadTexture(headFrameName(index), engine::TextureResType::PLIST);
}
