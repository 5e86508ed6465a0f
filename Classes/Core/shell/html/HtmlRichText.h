#pragma once

#include <string>
#include <vector>

#include "Widget.h"

namespace engine {
class Array;
class Label;
}  // namespace engine
class HtmlRichElement;

// Rich text: lays a list of elements (coloured texts, pictures, nodes, line
// breaks) out in lines. In the fixed mode (not adapting to its content) the
// lines are as wide as the widget's custom size, long texts are broken across
// lines between characters, and lines are stacked from the top. Adapting to
// its content, everything goes on one line. Laid out lazily: a change marks it
// dirty and the next draw (visit) lays it out again.
//
// Texts from outside are safe to lay out: every line that starts empty takes
// at least one character, so a text wider than the line still ends, and the
// work per line break is bounded.
//
// Threads: main thread only.
class HtmlRichText : public engine::Widget {
public:
    static HtmlRichText* create();
    ~HtmlRichText() override;
    bool init() override;

    void insertElement(HtmlRichElement* element, int index);
    void pushBackElement(HtmlRichElement* element);
    void removeElement(int index);
    void removeElement(HtmlRichElement* element);
    size_t getElementCount() const;
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return m_fVerticalSpace; }

    void setAnchorPoint(const engine::Point& anchor) override;
    const engine::Size& getContentSize() const override;
    void ignoreContentAdaptWithSize(bool ignore) override;
    void visit() override;
    std::string getDescription() const override { return "HtmlRichText"; }

    // The layout steps.
    void formatText();
    void formarRenderers();
    void handleTextRenderer(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Color3B& color, unsigned char opacity);
    void handleImageRenderer(const std::string& filePath, const engine::Color3B& color,
                             unsigned char opacity);
    void handleCustomRenderer(engine::Node* renderer);
    void handleAddLineRenderer();
    void addNewLine();
    void pushToContainer(engine::Node* renderer);

    // The node holding the laid-out renderers.
    engine::Node* getRendererContainer() const { return m_pElementRenderersContainer; }
    bool isFormatTextDirty() const { return m_bFormatTextDirty; }

protected:
    HtmlRichText() = default;
    void initRenderer();

private:
    bool currentLineEmpty() const;

    engine::Array* m_pRichElements = nullptr;  // retained
    std::vector<engine::Array*> m_lines;       // retained; the renderers of each line
    float m_fLeftSpaceWidth = 0;
    float m_fVerticalSpace = 0;
    engine::Node* m_pElementRenderersContainer = nullptr;  // a child
    bool m_bFormatTextDirty = true;
};
