#pragma once

#include <string>

#include "Widget.h"

namespace engine {
class ImageView;
}

constexpr int kHeadImageCount = 20;

// A head image of the lobby's pop-ups: one of the built-in pictures
// "head_0.png" to "head_19.png" of the sprite sheets, or, for index 0, the
// picture its layout gave it (a reused row that showed another head gets
// that back).
//
// Threads: main thread only.
class HeadImage {
public:
    // The image of a loaded layout (may be null: nothing is shown then).
    explicit HeadImage(engine::ImageView* image = nullptr);

    void show(int index);
    engine::ImageView* getImage() const { return m_pImage; }

    // A head index kept in the settings store: above 19 it becomes its
    // remainder modulo 2, below 0 it becomes 0.
    static int storedIndex(int index);
    // The head number at the start of a picture address a server sent (0
    // when it does not begin with a number); a number outside 0..19 is 0.
    static int serverIndex(const std::string& picUrl);
    // "head_%d.png".
    static std::string frameName(int index);

private:
    engine::ImageView* m_pImage;  // in a layout tree
    std::string m_layoutFile;
    engine::TextureResType m_layoutType = engine::TextureResType::LOCAL;
};
