#pragma once

#include <string>
#include <vector>

#include "AppFixture.h"
#include "CGameLogic.h"
#include "ChessBorad.h"
#include "EmptyBodyProto.pb.h"
#include "Game.pb.h"
#include "GameLayer.h"
#include "InputSimulator.h"
#include "JunQi.pb.h"
#include "LoadingScene.h"
#include "StartLobbyLayer.h"
#include "Table.pb.h"
#include "TestFrame.h"

namespace screens_testing {

using testing_support::TestFrame;

// The client launched to the lobby with the real game screen as layer 100,
// seated by quick start at table 9 of room 1 (own user 10001, the opponent
// 77) on the loopback game server, which then plays the server's half by
// pushing Junqi game messages (command 302) and table commands.
class GameScreenFixture : public app_testing::AppFixture {
protected:
    static constexpr int kMe = 10001;
    static constexpr int kOther = 77;
    static constexpr int kRoom = 1;

    void SetUp() override {
        AppFixture::SetUp();
        LoadingScene::setScreens(GameLayer::getPreLoad(), StartLobbyLayer::getPreLoad());
    }
    void TearDown() override {
        AppFixture::TearDown();
        LoadingScene::setScreens({}, {});
    }

    static TableConfig room(int id, int lower, int upper) {
        TableConfig r;
        r.scenetype = id;
        r.goldlower = lower;
        r.goldup = upper;
        return r;
    }

    // The table the server seats the player at, with the opponent when asked.
    void answerEnterTable(int mySeat, bool withOpponent) {
        m_server.answer(200, [mySeat, withOpponent](const TestFrame& f) {
            tutorial::Req_EnterTable req;
            req.ParseFromString(f.body);
            tutorial::Ans_Pro_OnEnterTable m;
            m.set_gameid(kGameId);
            m.set_senceid(req.has_secenid() ? req.secenid() : kRoom);
            m.set_roomid(4);
            m.set_tableid(9);
            m.set_tablename("Table 9");
            m.set_tabletype(2);
            addPlayer(m, kMe, mySeat, "Ann", "3", 7, 3);
            if (withOpponent) addPlayer(m, kOther, 1 - mySeat, "Bob", "21", 3, 1);
            return std::vector<std::string>{TestFrame::answer(200, m.SerializeAsString())};
        });
    }

    // To the game screen at the table; the first game message (1001, camp
    // 0 for the player) tells the controller who sits where.
    void enterTable(int mySeat = 0, bool withOpponent = true,
                    std::vector<TableConfig> rooms = {room(kRoom, 0, -1)}) {
        answerEnterTable(mySeat, withOpponent);
        launchToLobby();
        g_lobby.setTableConfig(rooms);
        runningScreen()->OnQuickStart(nullptr);
        ASSERT_TRUE(stepUntil([&] { return screen() && !engine::Director::getInstance().hasPendingSceneChange(); }));
        step();
        JunQi::Ans_EnterGame hello;
        hello.set_tablestatus(0);
        hello.set_dizhu(0);
        addSeat(hello, kMe, mySeat, 0);
        if (withOpponent) addSeat(hello, kOther, 1 - mySeat, 1);
        push(1001, hello);
        ASSERT_TRUE(stepUntil([&] { return logic()->getMePlayerInfo().SeatID == mySeat; }));
        m_mySeat = mySeat;
    }

    GameLayer* screen() const { return dynamic_cast<GameLayer*>(runningScreen()); }
    CGameLogic* logic() const { return g_game.getLogic(); }

    // A Junqi game message from the server.
    void push(int gameCmdId, const google::protobuf::MessageLite& m) {
        tutorial::Pro_GameMsg envelope;
        envelope.set_roomid(4);
        envelope.set_tableid(9);
        envelope.set_gamecmdid(gameCmdId);
        envelope.set_parambytes(m.SerializePartialAsString());
        pushFrame(302, envelope.SerializeAsString());
    }
    void pushFrame(int cmdId, const std::string& body) {
        ASSERT_TRUE(m_server.send(TestFrame::answer(cmdId, body)));
    }

    // The game starts: command 300, then the placement phase.
    void startGame() {
        tutorial::EmptyBody start;
        start.set_option(0);
        pushFrame(300, start.SerializeAsString());
        ASSERT_TRUE(stepUntil([&] { return screen()->getGameState() == 1; }));
    }

    // The server accepts the own placement as the board holds it, then the
    // game begins with the given seat to move.
    void beginPlay(int firstSeat) {
        JunQi::Ans_Layout layout;
        layout.set_seatid(m_mySeat);
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kOwnHalfRows; ++y) {
                const tagChessItem& cell = screen()->getBoard()[x][y];
                if (cell.code == 0) continue;
                JunQi::ChessInfo* p = layout.add_chessinfos();
                p->set_chessid(cell.code - 1);
                p->set_camp(0);
                p->set_srcx(x + 1);
                p->set_srcy(y + 1);
                p->set_status(1);
            }
        }
        push(2002, layout);
        ASSERT_TRUE(stepUntil([&] { return !screen()->isPlacementTimerPending(); }));
        JunQi::Ans_GameBegin begin;
        begin.set_isbegin(1);
        begin.set_curplayer(firstSeat);
        begin.set_banker(firstSeat);
        push(2003, begin);
        ASSERT_TRUE(stepUntil([&] { return screen()->getGameState() == 2; }));
    }

    // The game messages the client sent with that game command, in order.
    std::vector<std::string> sent(int gameCmdId) const {
        std::vector<std::string> out;
        for (const TestFrame& f : m_server.received()) {
            if (f.cmdId != 302) continue;
            tutorial::Pro_GameMsg m;
            if (m.ParseFromString(f.body) && m.gamecmdid() == gameCmdId) out.push_back(m.parambytes());
        }
        return out;
    }
    // Frames until the server has n game messages of that command.
    bool waitSent(int gameCmdId, size_t n) {
        return stepUntil([&] { return sent(gameCmdId).size() >= n; });
    }

    // Taps a board cell as a finger would.
    void tapCell(int x, int y) {
        engine::Point p = screen()->getChessBorad()->getChessPos(x, y);
        engine::InputSimulator::touchAt(p);
        step();
    }

    std::vector<std::string> toasts() { return actions(4); }
    std::string text(const char* key) const { return g_pLangUtil->getStr(key); }

    int m_mySeat = 0;

private:
    static void addPlayer(tutorial::Ans_Pro_OnEnterTable& m, int user, int seat, const char* nick,
                          const char* head, int win, int loss) {
        tutorial::Ans_TablePlayerInfo* p = m.add_players();
        p->set_seatid(seat);
        p->set_userid(user);
        p->set_nickname(nick);
        p->set_headurl(head);
        p->set_win(win);
        p->set_loss(loss);
        p->set_coin(1000);
    }
    static void addSeat(JunQi::Ans_EnterGame& m, int user, int seat, int camp) {
        JunQi::SeatInfo* s = m.add_seatinfo();
        s->set_userid(user);
        s->set_seatid(seat);
        s->set_playercamp(camp);
    }
};

}  // namespace screens_testing
