// Two controllers at one table of the local server.
#include <algorithm>

#include "LocalServerFixture.h"

namespace {

using Lines = RecordingGameLayer::Lines;

bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class LocalServerTableTest : public LocalServerFixture {};

TEST_F(LocalServerTableTest, TheFirstPlayerSeesTheSecondSitDown) {
    seatBoth();
    // b sits down after a's controller is attached, so a learns of it from a later message.
    // seatBoth waits for b's own answer, not for that message, hence this further wait.
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return a->logic.isExistPlayer(10002); }));
    EXPECT_TRUE(has(a->layer.lines, "setPlayerInfo 1 Rival")) << "at the opponent's view seat";
    EXPECT_TRUE(a->logic.isExistPlayer(10002));
    EXPECT_EQ(a->logic.getPlayerByUserId(10002).SeatID, 1);
}

}  // namespace
