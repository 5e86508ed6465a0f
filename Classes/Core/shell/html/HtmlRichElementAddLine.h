/*
 * Carries just its type, on which a wrapping HtmlRichText ends the line.
 */
#pragma once

#include "HtmlRichElement.h"

// A line break.
class HtmlRichElementAddLine : public HtmlRichElement {
public:
    static HtmlRichElementAddLine* create();

private:
    HtmlRichElementAddLine() : HtmlRichElement(ADD_LINE) {}
};
