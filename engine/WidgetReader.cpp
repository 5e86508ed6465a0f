/*
 * Builds a widget tree from a JSON description whose "root" object is the top widget. The text is
 * parsed and checked by parseDescription(), then build() goes down the tree: makeWidget() creates
 * the kind, applyCommon() sets the shared properties, and the children follow. Mistakes in single
 * members are logged and the rest is still built; null comes back when the file is not found, the
 * text is not a description or the root is refused. Descriptions read from files are kept parsed
 * in a cache shared by all callers, while the widgets are made anew on each call.
 */
#include "WidgetReader.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "Button.h"
#include "FileUtils.h"
#include "ImageView.h"
#include "JsonRead.h"
#include "Layout.h"
#include "ListView.h"
#include "Log.h"
#include "NumberLabel.h"
#include "ScrollView.h"
#include "Slider.h"
#include "Text.h"

namespace engine {
namespace {

// A description deeper than this is refused (a hostile file must not exhaust
// the stack).
constexpr int kMaxDepth = 64;

// Carries the name used in log lines. It is only a reference, so the source text must outlive the
// build.
struct Context {
    const std::string& source;
};

// Member readers: a member of another kind is reported and the default kept.
template <class T>
bool readMember(const Context& cx, const Json::Value& w, const char* key, const char* kind,
                T* out) {
    const Json::Value* v = jsonFind(w, key);
    // A missing member and an explicit null are treated alike: false, with no log line. Only a
    // value of the wrong kind is reported.
    if (!v || v->isNull()) return false;
    if (jsonGet(w, key, out)) return true;
    log("ui %s: \"%s\" is not %s", cx.source.c_str(), key, kind);
    return false;
}

bool readNumber(const Context& cx, const Json::Value& w, const char* key, float* out) {
    return readMember(cx, w, key, "a number", out);
}

bool readBool(const Context& cx, const Json::Value& w, const char* key, bool* out) {
    return readMember(cx, w, key, "true or false", out);
}

bool readString(const Context& cx, const Json::Value& w, const char* key, std::string* out) {
    return readMember(cx, w, key, "a text", out);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower() is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#rrggbb" only.
bool parseColor(const std::string& text, Color3B* out) {
    if (text.size() != 7 || text[0] != '#') return false;
    // "#ff8000" gives 15*16+15 = 255, 8*16+0 = 128 and 0. All six digits are checked before out is
    // written, so a bad text leaves it unchanged.
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(text[i + 1])) < 0) return false;
    *out = Color3B(static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
                   static_cast<uint8_t>(v[4] * 16 + v[5]));
    return true;
}

TextureResType resType(const Context& cx, const Json::Value& w) {
    std::string type;
    readString(cx, w, "resType", &type);
    // Anything but "frame", a missing member included, means a file.
    return type == "frame" ? TextureResType::PLIST : TextureResType::LOCAL;
}

ScrollDirection direction(const Context& cx, const Json::Value& w) {
    std::string text;
    readString(cx, w, "direction", &text);
    if (text == "horizontal") return ScrollDirection::HORIZONTAL;
    if (text == "both") return ScrollDirection::BOTH;
    // Vertical is the default, and unknown texts fall back to it without a log line.
    return ScrollDirection::VERTICAL;
}

// Picks one of three values by name; the middle one is "center" on both axes. A missing member
// gives the first value silently, an unknown text such as "middle" gives it with a log line.
template <class T>
T alignment(const Context& cx, const Json::Value& w, const char* key, T first, T centre, T last,
            const char* firstName, const char* lastName) {
    std::string text;
    if (!readString(cx, w, key, &text)) return first;
    if (text == "center") return centre;
    if (text == lastName) return last;
    if (text != firstName) log("ui %s: unknown %s \"%s\"", cx.source.c_str(), key, text.c_str());
    return first;
}

// Creates the widget and sets what only its kind has. An unknown kind is logged and becomes a
// plain Widget, so its position, name and children are still built.
Widget* makeWidget(const Context& cx, const Json::Value& w, const std::string& type) {
    if (type == "Layout") {
        auto* layout = Layout::create();
        bool clip = false;
        if (readBool(cx, w, "clipping", &clip)) layout->setClippingEnabled(clip);
        return layout;
    }
    if (type == "Button") {
        auto* button = Button::create();
        std::string normal, pressed, disabled;
        readString(cx, w, "normal", &normal);
        readString(cx, w, "pressed", &pressed);
        readString(cx, w, "disabled", &disabled);
        // One "resType" covers all three pictures. A picture that is not named is passed on as an
        // empty name.
        button->loadTextures(normal, pressed, disabled, resType(cx, w));
        return button;
    }
    if (type == "Text") {
        auto* text = Text::create();
        std::string s, font;
        float size = 0, areaW = 0, areaH = 0;
        if (readString(cx, w, "fontName", &font)) text->setFontName(font);
        if (readNumber(cx, w, "fontSize", &size)) text->setFontSize(size);
        readNumber(cx, w, "areaWidth", &areaW);
        readNumber(cx, w, "areaHeight", &areaH);
        // The area counts only with a positive width: a height alone is ignored, and a width alone
        // gives an area of height 0.
        if (areaW > 0) text->setTextAreaSize(Size(areaW, areaH));
        text->setTextHorizontalAlignment(alignment(cx, w, "hAlign", TextHAlignment::LEFT,
                                                   TextHAlignment::CENTER, TextHAlignment::RIGHT,
                                                   "left", "right"));
        text->setTextVerticalAlignment(alignment(cx, w, "vAlign", TextVAlignment::TOP,
                                                 TextVAlignment::CENTER, TextVAlignment::BOTTOM,
                                                 "top", "bottom"));
        if (readString(cx, w, "text", &s)) text->setText(s);
        return text;
    }
    if (type == "NumberLabel") {
        auto* label = NumberLabel::create();
        std::string value, charMap, start;
        float itemW = 0, itemH = 0;
        readString(cx, w, "value", &value);
        readString(cx, w, "charMap", &charMap);
        readString(cx, w, "startChar", &start);
        readNumber(cx, w, "itemWidth", &itemW);
        readNumber(cx, w, "itemHeight", &itemH);
        // Called even when members are missing; those arrive as empty texts or 0.
        label->setProperty(value, charMap, itemW, itemH, start);
        return label;
    }
    if (type == "ImageView") {
        auto* image = ImageView::create();
        std::string file;
        if (readString(cx, w, "image", &file)) image->loadTexture(file, resType(cx, w));
        return image;
    }
    if (type == "ScrollView" || type == "ListView") {
        ScrollView* view = type == "ListView" ? ListView::create() : ScrollView::create();
        view->setDirection(direction(cx, w));
        float margin = 0;
        // The kind is tested first, so "itemMargin" is neither read nor reported for a plain
        // scroll view, and the cast below is reached only for a view made by ListView::create().
        if (type == "ListView" && readNumber(cx, w, "itemMargin", &margin))
            static_cast<ListView*>(view)->setItemsMargin(margin);
        return view;
    }
    if (type == "Slider") {
        std::string bar, progress, thumb;
        readString(cx, w, "bar", &bar);
        readString(cx, w, "progress", &progress);
        readString(cx, w, "thumb", &thumb);
        return Slider::create(bar, progress, thumb);
    }
    // "Widget" is also the kind build() assumes when none is given, so it passes without a log
    // line.
    if (type != "Widget") log("ui %s: unknown widget kind \"%s\"", cx.source.c_str(), type.c_str());
    return Widget::create();
}

// Properties every widget has. Sizes come after the kind's own set-up so a
// custom size stands in for missing art.
void applyCommon(const Context& cx, const Json::Value& w, Widget* widget) {
    std::string name;
    if (readString(cx, w, "name", &name)) widget->setName(name);
    int tag = 0;
    if (readMember(cx, w, "tag", "a whole number", &tag)) widget->setTag(tag);

    float x = 0, y = 0, width = 0, height = 0;
    // The position is set in any case; a missing coordinate is 0.
    readNumber(cx, w, "x", &x);
    readNumber(cx, w, "y", &y);
    widget->setPosition(x, y);
    // Two separate reads, so that the height is read even when the width was found. If only one is
    // given the other is 0: a width of 200 alone sets 200x0.
    bool hasW = readNumber(cx, w, "width", &width), hasH = readNumber(cx, w, "height", &height);
    if (hasW || hasH) {
        // This covers list views too, since ListView derives from ScrollView.
        if (auto* view = dynamic_cast<ScrollView*>(widget))
            view->setViewSize(Size(width, height));
        else
            widget->setSize(Size(width, height));
    }
    bool ignore = false;
    // When the member is absent, the setting the widget's own kind made stays in force.
    if (readBool(cx, w, "ignoreSize", &ignore)) widget->ignoreContentAdaptWithSize(ignore);

    // Starts from the widget's present anchor, so giving only "anchorX" leaves the vertical anchor
    // as it was.
    Point anchor = widget->getAnchorPoint();
    readNumber(cx, w, "anchorX", &anchor.x);
    readNumber(cx, w, "anchorY", &anchor.y);
    widget->setAnchorPoint(anchor);
    float scaleX = 1, scaleY = 1, rotation = 0, opacity = 255;
    readNumber(cx, w, "scaleX", &scaleX);
    readNumber(cx, w, "scaleY", &scaleY);
    widget->setScaleX(scaleX);
    widget->setScaleY(scaleY);
    if (readNumber(cx, w, "rotation", &rotation)) widget->setRotation(rotation);
    // Limited before the cast, because converting a float outside 0 to 255 to uint8_t is
    // undefined. An opacity of 300 becomes 255, and -5 becomes 0.
    if (readNumber(cx, w, "opacity", &opacity))
        widget->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));

    // One variable serves all five members; each setter runs only when its own member was read.
    bool flag = false;
    if (readBool(cx, w, "visible", &flag)) widget->setVisible(flag);
    if (readBool(cx, w, "touchEnabled", &flag)) widget->setTouchEnabled(flag);
    if (readBool(cx, w, "enabled", &flag)) widget->setEnabled(flag);
    if (readBool(cx, w, "flipX", &flag)) widget->setFlipX(flag);
    if (readBool(cx, w, "flipY", &flag)) widget->setFlipY(flag);
    std::string color;
    if (readString(cx, w, "color", &color)) {
        Color3B c;
        if (parseColor(color, &c))
            widget->setColor(c);
        else
            log("ui %s: \"color\" is not #rrggbb: %s", cx.source.c_str(), color.c_str());
    }
}

