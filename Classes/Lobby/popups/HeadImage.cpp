/*
 * Shows a numbered head in an image and remembers the texture the image had at construction, so
 * that index 0 can restore it. The restore is skipped when that texture is still shown.
 */
#include "HeadImage.h"

#include "ImageView.h"
#include "Utils.h"

HeadImage::HeadImage(engine::ImageView* image) : m_pImage(image) {
    if (!image) return;
    m_layoutFile = image->getTextureFile();
    m_layoutType = image->getTextureResType();
}

void HeadImage::show(int index) {
    if (!m_pImage) return;
    if (index != 0)
        m_pImage->loadTexture(frameName(index), engine::TextureResType::PLIST);
    else if (m_pImage->getTextureFile() != m_layoutFile)
        m_pImage->loadTexture(m_layoutFile, m_layoutType);
}

std::string HeadImage::frameName(int index) {
    return "head_" + int2string(index) + ".png";
}
