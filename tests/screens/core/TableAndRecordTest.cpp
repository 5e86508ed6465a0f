// The table labels and the own record the game screen keeps up to date.
#include <gtest/gtest.h>

#include "GameSearch.h"
#include "ImageView.h"
#include "NumberLabel.h"
#include "GameScreenFixture.h"

namespace screens_testing {
namespace {

class TableAndRecordTest : public GameScreenFixture {
protected:
    std::string number(const char* name) {
        return static_cast<engine::NumberLabel*>(engine::Widget::seekByName(screen()->getRoot(), name))
            ->getStringValue();
    }
    std::string picture(engine::Widget* w) { return static_cast<engine::ImageView*>(w)->getTextureFile(); }
};

TEST_F(TableAndRecordTest, TheRoomOfTheTableGivesTicketStakeAndPictures) {
    TableConfig two = room(2, 0, -1);
    two.ticket = 50;
    two.skin = 200;
    two.desc = "Room two";
    enterTable(0, true, {two});
    EXPECT_EQ(logic()->m_nSceneId, 2);
    EXPECT_EQ(number("m_pAtlMenpiao"), "50");
    EXPECT_EQ(number("m_pAtlDizhu"), "200");
    EXPECT_EQ(picture(engine::Widget::seekByName(screen()->getRoot(), "m_sptSceneDes")),
              "game_bscene_2.png");
    EXPECT_EQ(picture(screen()->getSearch()->widget("m_sptScene")), "game_scene_2.png");

    // A room the list does not hold: no ticket or stake known.
    g_lobby.setTableConfig({});
    screen()->initTableInfo();
    EXPECT_EQ(number("m_pAtlMenpiao"), "0");
    EXPECT_EQ(number("m_pAtlDizhu"), "0");
}

TEST_F(TableAndRecordTest, UserInfoEventsRefreshTheOwnRecordOnlyWhileItExists) {
    enterTable();
    ASSERT_EQ(logic()->getMePlayerInfo().Coin, 1000) << "as the table told it";
    screen()->onGameEvent(0, 142, nullptr);
    EXPECT_EQ(logic()->getMePlayerInfo().Coin, 5000) << "the profile's coins";
    EXPECT_EQ(logic()->getMePlayerInfo().SeatID, 0);

    logic()->ClearInfo();
    screen()->onGameEvent(0, 103, nullptr);
    EXPECT_EQ(logic()->playerCount(), 0u) << "no record is made up";
}

// A swipe on the screen opens the side menu when, 0.1 s after the finger
// went down, it has moved more than 30 px to the right and more across than
// up or down.
TEST_F(TableAndRecordTest, ASwipeToTheRightOpensTheSideMenu) {
    enterTable();
    startGame();
    ASSERT_TRUE(stepUntil([&] { return !screen()->getSearch()->isVisible(); }));
    struct Case {
        const char* what;
        float dx, dy;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"31 px right", 31, 0, true},
        {"30 px right", 30, 0, false},
        {"leftwards", -60, 0, false},
        {"mostly up", 40, 50, false},
    };
    for (const Case& c : cases) {
        const engine::Point start(300, 480);
        engine::InputSimulator::touchBegan(start);
        engine::InputSimulator::touchMoved(engine::Point(start.x + c.dx, start.y + c.dy));
        stepSeconds(0.15f);
        engine::InputSimulator::touchEnded(engine::Point(start.x + c.dx, start.y + c.dy));
        step();
        EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagControl) != nullptr, c.opens) << c.what;
        screen()->showControl(false);
        stepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace screens_testing