// Builds one widget and, by recursion, everything below it. Null means this description was
// refused; the caller then leaves out that widget with its subtree and goes on with the siblings.
Widget* build(const Context& cx, const Json::Value& w, int depth) {
    if (!w.isObject()) {
        log("ui %s: a widget is not an object", cx.source.c_str());
        return nullptr;
    }
    // The root has depth 0, so depths 0 to 64 are built and a widget at depth 65 is refused.
    if (depth > kMaxDepth) {
        log("ui %s: widgets nested deeper than %d", cx.source.c_str(), kMaxDepth);
        return nullptr;
    }
    std::string type = "Widget";
    readString(cx, w, "type", &type);
    Widget* widget = makeWidget(cx, w, type);
    // Comes before the children and the inner size, because the view size set here is the default
    // for the inner size below.
    applyCommon(cx, w, widget);

    const Json::Value* found = jsonFind(w, "children");
    if (!found || found->isNull()) return widget;
    const Json::Value& children = *found;
    if (!children.isArray()) {
        log("ui %s: \"children\" is not a list", cx.source.c_str());
        return widget;
    }
    // For a ListView both casts succeed, so the list has to be tested before the scroll view.
    auto* list = dynamic_cast<ListView*>(widget);
    auto* scroll = dynamic_cast<ScrollView*>(widget);
    for (const Json::Value& c : children) {
        Widget* child = build(cx, c, depth + 1);
        // This also keeps the read of "z" below away from entries that are not objects.
        if (!child) continue;
        // The order comes from the child's own description and loses its fraction: 1.9 becomes 1.
        // A list ignores it and keeps its items in the order of the file.
        float z = 0;
        readNumber(cx, c, "z", &z);
        if (list) {
            list->pushBackCustomItem(child);
        } else if (scroll) {
            // Children belong in the inner container and not in the view itself.
            scroll->getContainer()->addChild(child, static_cast<int>(z));
        } else {
            widget->addChild(child, static_cast<int>(z));
        }
    }
    // Without "innerWidth" or "innerHeight" that side is as large as the view. List views are left
    // out, so these members have no effect on them.
    if (scroll && !list) {
        float innerW = scroll->getViewSize().width, innerH = scroll->getViewSize().height;
        readNumber(cx, w, "innerWidth", &innerW);
        readNumber(cx, w, "innerHeight", &innerH);
        scroll->setInnerContainerSize(Size(innerW, innerH));
    }
    return widget;
}

