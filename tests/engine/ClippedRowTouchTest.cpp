#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Button.h"
#include "EngineFixture.h"
#include "ScrollView.h"
#include "WidgetLayer.h"

namespace {

using namespace engine;

class Taps : public Ref {
public:
    void onTouch(Ref*, TouchEventType type) {
        if (type == TouchEventType::ENDED) ++ended;
    }
    int ended = 0;
};

class ClippedRowTouchTest : public engine_test::EngineFixture {};

// A row container inside a scroll view (a list row) takes no touch at a point
// the view clips away, even though its button lies under the finger there.
TEST_F(ClippedRowTouchTest, ARowScrolledOutOfItsViewTakesNoTouch) {
    Scene* scene = runScene();
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(Point(100, 100));
    view->setInnerContainerSize(Size(200, 300));
    scene->addChild(view);
    Taps taps;
    std::vector<Point> buttons;
    for (int i = 0; i < 3; ++i) {
        WidgetLayer* row = WidgetLayer::create();
        row->setPosition(Point(0, 200 - 100 * i));
        Button* button = Button::create();
        button->setSize(Size(80, 40));
        button->setPosition(Point(100, 50));
        button->addTouchEventListener(&taps, touchEventSelector(&Taps::onTouch));
        row->addWidget(button);
        view->getContainer()->addChild(row);
        buttons.push_back(button->convertToWorldSpace(Point(40, 20)));
    }
    step();
    // The top of the container shows: only the first row is inside the view.
    for (const Point& at : buttons) InputSimulator::touchAt(at);
    EXPECT_EQ(taps.ended, 1);
    EXPECT_TRUE(view->hitTest(buttons[0]));
}

}  // namespace
