/*
 * Records a picture's name and source and measures it; m_size is set before updateContentSize, so
 * getRendererSize already answers for the new picture.
 */
#include "ImageView.h"

namespace engine {

ImageView::ImageView() {
    ignoreContentAdaptWithSize(true);
}

ImageView* ImageView::create() {
    auto* image = new ImageView();
    image->init();
    image->autorelease();
    return image;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    m_file = name;
    m_type = type;
    m_size = pictureSize(name, type);
    updateContentSize();
}

}  // namespace engine
