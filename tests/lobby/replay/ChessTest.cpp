/*
 * Checks how a piece turns its colour and id into pictures, visibility and a log line, and how a
 * touch on it reaches a registered target. The first test works on pieces outside a scene, while
 * the touch test needs a running scene and a stepped frame. Search paths and the director are
 * global, so the fixture puts them back around each test.
 */
#include "Chess.h"

#include <gtest/gtest.h>

#include "Button.h"
#include "Director.h"
#include "FileUtils.h"
#include "ImageView.h"
#include "InputSimulator.h"
#include "Scene.h"
#include "TestEnv.h"
#include "WidgetLayer.h"

namespace {

class ChessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved first, because the next line replaces the whole list and TearDown() has to restore
        // it for other tests.
        m_paths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({testing_support::sourceDir() + "/assets/"});
        engine::Director::getInstance().reset();
    }
    void TearDown() override {
        engine::InputSimulator::reset();
        engine::Director::getInstance().reset();
        engine::FileUtils::getInstance().setSearchPaths(m_paths);
    }

    std::vector<std::string> m_paths;
};

// One row of the table. In the model the third number is the colour and the fourth the id, so {3,
// 4, 2, 12} is colour 2 with id 12.
struct Shown {
    ChessModel model;
    bool visible;
    const char* frame;    // of the button; empty when none is set
    const char* picture;  // of the piece picture
    const char* log;      // a line logged, or empty
};

TEST_F(ChessTest, APieceShowsItsColourAndCode) {
    // Ids 2 and 12 are shown, while 0 and 13, just outside the range, hide the piece. An unknown
    // colour with a valid id leaves it visible but logs a line and changes no button picture.
    const std::vector<Shown> cases = {
        {{0, 0, 1, 2}, true, "chess_blue.png", "chess_item_2.png", ""},
        {{3, 4, 2, 12}, true, "chess_red.png", "chess_item_12.png", ""},
        {{0, 0, 2, 0}, false, "", "", "chess id is null"},
        {{0, 0, 1, 13}, false, "", "", "chess id is null"},
        {{0, 0, 3, 5}, true, "", "", "chess color is null"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.model.color << " id " << c.model.id);
        // Has to exist before setData(), which writes the expected line.
        testing_support::LogCapture log;
        Chess* chess = Chess::create();
        ASSERT_NE(chess, nullptr);
        ASSERT_NE(chess->getButton(), nullptr);
        ASSERT_NE(chess->getItem(), nullptr);
        // The tree's own picture until a piece of a known colour is shown.
        const std::string before = chess->getButton()->getNormalTexture();
        chess->setData(c.model);
        // The model is stored even when its id is refused.
        EXPECT_EQ(chess->getData().id, c.model.id);
        EXPECT_EQ(chess->isVisible(), c.visible);
        EXPECT_EQ(chess->getButton()->isTouchEnabled(), c.visible);
        EXPECT_EQ(chess->getButton()->getNormalTexture(), *c.frame ? c.frame : before);
        if (*c.picture) {
            EXPECT_EQ(chess->getItem()->getTextureFile(), c.picture);
        }
        if (*c.log) {
            EXPECT_TRUE(log.contains(c.log));
        }
    }
}

// Derives from engine::Ref so that it can serve as a selector target, and keeps each piece it is
// told about.
struct Clicks : engine::Ref {
    void onChess(Chess* chess) { clicked.push_back(chess); }
    std::vector<Chess*> clicked;
};

TEST_F(ChessTest, ATouchOnThePieceTellsItsTarget) {
    engine::Scene* scene = engine::Scene::create();
    engine::WidgetLayer* layer = engine::WidgetLayer::create();
    scene->addChild(layer);
    engine::Director::getInstance().runWithScene(scene);
    Chess* chess = Chess::create();
    chess->setData({0, 0, 2, 7});
    chess->setPos(engine::Point(200, 300));
    layer->addWidget(chess);
    engine::Director::getInstance().stepFrame(1.0f / 60);

    engine::InputSimulator::touchAt(engine::Point(200, 300));  // no target yet: nothing
    Clicks clicks;
    chess->setTarget(&clicks, chessClickSelector(&Clicks::onChess));
    engine::InputSimulator::touchAt(engine::Point(200, 300));
    // Exactly one click also proves that the touch made before the target was set was not kept and
    // delivered later.
    ASSERT_EQ(clicks.clicked.size(), 1u);
    EXPECT_EQ(clicks.clicked[0], chess);
    EXPECT_EQ(chess->getPos(), engine::Point(200, 300));
}

}  // namespace
