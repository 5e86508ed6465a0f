// The game screen opens the settings pop-up.
#include <gtest/gtest.h>

#include "InputSimulator.h"
#include "OptionLayer.h"
#include "PlacementFixture.h"
#include "Widget.h"

namespace placement_testing {
namespace {

using GameSetting = PlacementFixture;

// The pop-up is looked up by tag after each action, and comparing the pointer shows that a second
// click kept the same object instead of replacing it.
TEST_F(GameSetting, OpensOnceWithTheBounceAndTheBackKeyClosesIt) {
    openGameScreen();
    GameLayer* game = screen();
    game->onClickSetting();
    auto* option = dynamic_cast<OptionLayer*>(game->getChildByTag(GameLayer::kTagOption));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getZOrder(), GameLayer::kTagOption);
    engine::Widget* backdrop = engine::Widget::seekByTag(option, 517);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 3.0f);
    game->onClickSetting();
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagOption), option) << "not a second one";

    // One step lands inside the bounce, where the scale is above 1; a second later it must have
    // settled at normal size.
    step();
    EXPECT_GT(option->getScaleX(), 1.0f) << "bouncing";
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(option->getScaleX(), 1.0f);

    engine::InputSimulator::pressBack();
    step();
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagOption), nullptr);
}

}  // namespace
}  // namespace placement_testing
