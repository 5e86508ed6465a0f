/*
 * Takes two clients through the protocol from login to a running game, and builds the boards and
 * moves they send. The steps build on each other: start brings up the server and connects,
 * seatBoth logs in and shares a table, readyBoth opens placement, and startGame runs the last two
 * before sending the layouts. After that, play sends a move and reads what both sides are told.
 * Boards and cells are 0-based here and become 1-based only in layoutOf and moveOf.
 */
#include "TwoPlayerFixture.h"

#include <cctype>

#include "Game.pb.h"
#include "Normal.pb.h"
#include "Table.pb.h"

namespace testing_support {

const Layout kRed = {{
    {6, 3, 12, 1, 12},
    {8, 2, 5, 12, 3},
    {9, 0, 2, 0, 4},
    {11, 5, 0, 6, 7},
    {7, 0, 4, 0, 11},
    {8, 2, 4, 3, 10},  // the field marshal on the right of the front row
}};
const Layout kBlue = {{
    {9, 10, 4, 3, 3},
    {11, 0, 2, 0, 3},
    {11, 8, 0, 8, 4},
    {7, 0, 7, 0, 4},
    {5, 5, 6, 2, 2},
    {12, 6, 12, 1, 12},
}};

JunQi::Req_Layout layoutOf(int seat, const Layout& rows) {
    JunQi::Req_Layout request;
    request.set_seatid(seat);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) {
            // A 0 is an empty square, and other values are the piece id plus one. For seat 1, the
            // 4 at y 0, x 2 of kBlue goes out as id 3 at column 3, row 7 (1 * 6 + 0 + 1).
            if (rows[y][x] == 0) continue;
            JunQi::ChessInfo* piece = request.add_chessinfo();
            piece->set_chessid(rows[y][x] - 1);
            piece->set_camp(seat);
            piece->set_srcx(x + 1);
            piece->set_srcy(seat * 6 + y + 1);
            piece->set_status(1);
        }
    return request;
}

JunQi::Req_PlayChess moveOf(int seat, Cell from, Cell to) {
    JunQi::Req_PlayChess request;
    request.set_seatid(seat);
    JunQi::ChessInfo* chess = request.mutable_chess();
    // The id stays 0 whatever piece moves, since the caller gives only squares: {1, 5} to {1, 4}
    // is sent as 2,6 to 2,5.
    chess->set_chessid(0);
    chess->set_camp(seat);
    chess->set_srcx(from.x + 1);
    chess->set_srcy(from.y + 1);
    chess->set_status(0);
    request.set_disx(to.x + 1);
    request.set_disy(to.y + 1);
    return request;
}

std::string commands(const std::vector<TestFrame>& frames) {
    std::string out;
    for (const TestFrame& f : frames) {
        out += out.empty() ? "" : " ";
        out += std::to_string(f.cmdId);
        tutorial::Pro_GameMsg carrier;
        // An error frame on 302 gets no game id, so a refusal reads "302!" and a game start
        // "302/2003".
        if (LocalClient::gameMessage(f, &carrier)) out += "/" + std::to_string(carrier.gamecmdid());
        if (f.kind == TestFrame::kKindError) out += "!";
    }
    return out;
}

