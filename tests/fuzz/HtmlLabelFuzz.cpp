// Any text a server or the host may send as HTML, through the parser, its
// writer and the label's rich-text layout at two widths: no crash, no endless
// loop or recursion, no read outside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AutoreleasePool.h"
#include "HtmlLabel.h"
#include "HtmlParser.h"
#include "HtmlRichText.h"
#include "MemBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    tervo::HtmlParser parser;
    parser.parseHtml(text.c_str(), true);
    tervo::MemBuffer out;
    parser.outputHtml(out);
    for (float width : {0.0f, 180.0f}) {
        HtmlLabel* label = HtmlLabel::create(engine::Size(width, 100), text);
        label->getRichText()->formatText();
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
