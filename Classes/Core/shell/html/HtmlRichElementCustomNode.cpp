/*
 * Builds elements that wrap an existing node and hold one reference to it from init until
 * destruction.
 */
#include "HtmlRichElementCustomNode.h"

#include "Node.h"

HtmlRichElementCustomNode* HtmlRichElementCustomNode::create(int tag, const engine::Color3B& color,
                                                             unsigned char opacity,
                                                             engine::Node* node) {
    auto* element = new HtmlRichElementCustomNode();
    if (!element->init(tag, color, opacity, node)) {
        // Covers the null node; the half-made element goes away here.
        element->release();
        return nullptr;
    }
    element->autorelease();
    return element;
}

HtmlRichElementCustomNode::~HtmlRichElementCustomNode() {
    if (m_pCustomNode) m_pCustomNode->release();
}

bool HtmlRichElementCustomNode::init(int tag, const engine::Color3B& color, unsigned char opacity,
                                     engine::Node* node) {
    if (!node || !HtmlRichElement::init(tag, color, opacity)) return false;
    // Retained before the old node is released, so a second init with the same node cannot destroy
    // it in between.
    node->retain();
    if (m_pCustomNode) m_pCustomNode->release();
    m_pCustomNode = node;
    return true;
}
