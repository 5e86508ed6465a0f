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

int HeadImage::storedIndex(int index) {
    if (index > kHeadImageCount - 1) return index % 2;
    return index < 0 ? 0 : index;
}

int HeadImage::serverIndex(const std::string& picUrl) {
    int index = string2int(picUrl);
    return index >= 0 && index < kHeadImageCount ? index : 0;
}

std::string HeadImage::frameName(int index) {
    return "head_" + int2string(index) + ".png";
}
