// Requests out: the exact bytes each request leaves the table with, cells in
// server coordinates for both camps.
#include <functional>

#include "ControllerFixture.h"
#include "WireBytes.h"

namespace {

using platmsg_test::bytes;
using platmsg_test::hex;

class RequestsTest : public ControllerFixture {
protected:
    // The one game message sent since the last call: its command id and
    // its body as hex.
    std::pair<int, std::string> sent() {
        // The ASSERT macros return without a value and cannot be used in a method that returns
        // one. The early return below therefore protects the calls to back() when nothing was
        // sent.
        EXPECT_EQ(server.envelopes.size(), 1u);
        if (server.envelopes.empty()) return {0, ""};
        tutorial::Pro_GameMsg envelope;
        EXPECT_TRUE(envelope.ParseFromString(server.envelopes.back()));
        EXPECT_EQ(envelope.roomid(), 5);
        EXPECT_EQ(envelope.tableid(), 9);
        EXPECT_EQ(server.extras.back(), 0);
        // Cleared so that the next call again finds exactly one message; a test that sends in a
        // loop would otherwise fail on its second round.
        server.envelopes.clear();
        server.extras.clear();
        return {envelope.gamecmdid(), hex(envelope.parambytes())};
    }
};

std::vector<ChessPoint> cells(std::initializer_list<ChessPoint> list) {
    return list;
}

TEST_F(RequestsTest, EachRequestInServerTerms) {
    struct Case {
        const char* name;
        int seat;
        int camp;
        std::function<void(CGameLogic&)> send;
        int gameCmdId;
        const char* body;
    };
    // For camp 1 the local cell (1,3) becomes (5-1, 12-3) = (4,9), bytes 18 04 20 09; for camp 0
    // it becomes (2,4), bytes 18 02 20 04. The piece's code 5 leaves as id 4. Fields that are zero
    // are still written, as in 28 00, because the expected bytes include them.
    const Case cases[] = {
        // Req_PlayChess {SeatId, Chess {ChessId, Camp, SrcX, SrcY, Status 0}, DisX, DisY}
        {"a step of camp 1", 1, 1,
         [](CGameLogic& l) { l.sendGameAction({2, 5, 2}, {1, 3}, {1, 4}, {}); }, 3001,
         "08 01 12 0A 08 04 10 01 18 04 20 09 28 00 18 04 20 08"},
        {"the same step of camp 0", 0, 0,
         [](CGameLogic& l) { l.sendGameAction({2, 5, 2}, {1, 3}, {1, 4}, {}); }, 3001,
         "08 00 12 0A 08 04 10 00 18 02 20 04 28 00 18 02 20 05"},
        {"an engineer's run sends the cells between", 0, 0,
         [](CGameLogic& l) {
             // The path holds only the cells between the ends. Each becomes a repeated field 2A of
             // four bytes, so (1,1) is sent as 08 02 10 02.
             l.sendGameAction({2, 2, 2}, {0, 1}, {4, 1}, cells({{1, 1}, {2, 1}, {3, 1}}));
         },
         3001,
         "08 00 12 0A 08 01 10 00 18 01 20 02 28 00 18 05 20 02 "
         "2A 04 08 02 10 02 2A 04 08 03 10 02 2A 04 08 04 10 02"},
        {"the same run of camp 1", 1, 1,
         [](CGameLogic& l) {
             // Seen from the other side the run goes the opposite way: x falls from 5 to 1 and the
             // cells between are sent as 4, 3, 2, all at y 12-1 = 11, which is 0B.
             l.sendGameAction({1, 2, 2}, {0, 1}, {4, 1}, cells({{1, 1}, {2, 1}, {3, 1}}));
         },
         3001,
         "08 01 12 0A 08 01 10 01 18 05 20 0B 28 00 18 01 20 0B "
         "2A 04 08 04 10 0B 2A 04 08 03 10 0B 2A 04 08 02 10 0B"},
        // FinishGame {SeatID, Type}; IsCanFinish unset
        {"a peace offer", 1, 1, [](CGameLogic& l) { l.sendReqPeaceOrLoss(0); }, 3003, "08 01 10 00"},
        {"a surrender", 0, 0, [](CGameLogic& l) { l.sendReqPeaceOrLoss(1); }, 3003, "08 00 10 01"},
        // ConfirmFinish {SeatID, IsFinish}
        {"agreeing to peace", 1, 1, [](CGameLogic& l) { l.sendAgreePeace(0); }, 3004, "08 01 10 00"},
        {"refusing peace", 0, 0, [](CGameLogic& l) { l.sendAgreePeace(1); }, 3004, "08 00 10 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAs(c.seat, c.camp);
        c.send(*logic);
        auto [cmd, body] = sent();
        EXPECT_EQ(cmd, c.gameCmdId);
        EXPECT_EQ(body, c.body);
    }
}

TEST_F(RequestsTest, APeaceOfferIsCountedBeforeItLeavesASurrenderIsNot) {
    startAs(0, 0);
    logic->sendReqPeaceOrLoss(0);
    // This take also empties the record, so the empty one after the surrender shows that
    // surrendering counts nothing. Both requests still reach the server, hence two envelopes.
    EXPECT_EQ(layer.take(), RecordingGameLayer::Lines{"setPeaceTime 1 0"});
    logic->sendReqPeaceOrLoss(1);
    EXPECT_TRUE(layer.take().empty());
    EXPECT_EQ(server.envelopes.size(), 2u);
}

TEST_F(RequestsTest, APlacementHoldsTwentyFivePiecesInTheScreensOrder) {
    for (int camp : {0, 1}) {
        SCOPED_TRACE(camp);
        startAs(camp, camp);
        JunQi::ChessInfo pieces[kPiecesPerSide];
        int i = 0;
        for (int y = kOwnHalfRows - 1; y >= 0; --y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                // Cells where IsBarback holds take no piece. Skipping them leaves 25 and keeps i
                // inside the array.
                if (CChessLogic::IsBarback(x, y)) continue;
                // The ids run 0 to 11 and start again. This is no real set of pieces, but
                // neighbours differ, so a changed order would show.
                pieces[i].set_chessid(i % 12);
                pieces[i].set_camp(camp);
                pieces[i].set_srcx(x);
                pieces[i].set_srcy(y);
                pieces[i].set_status(1);
                ++i;
            }
        }
        ASSERT_EQ(i, kPiecesPerSide);
        logic->sendPlacement(pieces);
        auto [cmd, body] = sent();
        EXPECT_EQ(cmd, 2002);
        JunQi::Req_Layout m;
        ASSERT_TRUE(m.ParseFromString(bytes(body)));
        EXPECT_EQ(m.seatid(), camp);
        ASSERT_EQ(m.chessinfo_size(), kPiecesPerSide);
        for (int k = 0; k < kPiecesPerSide; ++k) {
            const JunQi::ChessInfo& p = m.chessinfo(k);
            EXPECT_EQ(p.chessid(), k % 12);
            EXPECT_EQ(p.camp(), camp);
            EXPECT_EQ(p.status(), 1);
            // The expected cells are worked out from the caller's array after sending, so
            // sendPlacement must convert into its own message and leave the local coordinates here
            // as they were. Local (0,5) is sent as (1,6) for camp 0 and (5,7) for camp 1.
            const int x = pieces[k].srcx();
            const int y = pieces[k].srcy();
            EXPECT_EQ(p.srcx(), camp == 0 ? x + 1 : 5 - x) << k;
            EXPECT_EQ(p.srcy(), camp == 0 ? y + 1 : 12 - y) << k;
        }
        // The first piece, (0, 5), byte for byte.
        EXPECT_EQ(hex(m.chessinfo(0).SerializeAsString()),
                  camp == 0 ? "08 00 10 00 18 01 20 06 28 01" : "08 00 10 01 18 05 20 07 28 01");
    }
}

TEST_F(RequestsTest, WithoutATableNothingIsSent) {
    // This controller was never registered with a table, so both requests must end without a crash
    // and without reaching the server.
    CGameLogic lone;
    testing_support::LogCapture log;
    lone.sendAgreePeace(0);
    lone.reqLeaveTable(true);
    EXPECT_TRUE(log.contains("game command 3004: no table; not sent"));
    EXPECT_TRUE(server.envelopes.empty());
    EXPECT_TRUE(server.leaves.empty());
    // The same request from the fixture's controller does arrive, which shows that the missing
    // table was what stopped it above.
    logic->reqLeaveTable(true);
    EXPECT_EQ(server.leaves, std::vector<bool>{true});
}

}  // namespace
