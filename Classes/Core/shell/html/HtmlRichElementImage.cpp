/*
 * Builds picture elements, which hold a path and no picture data.
 */
#include "HtmlRichElementImage.h"

HtmlRichElementImage* HtmlRichElementImage::create(int tag, const engine::Color3B& color,
                                                   unsigned char opacity,
                                                   const std::string& filePath) {
    auto* element = new HtmlRichElementImage();
    if (!element->init(tag, color, opacity, filePath)) {
        element->release();
        return nullptr;
    }
    element->autorelease();
    return element;
}

bool HtmlRichElementImage::init(int tag, const engine::Color3B& color, unsigned char opacity,
                                const std::string& filePath) {
    if (!HtmlRichElement::init(tag, color, opacity)) return false;
    // The path is not checked here; a missing file shows up only when HtmlRichText creates the
    // sprite during its layout.
    m_strFilePath = filePath;
    return true;
}
