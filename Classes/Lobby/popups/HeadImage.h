#pragma once

#include <string>

#include "Widget.h"

namespace engine {
class ImageView;
}

// A head image of the lobby's pop-ups: one of the built-in pictures
// "head_0.png" to "head_19.png" of the sprite sheets, or, for index 0, the
// picture its layout gave it (a reused row that showed another head gets
// that back). The index shown is shownHeadIndex's (HeadNumber.h).
//
// Threads: main thread only.
class HeadImage {
public:
    // The image of a loaded layout (may be null: nothing is shown then).
    explicit HeadImage(engine::ImageView* image = nullptr);

    void show(int index);
    engine::ImageView* getImage() const { return m_pImage; }

    // "head_%d.png".
    static std::string frameName(int index);

private:
    engine::ImageView* m_pImage;  // in a layout tree
    std::string m_layoutFile;
    engine::TextureResType m_layoutType = engine::TextureResType::LOCAL;
};
