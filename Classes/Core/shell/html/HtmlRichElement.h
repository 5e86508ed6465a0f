#pragma once

#include "Color3B.h"
#include "Ref.h"

// One piece of rich text: a text, a picture, any node, or a line break, with
// the caller's tag, a colour and an opacity.
class HtmlRichElement : public engine::Ref {
public:
    enum Type { TEXT = 0, IMAGE = 1, CUSTOM = 2, ADD_LINE = 3 };

    ~HtmlRichElement() override = default;
    virtual bool init(int tag, const engine::Color3B& color, unsigned char opacity);

    int getType() const { return m_nType; }
    int getTag() const { return m_nTag; }
    const engine::Color3B& getColor() const { return m_color; }
    unsigned char getOpacity() const { return m_nOpacity; }

protected:
    explicit HtmlRichElement(int type) : m_nType(type) {}

private:
    int m_nType;
    int m_nTag = 0;
    engine::Color3B m_color;
    unsigned char m_nOpacity = 255;
};
