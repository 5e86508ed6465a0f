// A peace offer is answered only while it stands: not once it was refused,
// its answer time passed, a move was played or a turn ran out, and never by
// the player who made it. Each case plays 20 moves, makes the offer, lets
// something happen, and finds the answer that follows refused, with the game
// going on as before.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "JunQi.pb.h"
#include "JunqiTable.h"
#include "LocalClient.h"
#include "TwoPlayerFixture.h"

namespace {

using std::chrono::milliseconds;
using testing_support::LocalClient;
using testing_support::moveOf;
using testing_support::shuffleMove;
using testing_support::TwoPlayerFixture;

class PeaceOfferTest;

struct PeaceCase {
    const char* what;
    milliseconds answerTime;
    int offerer;
    int answerer;  // who answers last, and is refused
    std::function<void(PeaceOfferTest&)> meanwhile;
};

class PeaceOfferTest : public TwoPlayerFixture, public ::testing::WithParamInterface<PeaceCase> {
public:
    using TwoPlayerFixture::expectRefused;

    LocalClient& client(int seat) { return seat == 0 ? *red : *blue; }

    JunQi::FinishGame offerFrom(int seat) {
        JunQi::FinishGame peace;
        peace.set_seatid(seat);
        peace.set_type(0);
        return peace;
    }
    JunQi::ConfirmFinish answerFrom(int seat, int isFinish) {
        JunQi::ConfirmFinish answer;
        answer.set_seatid(seat);
        answer.set_isfinish(isFinish);
        return answer;
    }
    // The offerer's next peace answer says its offer was refused.
    void expectToldRefused(int offerer) {
        JunQi::FinishGame told;
        ASSERT_TRUE(client(offerer).receiveGame(3003, &told));
        EXPECT_EQ(told.seatid(), offerer);
        EXPECT_EQ(told.type(), 0);
        EXPECT_EQ(told.iscanfinish(), 3);
    }
    // The 21st move of the shuffle, red's.
    void playOn() { play(0, shuffleMove(20, 0), shuffleMove(20, 1)); }
};

TEST_P(PeaceOfferTest, AnAnswerToAnOfferThatNoLongerStandsIsRefused) {
    const PeaceCase& c = GetParam();
    localserver::JunqiTable::Options options;
    options.peaceAnswerTime = c.answerTime;
    start(options);
    startGame();
    shuffle(20);

    client(c.offerer).sendGame(3003, offerFrom(c.offerer));
    JunQi::FinishGame answer, offered;
    ASSERT_TRUE(client(c.offerer).receiveGame(3003, &answer));
    ASSERT_EQ(answer.iscanfinish(), 0);
    ASSERT_TRUE(client(1 - c.offerer).receiveGame(3003, &offered));
    ASSERT_EQ(offered.seatid(), c.offerer);
    ASSERT_NO_FATAL_FAILURE(c.meanwhile(*this));

    client(c.answerer).sendGame(3004, answerFrom(c.answerer, 0));
    expectRefused(client(c.answerer), c.what);
    // No peace: the game goes on, and a new offer can be made.
    JunQi::Ans_PlayChess move;
    client(1).sendGame(3001, moveOf(1, shuffleMove(21, 0), shuffleMove(21, 1)));
    ASSERT_TRUE(client(1).receiveGame(3001, &move)) << c.what;
    EXPECT_EQ(move.seatid(), 1) << c.what;
    client(0).sendGame(3003, offerFrom(0));
    ASSERT_TRUE(client(0).receiveGame(3003, &answer));
    EXPECT_EQ(answer.iscanfinish(), 0) << c.what;
}

const milliseconds kStands = std::chrono::minutes(10);

const PeaceCase kCases[] = {
    {"refused before", kStands, 0, 1,
     [](PeaceOfferTest& t) {
         t.client(1).sendGame(3004, t.answerFrom(1, 1));
         t.expectToldRefused(0);
         t.playOn();
     }},
    {"answered by the offerer", kStands, 0, 0,
     [](PeaceOfferTest& t) {
         // The offerer's answer is refused while the offer still stands for
         // the other; the other's refusal then clears it.
         t.client(0).sendGame(3004, t.answerFrom(0, 0));
         t.expectRefused(t.client(0), "the offerer's own answer");
         t.client(1).sendGame(3004, t.answerFrom(1, 1));
         t.expectToldRefused(0);
         t.playOn();
     }},
    {"the offerer moved", kStands, 0, 1, [](PeaceOfferTest& t) { t.playOn(); }},
    {"the other moved", kStands, 1, 0,
     [](PeaceOfferTest& t) {
         // The offerer hears of the refusal before the move that made it.
         t.client(0).sendGame(3001, moveOf(0, shuffleMove(20, 0), shuffleMove(20, 1)));
         t.expectToldRefused(1);
         JunQi::Ans_PlayChess move;
         ASSERT_TRUE(t.client(0).receiveGame(3001, &move));
         ASSERT_TRUE(t.client(1).receiveGame(3001, &move));
     }},
    {"its time passed", milliseconds(50), 0, 1,
     [](PeaceOfferTest& t) {
         t.expectToldRefused(0);
         t.playOn();
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PeaceOfferTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PeaceCase>& info) {
                             return testing_support::caseName(info.param.what);
                         });

}  // namespace
