/*
 * Creates line breaks, which skip init and keep the default values.
 */
#include "HtmlRichElementAddLine.h"

HtmlRichElementAddLine* HtmlRichElementAddLine::create() {
    auto* element = new HtmlRichElementAddLine();
    element->autorelease();
    return element;
}
