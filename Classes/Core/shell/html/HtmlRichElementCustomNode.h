/*
 * Lets a ready-made node take part in the rich text layout.
 */
#pragma once

#include "HtmlRichElement.h"

namespace engine {
class Node;
}

// Any engine node, retained while the element lives. A null node fails.
class HtmlRichElementCustomNode : public HtmlRichElement {
public:
    static HtmlRichElementCustomNode* create(int tag, const engine::Color3B& color,
                                             unsigned char opacity, engine::Node* node);
    ~HtmlRichElementCustomNode() override;
    // Returns false for a null node before anything is changed; a second call replaces the node.
    bool init(int tag, const engine::Color3B& color, unsigned char opacity, engine::Node* node);
    using HtmlRichElement::init;

    // Null until init has succeeded; the element keeps its own reference.
    engine::Node* getCustomNode() const { return m_pCustomNode; }

private:
    HtmlRichElementCustomNode() : HtmlRichElement(CUSTOM) {}

    engine::Node* m_pCustomNode = nullptr;  // retained
};
