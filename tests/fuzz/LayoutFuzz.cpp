// Any text as a UI description file: the widget tree built from it, laid out
// and walked. No crash, no recursion past the reader's depth bound, and every
// widget of the tree reachable by its name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AutoreleasePool.h"
#include "FuzzSupport.h"
#include "Widget.h"
#include "WidgetReader.h"

namespace {

void walk(engine::Widget* root, engine::Node* node, int depth) {
    if (depth > 200) std::abort();  // the reader refuses anything deeper than 64
    if (auto* w = dynamic_cast<engine::Widget*>(node)) {
        w->getBoundingBox();
        w->convertToWorldSpace(engine::Point(w->getContentSize().width, 1));
        if (w != root && !w->getName().empty() && !engine::Widget::seekByName(root, w->getName()))
            std::abort();
    }
    for (engine::Node* child : node->getChildren()) walk(root, child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Widget* root = engine::WidgetReader::widgetFromText(text, "fuzz.ExportJson"))
        walk(root, root, 0);
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
