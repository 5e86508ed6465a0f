/*
 * Builds widgets from layout text or by direct calls, puts them on a WidgetLayer or straight on
 * the scene, and checks sizes, lookups, touch routing, scrolling and value callbacks. In the touch
 * tests a simulated point reaches a container, which picks the widget under it, and the widget
 * calls the listener; the listener's record is then compared. No test writes a picture file, so
 * sizes come from the layout text or from setSize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Button.h"
#include "EditBox.h"
#include "EngineFixture.h"
#include "ImageView.h"
#include "Layout.h"
#include "ListView.h"
#include "NumberLabel.h"
#include "Scale9Sprite.h"
#include "Slider.h"
#include "SpriteFrameCache.h"
#include "Switch.h"
#include "TableView.h"
#include "TableViewCell.h"
#include "Text.h"
#include "WidgetLayer.h"
#include "WidgetReader.h"

namespace {

using namespace engine;

// The screen side of a widget tree: hears touch events and value changes.
class Listener : public Ref {
public:
    // The cast is unchecked, so this may only be registered on widgets. The entry is
    // "name:number", where 0 is began, 1 moved, 2 ended and 3 cancelled. It is stored before react
    // runs, because react may free the sender.
    void onTouch(Ref* sender, TouchEventType type) {
        events.push_back(static_cast<Widget*>(sender)->getName() + ":" +
                         std::to_string(static_cast<int>(type)));
        if (react) react(type);
    }
    std::function<void(TouchEventType)> react;
    void onChanged(Ref*) { ++changes; }
    std::vector<std::string> events;
    // Counts calls, not different values, so setting the same value twice adds two.
    int changes = 0;
};

// The close button, title and number are children of the picture, so their x and y are measured in
// its space. Tests use convertToWorldSpace to get the screen point for a touch.
const char* kLayout = R"({
  "version": 1,
  "root": {
    "type": "Layout", "name": "root", "tag": 1, "width": 576, "height": 960,
    "touchEnabled": true,
    "children": [
      {"type": "ImageView", "name": "m_sptBG", "tag": 2, "x": 288, "y": 480,
       "width": 400, "height": 300, "image": "Hall/common/missing_bg.png",
       "children": [
         {"type": "Button", "name": "m_btnClose", "tag": 3, "x": 380, "y": 280,
          "width": 40, "height": 40, "normal": "close_n.png", "pressed": "close_p.png",
          "resType": "frame"},
         {"type": "Text", "name": "m_labTitle", "x": 200, "y": 250, "text": "Hi 你",
          "fontSize": 20, "color": "#ff8000"},
         {"type": "NumberLabel", "name": "m_pAtlDizhu", "value": "1234", "itemWidth": 14,
          "itemHeight": 20, "charMap": "common/number/n.png", "startChar": "0"}
       ]},
      {"type": "Button", "name": "m_btnHidden", "visible": false, "x": 10, "y": 10,
       "width": 20, "height": 20}
    ]
  }
})";

class WidgetTest : public engine_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runScene();
        m_layer = WidgetLayer::create();
        m_scene->addChild(m_layer);
    }
    // Returns null, and adds nothing to the layer, when the text gives no tree.
    Widget* load(const char* text) {
        Widget* root = WidgetReader::widgetFromText(text, "test");
        if (root) m_layer->addWidget(root);
        return root;
    }
    Scene* m_scene = nullptr;
    WidgetLayer* m_layer = nullptr;
    Listener m_listener;
};

TEST_F(WidgetTest, ALayoutFileLoadsAndItsWidgetsAreFoundByNameAndTag) {
    writeAsset("Hall/LobbyLayer/Test.ExportJson", kLayout);
    Widget* root = WidgetReader::widgetFromFile("Hall/LobbyLayer/Test.ExportJson");
    ASSERT_NE(root, nullptr);
    m_layer->addWidget(root);

    auto* close = findWidget<Button>(root, "m_btnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 3);
    EXPECT_EQ(close->getNormalTexture(), "close_n.png");
    // Follows from "resType": "frame" in the layout.
    EXPECT_EQ(close->getTextureResType(), TextureResType::PLIST);
    EXPECT_EQ(Widget::seekByTag(root, 2)->getName(), "m_sptBG");
    EXPECT_EQ(m_layer->getWidgetByName("m_labTitle")->getDescription(), "Label");

    // Missing art: the layout's sizes stand in.
    auto* bg = findWidget<ImageView>(root, "m_sptBG");
    EXPECT_FALSE(bg->hasPicture());
    EXPECT_EQ(bg->getContentSize(), Size(400, 300));
    EXPECT_EQ(close->getContentSize(), Size(40, 40));

    auto* title = findWidget<Text>(root, "m_labTitle");
    EXPECT_EQ(title->getStringValue(), "Hi 你");
    // At font size 20 a narrow character is 10 wide and the CJK one 20, which makes 50 in all.
    // Further down, #ff8000 reads as 255, 128, 0, and the four digits of "1234" at an itemWidth of
    // 14 make 56.
    EXPECT_EQ(title->getContentSize(), Size(3 * 10 + 20, 20));  // two letters, a blank, one CJK
    EXPECT_EQ(title->getColor(), Color3B(255, 128, 0));
    EXPECT_EQ(findWidget<NumberLabel>(root, "m_pAtlDizhu")->getContentSize().width, 4 * 14);

    testing_support::LogCapture logs;
    // The name exists but belongs to a Text, so the typed lookup answers null just as it does for
    // an unknown name.
    EXPECT_EQ(findWidget<Button>(root, "m_labTitle"), nullptr);
    EXPECT_EQ(findWidget<Button>(root, "nope"), nullptr);
    EXPECT_TRUE(logs.contains("WIDGET MISSING: \"nope\""));
}

// A file is read once: every tree built from it is its own, and an engine
// reset (or another file found first) reads it anew.
TEST_F(WidgetTest, EachTreeOfAFileIsAFreshCopyAndAResetReadsTheFileAgain) {
    const char* name = "Hall/LobbyLayer/Piece.ExportJson";
    // The label is pasted in without escaping, so it must hold no quote or backslash.
    auto piece = [](const char* label) {
        return std::string(R"({"root": {"type": "Layout", "name": "root", "children": [)"
                           R"({"type": "Text", "name": "m_lab", "text": ")") +
               label + R"("}]}})";
    };
    writeAsset(name, piece("one"));
    Widget* first = WidgetReader::widgetFromFile(name);
    ASSERT_NE(first, nullptr);
    // Changing the first tree shows whether the second is built from the file's content or shares
    // the first one's widgets.
    findWidget<Text>(first, "m_lab")->setText("changed");
    first->setName("moved");
    Widget* second = WidgetReader::widgetFromFile(name);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getName(), "root");
    EXPECT_EQ(findWidget<Text>(second, "m_lab")->getStringValue(), "one");

    writeAsset(name, piece("two"));
    // The file already says "two", but its content is kept from the first read until the reset
    // drops it.
    EXPECT_EQ(findWidget<Text>(WidgetReader::widgetFromFile(name), "m_lab")->getStringValue(), "one");
    director().reset();
    EXPECT_EQ(findWidget<Text>(WidgetReader::widgetFromFile(name), "m_lab")->getStringValue(), "two");

    testing_support::TempDir other;
    other.write(name, piece("three"));
    // The new folder is searched first, so the same name now finds another file. No reset is
    // needed, which means that what is kept belongs to the file found and not to the name asked
    // for.
    FileUtils::getInstance().setSearchPaths({other.path(), m_assets.path()});
    EXPECT_EQ(findWidget<Text>(WidgetReader::widgetFromFile(name), "m_lab")->getStringValue(), "three");
}

TEST_F(WidgetTest, AButtonCallbackRunsWhenATouchEndsOnIt) {
    Widget* root = load(kLayout);
    ASSERT_NE(root, nullptr);
    auto* close = findWidget<Button>(root, "m_btnClose");
    close->addTouchEventListener(&m_listener, touchEventSelector(&Listener::onTouch));
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnClose"));
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"m_btnClose:0", "m_btnClose:2"}));

    // Ending elsewhere cancels; the button looked pressed meanwhile.
    m_listener.events.clear();
    Point centre = close->convertToWorldSpace(Point(20, 20));
    InputSimulator::touchBegan(centre);
    EXPECT_TRUE(close->isHighlighted());
    EXPECT_EQ(close->getShownTexture(), "close_p.png");
    // Leaving the button takes away its pressed look but not the touch: it still hears the move,
    // and then a cancel (3) in place of an end (2).
    InputSimulator::touchMoved(Point(5, 5));
    EXPECT_FALSE(close->isHighlighted());
    InputSimulator::touchEnded(Point(5, 5));
    EXPECT_EQ(m_listener.events,
              (std::vector<std::string>{"m_btnClose:0", "m_btnClose:1", "m_btnClose:3"}));
}

TEST_F(WidgetTest, TheTopMostTouchableWidgetTakesTheTouch) {
    Widget* root = load(kLayout);
    root->addTouchEventListener(&m_listener, touchEventSelector(&Listener::onTouch));
    auto* close = findWidget<Button>(root, "m_btnClose");
    close->addTouchEventListener(&m_listener, touchEventSelector(&Listener::onTouch));

    // The root covers this point too, but the button lies above it and is the only one to hear the
    // touch.
    InputSimulator::touchAt(close->convertToWorldSpace(Point(20, 20)));
    InputSimulator::touchAt(Point(50, 900));  // only the root is there
    EXPECT_EQ(m_listener.events,
              (std::vector<std::string>{"m_btnClose:0", "m_btnClose:2", "root:0", "root:2"}));

    m_listener.events.clear();
    // A disabled button no longer takes the touch, so the same point now falls through to the
    // root.
    close->setEnabled(false);
    InputSimulator::touchAt(close->convertToWorldSpace(Point(20, 20)));
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"root:0", "root:2"}));
    // The widget exists but is not visible, so the simulator finds nothing to touch.
    EXPECT_FALSE(InputSimulator::touchWidget("m_btnHidden"));
}

TEST_F(WidgetTest, ANestedContainerOwnsItsWidgets) {
    Widget* root = load(kLayout);
    // The root fills the screen and would otherwise be the answer to the widgetAt check at the
    // end.
    root->setTouchEnabled(false);
    WidgetLayer* popup = WidgetLayer::create();
    popup->setTouchPriority(-200);
    m_layer->addChild(popup, 100);
    Button* ok = Button::create();
    ok->setName("ok");
    ok->setSize(Size(100, 100));
    ok->setPosition(100, 100);
    ok->addTouchEventListener(&m_listener, touchEventSelector(&Listener::onTouch));
    popup->addWidget(ok);
    InputSimulator::touchAt(Point(100, 100));
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"ok:0", "ok:2"}));
    // The pop-up layer is a child of m_layer, yet m_layer does not look into it: the button is
    // reached only through its own container.
    EXPECT_EQ(m_layer->widgetAt(Point(100, 100)), nullptr);
}

// A pop-up that closes itself from its own button's handler is freed while
// its container is still handing out the touch; nothing beneath gets it.
TEST_F(WidgetTest, APopupClosedFromItsOwnButtonSwallowsTheTouch) {
    Widget* root = load(kLayout);
    root->addTouchEventListener(&m_listener, touchEventSelector(&Listener::onTouch));
    // Closing on BEGAN removes the pop-up with the rest of the touch still to come; closing on
    // ENDED removes it during the last event.
    for (auto phase : {TouchEventType::BEGAN, TouchEventType::ENDED}) {
        SCOPED_TRACE(static_cast<int>(phase));
        m_listener.events.clear();
        WidgetLayer* popup = WidgetLayer::create();
        popup->setTouchPriority(-200);
        m_scene->addChild(popup, 100);
        Button* close = Button::create();
        close->setName("close");
        close->setSize(Size(100, 100));
        close->setPosition(100, 100);
        close->addTouchEventListener(&m_listener, touchEventSelector(&Listener::onTouch));
        popup->addWidget(close);
        step();  // the pool lets go: the scene is the pop-up's only owner
        // The lambda refers to popup and phase, which live for one round only, so react is cleared
        // before the round ends.
        m_listener.react = [&](TouchEventType type) {
            if (type == phase) popup->removeFromParent();
        };
        InputSimulator::touchAt(Point(100, 100));
        m_listener.react = nullptr;
        EXPECT_EQ(m_listener.events.front(), "close:0");
        EXPECT_EQ(std::count(m_listener.events.begin(), m_listener.events.end(), "root:0"), 0);
        // The one child left is m_layer, so the pop-up really has gone from the scene.
        EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    }
}

TEST_F(WidgetTest, BadDescriptionsNeverStopTheProgram) {
    testing_support::LogCapture logs;
    // Four ways to have no tree: no file, text that is not JSON, JSON that is not an object, and a
    // root that is not an object.
    EXPECT_EQ(WidgetReader::widgetFromFile("no/such/file.ExportJson"), nullptr);
    EXPECT_EQ(WidgetReader::widgetFromText("not json", "bad"), nullptr);
    EXPECT_EQ(WidgetReader::widgetFromText("[1,2]", "bad"), nullptr);
    EXPECT_EQ(WidgetReader::widgetFromText(R"({"root": 3})", "bad"), nullptr);

    // Wrong member kinds keep their defaults; an unknown kind is a plain widget.
    Widget* odd = WidgetReader::widgetFromText(
        R"({"root": {"type": "Gizmo", "name": 5, "x": "ten", "tag": 1.5, "visible": "yes",
            "color": "#12", "children": {"a": 1}}})",
        "odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getDescription(), "Widget");
    EXPECT_EQ(odd->getName(), "");
    EXPECT_EQ(odd->getPosition(), Point::ZERO);
    EXPECT_TRUE(odd->isVisible());
    EXPECT_TRUE(logs.contains("unknown widget kind \"Gizmo\""));

    // Nesting deeper than any real layout is refused, not recursed into.
    std::string deep = R"({"root": )";
    // The two loops open and close the same number of levels, so the text is valid JSON and only
    // its depth can be the reason for the null.
    for (int i = 0; i < 200; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 200; ++i) deep += "]}";
    deep += "}";
    EXPECT_EQ(WidgetReader::widgetFromText(deep, "deep"), nullptr);
}

// Serves as both data source and delegate. The index of a requested cell is ignored because the
// rows have no content; tests look at positions, taps and the reuse count.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return Size(540, 42); }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        // A spare cell is asked for first, and a new one is made only when the table has none.
        TableViewCell* cell = table->dequeueCell();
        if (cell) ++reused;
        return cell ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        touched.push_back(static_cast<int>(cell->getIdx()));
    }
    unsigned count = 10;
    int reused = 0;
    std::vector<int> touched;
};

TEST_F(WidgetTest, TableViewFillsTopDownReusesCellsAndReportsTappedRows) {
    Rows rows;
    TableView* table = TableView::create(&rows, Size(430, 240));
    table->setDelegate(&rows);
    table->setVerticalFillOrder(VerticalFillOrder::TOP_DOWN);
    table->setTouchPriority(-122);
    table->setPosition(60, 420);
    m_scene->addChild(table);
    table->reloadData();
    // Ten rows of 42 make a height of 420. The width is the view's 430, not the 540 the cells ask
    // for.
    EXPECT_EQ(table->getInnerContainerSize(), Size(430, 420));
    // The top of the list is in view: row 0 sits at the top.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 240 - 420);
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 420 - 42);

    // The table's top edge is at 420 + 240 = 660. Ten below it is inside row 0, and fifty below it
    // is past the first 42 and so in row 1.
    InputSimulator::touchAt(Point(100, 420 + 240 - 10));
    InputSimulator::touchAt(Point(100, 420 + 240 - 50));
    EXPECT_EQ(rows.touched, (std::vector<int>{0, 1}));

    // A drag scrolls and is no tap.
    InputSimulator::touchBegan(Point(100, 500));
    // Moving up by 60 takes the offset from -180 to -120.
    InputSimulator::touchMoved(Point(100, 560));
    InputSimulator::touchEnded(Point(100, 560));
    EXPECT_EQ(rows.touched.size(), 2u);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 240 - 420 + 60);
    InputSimulator::touchBegan(Point(100, 500));
    // A move of 400 would take the offset from -120 to 280; it stops at 0, where the end of the
    // list meets the bottom of the view.
    InputSimulator::touchMoved(Point(100, 900));  // not past the end
    InputSimulator::touchEnded(Point(100, 900));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);

    rows.count = 3;
    table->reloadData();
    // The three rows after the reload all come from cells the table had let go. The counter runs
    // from the start of the test, so nothing before took a spare one.
    EXPECT_EQ(rows.reused, 3);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 3u);
}

TEST_F(WidgetTest, ListViewStacksItemsFromTheTop) {
    ListView* list = ListView::create();
    list->setViewSize(Size(200, 100));
    list->setItemsMargin(5);
    for (int i = 0; i < 3; ++i) {
        Layout* item = Layout::create();
        item->setSize(Size(200, 30));
        list->pushBackCustomItem(item);
    }
    EXPECT_EQ(list->getItems().size(), 3u);
    // Three items of 30 and two gaps of 5 make exactly the view's 100; the margin goes between
    // items, not at the ends. The items therefore sit at 70, 35 and 0.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 70);
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionY(), 0);
    list->removeAllItems();
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 0u);
}

TEST_F(WidgetTest, SlidersAndSwitchesTellTheirTargetOnEverySetting) {
    Slider* slider = Slider::create("bar.png", "progress.png", "thumb.png");
    slider->setSize(Size(200, 20));  // the bar is missing: its size comes from here
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    // Set after the range, so the count below holds nothing but the three setValue calls.
    slider->setValueChangedTarget(&m_listener, senderSelector(&Listener::onChanged));
    slider->setValue(0.25f);
    slider->setValue(0.25f);
    // Above the maximum, so it is cut to 1 and still reported. The repeated 0.25 is reported as
    // well, which gives three calls.
    slider->setValue(7);
    EXPECT_EQ(m_listener.changes, 3);
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->getPercent(), 100);

    slider->setPosition(300, 300);
    slider->setTouchPriority(-124);
    m_scene->addChild(slider);
    // The slider is 200 wide and centred on x = 300, so it runs from 200 to 400, and x = 250 is 50
    // / 200 = 0.25 along it.
    InputSimulator::touchBegan(Point(250, 300));  // a quarter along
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    InputSimulator::touchMoved(Point(300, 300));
    InputSimulator::touchEnded(Point(300, 300));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);

    Switch* sw = Switch::create("mask.png", "on.png", "off.png", "thumb.png");
    sw->setValueChangedTarget(&m_listener, senderSelector(&Listener::onChanged));
    // The listener is shared with the slider above, so its count starts again for the switch.
    m_listener.changes = 0;
    sw->setOn(false);
    EXPECT_EQ(m_listener.changes, 1);
    sw->setSize(Size(80, 40));
    sw->setPosition(100, 100);
    m_scene->addChild(sw);
    // One tap turns the switch from off to on and reports once, bringing the count from 1 to 2.
    InputSimulator::touchAt(Point(100, 100));
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(sw->getShownFile(), "on.png");
    EXPECT_EQ(m_listener.changes, 2);
}

TEST_F(WidgetTest, EditBoxCutsToItsMaximumLength) {
    EditBox* box = EditBox::create(Size(370, 40), Scale9Sprite::create("Game/chat/word_bg.png"));
    // The limit counts characters, not bytes: two letters and two CJK characters fill it, although
    // they take 2 + 3 + 3 = 8 bytes in UTF-8.
    box->setMaxLength(4);
    box->setText("ab你好吗");
    EXPECT_EQ(box->getText(), "ab你好");
    box->setInputMode(EditBoxInputMode::SINGLE_LINE);
    box->setFontColor(Color3B::BLACK);
    box->setPosition(288, 580);
    m_scene->addChild(box);
    InputSimulator::touchAt(Point(288, 580));
    EXPECT_TRUE(box->isEditing());
    // The sprite handed to create takes the size of the box, although its own picture is not
    // there.
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(370, 40));
}

}  // namespace
