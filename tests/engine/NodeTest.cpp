/*
 * Builds small node trees, arrays, labels and menus and checks child order, coordinate conversion,
 * reference counts, text sizes and touch handling against exact values. Most tests work on loose
 * nodes; the menu test puts its menu into a running scene, since its items have to receive
 * simulated touches. The tests never release what the create functions return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "EngineFixture.h"
#include "Label.h"
#include "LayerColor.h"
#include "Menu.h"
#include "MenuItemSprite.h"
#include "Sprite.h"
#include "TextMetrics.h"
#include "Utf8.h"

namespace {

using namespace engine;

class NodeTest : public engine_test::EngineFixture {};

TEST_F(NodeTest, ChildrenStayInZOrderWithEqualZInOrderOfAdding) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 5, 1);
    parent->addChild(b, 1, 2);
    parent->addChild(c, 5, 3);
    // b has the lowest z. a and c tie at 5, so a, added first, stays ahead of c.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    // A change of z moves a child that is already attached: 9 puts b behind both others.
    b->setZOrder(9);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{a, c, b}));
    EXPECT_EQ(parent->getChildByTag(3), c);
    parent->removeChildByTag(1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, b}));
    EXPECT_EQ(a->getParent(), nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, SpaceConversionFollowsAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setScale(2);
    parent->addChild(child);
    // The anchor is the middle of 40 by 20, (20, 10), which scale 2 turns into (40, 20). With the
    // anchor at (10, 10), the corner lies at (10 - 40, 10 - 20) = (-30, -10) in the parent and at
    // (70, 90) in the world.
    EXPECT_EQ(child->convertToWorldSpace(Point(0, 0)), Point(70, 90));
    EXPECT_EQ(child->convertToNodeSpace(Point(70, 90)), Point(0, 0));
    EXPECT_EQ(child->getBoundingBox(), Rect(-30, -10, 80, 40));

    child->setScale(1);
    child->setRotation(90);  // clockwise: the right edge now points down
    // (40, 10) lies 20 to the right of the anchor. The quarter turn puts it 20 below instead, at
    // (10, -10) in the parent, which is (110, 90) in the world.
    Point p = child->convertToWorldSpace(Point(40, 10));
    EXPECT_NEAR(p.x, 110, 1e-4);
    EXPECT_NEAR(p.y, 90, 1e-4);
    Point back = child->convertToNodeSpace(p);
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
    Rect box = child->getBoundingBox();
    // The box is that of the turned node, so 40 by 20 becomes 20 by 40. The tolerance allows for
    // rounding in the rotation.
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
}

TEST_F(NodeTest, ArrayRetainsWhatItHolds) {
    Array* array = Array::create();
    Node* a = Node::create();
    Node* b = Node::create();
    array->addObject(a);
    array->insertObject(b, 0);
    // An index past the end appends, so the array now holds b, a, a. Each entry takes its own
    // reference: two for a, plus the one from its creation, make 3.
    array->insertObject(a, 99);
    EXPECT_EQ(array->count(), 3u);
    EXPECT_EQ(array->objectAtIndex(0), b);
    EXPECT_EQ(a->getReferenceCount(), 3u);
    array->removeObjectAtIndex(0);
    // Removes a single entry, not every entry of a: one stays in the array and the count drops
    // from 3 to 2.
    array->removeObject(a);
    EXPECT_EQ(array->count(), 1u);
    EXPECT_EQ(array->objectAtIndex(5), nullptr);
    EXPECT_EQ(a->getReferenceCount(), 2u);
}

TEST_F(NodeTest, TextMetricsAreDeterministic) {
    EXPECT_GT(TextMetrics::charWidth(' ', 20), 0);
    // A narrow character is half the font size wide, a Chinese one the full size, and a line is as
    // high as the font size.
    EXPECT_EQ(TextMetrics::measure("ab", 20), Size(20, 20));
    EXPECT_EQ(TextMetrics::measure("汉字", 20), Size(40, 20));
    // The longest line counts, four characters of 5, and the two lines add up to 20 in height.
    EXPECT_EQ(TextMetrics::measure("ab\ncdef", 10), Size(20, 20));
    // A limit of 12 has room for two characters of 5, so the six take three lines.
    EXPECT_EQ(TextMetrics::measure("abcdef", 10, 12), Size(10, 30));
    EXPECT_EQ(TextMetrics::measure("", 10), Size::ZERO);
    // A cut-off sequence counts as one narrow character, never read past.
    EXPECT_EQ(Utf8::length(std::string("a\xE6\xB1", 3)), 3u);
    EXPECT_EQ(Utf8::prefix("汉字ab", 1), "汉");
    // The number is how many characters to skip, not how many to keep: three are skipped and one
    // is left.
    EXPECT_EQ(Utf8::suffix("汉字ab", 3), "b");

    Label* label = Label::create("Hello", "Helvetica", 20);
    EXPECT_EQ(label->getContentSize(), Size(50, 20));
    label->setString("Hi");
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    Label* boxed =
        Label::create("a long message text", "", 20, Size(100, 0), TextHAlignment::CENTER);
    // Ten characters of 10 fit into the width of 100, so the 19 take two lines. Breaking at spaces
    // alone would take three. The height of 0 leaves the height to the text.
    EXPECT_EQ(boxed->getContentSize(), Size(100, 40));
}

// Notes the tag of each item that calls it, so one list shows which items fired and in what order.
class MenuTarget : public Ref {
public:
    void onItem(Ref* sender) { tags.push_back(static_cast<Node*>(sender)->getTag()); }
    std::vector<int> tags;
};

TEST_F(NodeTest, MenuItemsActivateWhenATouchEndsOnThem) {
    Scene* scene = runScene();
    MenuTarget target;
    auto makeItem = [&](int tag, float x) {
        Sprite* normal = Sprite::create();
        // No picture is loaded here, so the size is set by hand to give the item an area to touch.
        // At 50 wide and 100 apart the two items do not overlap.
        normal->setContentSize(Size(50, 50));
        Sprite* selected = Sprite::create();
        MenuItemSprite* item =
            MenuItemSprite::create(normal, selected, &target, senderSelector(&MenuTarget::onItem));
        item->setTag(tag);
        item->setPosition(x, 100);
        return item;
    };
    MenuItemSprite* first = makeItem(1, 100);
    MenuItemSprite* second = makeItem(2, 200);
    Menu* menu = Menu::create(first, second);
    scene->addChild(menu);
    EXPECT_EQ(menu->getTouchPriority(), -128);

    InputSimulator::touchBegan(Point(100, 100));
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(first->getSelectedImage()->isVisible());
    // Sliding off the first item deselects it, and the item under the finger at the end is the one
    // that fires, although the touch began elsewhere.
    InputSimulator::touchMoved(Point(200, 100));
    EXPECT_FALSE(first->isSelected());
    InputSimulator::touchEnded(Point(200, 100));
    second->setEnabled(false);
    // Neither of these two touches adds a tag: the first lands on a disabled item, the second on
    // no item.
    InputSimulator::touchAt(Point(200, 100));
    InputSimulator::touchAt(Point(400, 400));
    EXPECT_EQ(target.tags, (std::vector<int>{2}));
}

TEST_F(NodeTest, ColourLayersKeepTheirColourAndOpacity) {
    LayerColor* shade = LayerColor::create(0, 0, 0, 200);
    EXPECT_EQ(shade->getColor(), Color3B::BLACK);
    EXPECT_EQ(shade->getOpacity(), 200);
    // No size was given to create, so the layer takes this one by itself.
    EXPECT_EQ(shade->getContentSize(), Size(576, 960));
}

}  // namespace