std::string caseName(const char* what) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative char values, which non-ASCII
    // text can give.
    for (const char* p = what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

Cell shuffleMove(int i, int end) {
    static const Cell kSteps[2][2][2] = {
        {{{1, 5}, {1, 4}}, {{1, 4}, {1, 5}}},  // red's engineer
        {{{2, 7}, {1, 7}}, {{1, 7}, {2, 7}}},  // blue's
    };
    // The pattern repeats every four moves: 0 and 1 take red's and blue's piece into the camp, 2
    // and 3 bring them back.
    return kSteps[i % 2][(i / 2) % 2][end];
}

void TwoPlayerFixture::start(const localserver::JunqiTable::Options& game,
                             const std::string& dataFolder) {
    localserver::LocalServer::Options options;
    options.game = game;
    options.dataFolder = dataFolder;
    // Without this check, a failed server start would still go on to connect the clients.
    ASSERT_NO_FATAL_FAILURE(startServer(options));
    red = std::make_unique<LocalClient>(m_server.gamePort());
    blue = std::make_unique<LocalClient>(m_server.gamePort());
}

void TwoPlayerFixture::seatBoth() {
    ASSERT_EQ(red->login(10001, "host-login-key"), 0);
    ASSERT_EQ(blue->login(10002, "host-login-key-2"), 0);
    tutorial::Ans_Pro_OnEnterTable first = red->enter(1);
    // Red enters alone and blue second, so the player counts of 1 and 2 confirm the order that the
    // seats depend on.
    ASSERT_EQ(first.players_size(), 1);
    tutorial::Ans_Pro_OnEnterTable second = blue->enter(1);
    ASSERT_EQ(second.players_size(), 2);
    ASSERT_EQ(second.tableid(), first.tableid());
    TestFrame frame;
    ASSERT_TRUE(red->receive(210, &frame));
}

void TwoPlayerFixture::readyBoth() {
    red->ready();
    blue->ready();
    for (LocalClient* c : {red.get(), blue.get()}) {
        JunQi::Ans_EnterGame enter;
        ASSERT_TRUE(c->receiveGame(1001, &enter));
    }
}

void TwoPlayerFixture::startGame(const Layout& redLayout, const Layout& blueLayout) {
    seatBoth();
    readyBoth();
    red->sendGame(2002, layoutOf(0, redLayout));
    blue->sendGame(2002, layoutOf(1, blueLayout));
    for (LocalClient* c : {red.get(), blue.get()}) {
        JunQi::Ans_GameBegin begin;
        ASSERT_TRUE(c->receiveGame(2003, &begin));
        ASSERT_EQ(begin.banker(), 0);
    }
}

void TwoPlayerFixture::play(int seat, Cell from, Cell to, JunQi::Ans_PlayChess* moverSees,
                            JunQi::Ans_PlayChess* otherSees) {
    LocalClient& mover = seat == 0 ? *red : *blue;
    LocalClient& other = seat == 0 ? *blue : *red;
    mover.sendGame(3001, moveOf(seat, from, to));
    JunQi::Ans_PlayChess a, b;
    // An illegal move fails here only after the time limit, as receiveGame passes over error
    // frames. Reading both copies keeps a leftover 3001 from being taken for the next move's.
    ASSERT_TRUE(mover.receiveGame(3001, &a)) << from.x << "," << from.y;
    ASSERT_TRUE(other.receiveGame(3001, &b));
    if (moverSees) *moverSees = a;
    if (otherSees) *otherSees = b;
}

// Counting starts at 0 on every call, so red must be to move with both pieces on their starting
// squares. A second call fits only after a multiple of four moves.
void TwoPlayerFixture::shuffle(int moves) {
    for (int i = 0; i < moves; ++i) play(i % 2, shuffleMove(i, 0), shuffleMove(i, 1));
}

void TwoPlayerFixture::expectRefused(LocalClient& client, const std::string& why) {
    TestFrame frame;
    // The first 302 frame of any kind is taken, so an unread game message would fail the check.
    ASSERT_TRUE(client.receive(302, &frame)) << why;
    EXPECT_EQ(frame.kind, TestFrame::kKindError) << why;
    tutorial::ErrorMes error;
    EXPECT_TRUE(error.ParseFromString(frame.body));
    EXPECT_EQ(error.errorcode(), 8) << why << ": " << error.errormsg();
}

std::vector<TestFrame> TwoPlayerFixture::framesUntil(LocalClient& client, uint32_t cmdId,
                                                     int gameCmdId) {
    std::vector<TestFrame> frames;
    TestFrame frame;
    while (client.receive(&frame)) {
        frames.push_back(frame);
        tutorial::Pro_GameMsg carrier;
        bool game = LocalClient::gameMessage(frame, &carrier);
        // With a game id, error frames on 302 are collected without ending the wait. If the frame
        // never comes, the result is whatever arrived before the time limit.
        if (frame.cmdId == cmdId && (gameCmdId < 0 || (game && carrier.gamecmdid() == gameCmdId)))
            break;
    }
    return frames;
}

}  // namespace testing_support
