// The placement overlay over the game screen: its buttons and the screen's
// own touch targets never share a point, so one tap fires one action.
#include <set>

#include "ChessBorad.h"
#include "Layer.h"
#include "PanelsFixture.h"

namespace panels_testing {
namespace {

struct Target {
    std::string name;
    engine::Rect box;  // world coordinates
};

class PlacementLayout : public PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        screen->setGameState(1, false);
        step();
    }

    // Every widget a tap can reach: visible, enabled and touch-enabled, with
    // every parent visible and enabled, inside layers that take touches. The
    // screen's root layout only watches for the swipe to the side menu and
    // lies under everything, so it is left out.
    std::vector<Target> touchTargets() const {
        std::vector<Target> out;
        collect(screen, out);
        return out;
    }

    void collect(const engine::Node* node, std::vector<Target>& out) const {
        for (engine::Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (auto* layer = dynamic_cast<engine::Layer*>(child))
                if (!layer->isTouchEnabled()) continue;
            auto* widget = dynamic_cast<engine::Widget*>(child);
            if (widget && !widget->isEnabled()) continue;
            if (widget && widget->isTouchEnabled() &&
                child != screen->getChildByTag(GameLayer::kTagRoot)) {
                const engine::Size& size = widget->getContentSize();
                engine::Point low = widget->convertToWorldSpace(engine::Point(0, 0));
                engine::Point high =
                    widget->convertToWorldSpace(engine::Point(size.width, size.height));
                out.push_back({widget->getName(),
                               engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y)});
            }
            collect(child, out);
        }
    }

    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() &&
               a.getMinY() < b.getMaxY() && b.getMinY() < a.getMaxY();
    }

    // The first point of the box (on a 2-point grid, edges included) that
    // the board takes for a cell; false when there is none.
    bool boardCellIn(const engine::Rect& box, engine::Point* at) const {
        ChessBorad* board = screen->getChessBorad();
        for (float x = box.getMinX(); x <= box.getMaxX(); x += 2) {
            for (float y = box.getMinY(); y <= box.getMaxY(); y += 2) {
                ChessPoint cell = board->SwitchTouchPos(engine::Point(x, y));
                if (cell.x != kNoChessPoint.x || cell.y != kNoChessPoint.y) {
                    *at = engine::Point(x, y);
                    return true;
                }
            }
        }
        return false;
    }

    std::set<int> childTags() const {
        std::set<int> tags;
        for (engine::Node* node : screen->getChildren()) tags.insert(node->getTag());
        return tags;
    }
};

TEST_F(PlacementLayout, NoTwoTouchTargetsShareAPoint) {
    ASSERT_NE(child(GameLayer::kTagPlacementMask), nullptr);
    ASSERT_NE(screen->getChessBorad(), nullptr);
    const std::vector<Target> targets = touchTargets();
    std::set<std::string> names;
    for (const Target& t : targets) names.insert(t.name);
    for (const char* expected : {"m_btnClearPlace", "m_btnSavePlace", "m_btnLoadPlace",
                                 "m_btnCompletePlace", "m_btnSetting", "m_btnClickHead0",
                                 "m_btnClickHead1", "m_btnQiuhe", "m_btnRenshu", "m_btnGetCoins"})
        EXPECT_EQ(names.count(expected), 1u) << expected << " is not on show to be tapped";

    const engine::Rect design(0, 0, 576, 960);
    for (size_t i = 0; i < targets.size(); ++i) {
        const engine::Rect& a = targets[i].box;
        EXPECT_TRUE(a.getMinX() >= 0 && a.getMinY() >= 0 && a.getMaxX() <= design.getMaxX() &&
                    a.getMaxY() <= design.getMaxY())
            << targets[i].name << " leaves the design screen";
        engine::Point at;
        EXPECT_FALSE(boardCellIn(a, &at))
            << targets[i].name << " lies over a board cell at (" << at.x << ", " << at.y << ")";
        for (size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(overlap(a, targets[j].box))
                << targets[i].name << " overlaps " << targets[j].name;
    }
}

TEST_F(PlacementLayout, EachOverlayButtonRunsOnlyItsOwnAction) {
    struct Case {
        const char* button;
        std::set<int> opens;  // the children it adds to the screen
        bool sends;           // the placement goes to the table
        bool clears;          // the own half is emptied
    };
    const Case cases[] = {
        {"m_btnClearPlace", {}, false, true},
        {"m_btnSavePlace", {GameLayer::kTagSavePlacement}, false, false},
        {"m_btnLoadPlace", {GameLayer::kTagLoadPlacement}, false, false},
        {"m_btnCompletePlace", {}, true, false},
    };
    for (const Case& c : cases) {
        // A fresh phase for every button: the complete one locks the board.
        screen->setGameState(0, false);
        screen->setGameState(1, false);
        step();
        server.games.clear();
        const std::set<int> before = childTags();
        ASSERT_TRUE(tapWidget(c.button)) << c.button;
        stepSeconds(0.5f);

        std::set<int> added;
        for (int tag : childTags())
            if (!before.count(tag)) added.insert(tag);
        EXPECT_EQ(added, c.opens) << c.button;
        EXPECT_FLOAT_EQ(screen->getPosition().x, 0) << c.button << " slid the side menu in";
        EXPECT_EQ(server.games.size(), c.sends ? 1u : 0u) << c.button;
        int ownPieces = 0;
        for (int i = 0; i < kBoardWidth * 6; ++i) ownPieces += screen->board()[i / 6][i % 6].code != 0;
        EXPECT_EQ(ownPieces == 0, c.clears) << c.button;
        for (int tag : added) screen->removeChildByTag(tag, true);
    }
}

}  // namespace
}  // namespace panels_testing
