#pragma once

#include <string>

#include "Color3B.h"
#include "Layout.h"

class HtmlRichText;

// Shows a text that may carry a little HTML (texts from the servers or the
// host): FONT sets the colour and size of the text right behind it, BR breaks
// the line, every other tag is dropped and its text shown in the default
// style (black, size 20, "Helvetica").
//
// Any text is accepted: colours are used only as "#" and six hexadecimal
// digits (black otherwise), and an attribute without a value counts as
// absent.
//
// Threads: main thread only.
class HtmlLabel : public engine::Layout {
public:
    static HtmlLabel* create(const engine::Size& size, const std::string& text);

    void initUI();
    void parseHtmlText(std::string text);
    static engine::Color3B getColor(std::string text);

    HtmlRichText* getRichText() const { return m_pRichText; }

private:
    HtmlLabel() = default;

    HtmlRichText* m_pRichText = nullptr;  // a child
    std::string m_strHtmlText;
    engine::Size m_size;
    int m_nTag = 1;
};