// A parsed description, or null with the log line said.
std::shared_ptr<const Json::Value> parseDescription(const std::string& text,
                                                    const std::string& source) {
    // Each widget level is an object inside a "children" list.
    JsonLimits limits;
    // Two JSON levels per widget level, plus 8 to spare for the object around the root and what
    // lies inside a widget: 64 * 2 + 8 = 136.
    limits.maxDepth = kMaxDepth * 2 + 8;
    auto doc = std::make_shared<Json::Value>();
    // "root" is checked here so that buildDescription() can use it without a test, and so that a
    // document without one never reaches the cache.
    if (!parseJson(text, "ui " + source, doc.get(), limits) || !jsonObject(*doc, "root")) {
        log("not a ui description: %s", source.c_str());
        return nullptr;
    }
    return doc;
}

// The document must have come from parseDescription(), which makes sure that "root" is an object.
Widget* buildDescription(const Json::Value& doc, const std::string& source) {
    Context cx{source};
    return build(cx, *jsonObject(doc, "root"), 0);
}

// Screens build the same descriptions over and over (a replay jump makes
// every piece anew): each file is parsed once and its document kept, by full
// path, so a change of search paths finds the other file. The texts kept are
// bounded; past the bound the cache starts again.
class DescriptionCache {
public:
    static DescriptionCache& instance() {
        static DescriptionCache cache;
        return cache;
    }
    // Hands out a shared pointer, so a document stays alive for a build in progress even if the
    // cache is cleared meanwhile.
    std::shared_ptr<const Json::Value> find(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_docs.find(path);
        return it == m_docs.end() ? nullptr : it->second;
    }
    // The size counted is that of the file's text, not of the parsed document. With 3 MB held, a
    // text of 2 MB empties the cache first and leaves 2 MB counted. A single text above the bound
    // is still kept, after such a clearing.
    void keep(const std::string& path, std::shared_ptr<const Json::Value> doc, size_t bytes) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bytes + bytes > kMaxBytes) clearLocked();
        // If another thread has stored the same path in the meantime, its document stays and the
        // bytes are not counted twice.
        if (m_docs.emplace(path, std::move(doc)).second) m_bytes += bytes;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        clearLocked();
    }

