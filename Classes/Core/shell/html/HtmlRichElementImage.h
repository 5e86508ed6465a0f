/*
 * Carries a picture's path until HtmlRichText lays the element out as a sprite.
 */
#pragma once

#include <string>

#include "HtmlRichElement.h"

// A picture from a file.
class HtmlRichElementImage : public HtmlRichElement {
public:
    static HtmlRichElementImage* create(int tag, const engine::Color3B& color,
                                        unsigned char opacity, const std::string& filePath);
    bool init(int tag, const engine::Color3B& color, unsigned char opacity,
              const std::string& filePath);
    using HtmlRichElement::init;

    const std::string& getFilePath() const { return m_strFilePath; }

private:
    // Private, so that instances come from create, which pairs new with init and autorelease.
    HtmlRichElementImage() : HtmlRichElement(IMAGE) {}

    std::string m_strFilePath;
};
