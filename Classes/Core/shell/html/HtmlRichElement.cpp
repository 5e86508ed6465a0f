/*
 * Stores the values the element kinds share; this init never fails.
 */
#include "HtmlRichElement.h"

bool HtmlRichElement::init(int tag, const engine::Color3B& color, unsigned char opacity) {
    m_nTag = tag;
    m_color = color;
    m_nOpacity = opacity;
    return true;
}