private:
    static constexpr size_t kMaxBytes = 4u * 1024 * 1024;
    // The caller must hold m_mutex. Locking it again here would hang, as std::mutex is not
    // recursive.
    void clearLocked() {
        m_docs.clear();
        m_bytes = 0;
    }
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Json::Value>> m_docs;  // guarded by m_mutex
    size_t m_bytes = 0;                                                // guarded by m_mutex
};

}  // namespace

Widget* WidgetReader::widgetFromFile(const std::string& file) {
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(file);
    // The cache is asked before the file is read, so a file changed on disk shows up only after
    // clearCache() or once the cache has emptied itself.
    std::shared_ptr<const Json::Value> doc = path.empty() ? nullptr : DescriptionCache::instance().find(path);
    if (!doc) {
        std::string text;
        if (path.empty() || !files.getContents(file, &text)) {
            log("ui description not found: %s", file.c_str());
            return nullptr;
        }
        doc = parseDescription(text, file);
        if (!doc) return nullptr;
        // Only documents that parsed are kept; a file that failed is read and reported again on
        // the next call.
        DescriptionCache::instance().keep(path, doc, text.size());
    }
    return buildDescription(*doc, file);
}

// Parses on every call and bypasses the cache. The source serves only to name the text in log
// lines.
Widget* WidgetReader::widgetFromText(const std::string& text, const std::string& source) {
    std::shared_ptr<const Json::Value> doc = parseDescription(text, source);
    return doc ? buildDescription(*doc, source) : nullptr;
}

void WidgetReader::clearCache() {
    DescriptionCache::instance().clear();
}

}  // namespace engine
