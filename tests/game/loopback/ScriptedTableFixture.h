#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CGameLogic.h"
#include "ChessSideColors.h"
#include "Game.pb.h"
#include "GlobalValue.h"
#include "JunQi.pb.h"
#include "ManagerBodies.h"
#include "ManagerFixture.h"
#include "RecordingGameLayer.h"
#include "Table.pb.h"
#include "TestFrame.h"
#include "TestGameServer.h"

// The controller on the whole client road: the game manager logged in on a
// loopback test server, at table 9 of room 4 with the opponent (user 77),
// the controller registered with the manager's table and a recording game
// screen. The server's half is recorded game-message bodies pushed as
// command 302; what the controller sends arrives there as command 302 too.
class ScriptedTableFixture : public ManagerFixture {
protected:
    static constexpr int kMe = 42;
    static constexpr int kOther = 77;

    void SetUp() override {
        ManagerFixture::SetUp();
        g_lobby.setGameSDK(sdk.get());
        logic = std::make_unique<CGameLogic>();
        logic->m_pGameLayer = &layer;
    }

    void TearDown() override {
        sdk->regGame(nullptr);
        logic.reset();
        g_lobby.setGameSDK(nullptr);
        chessSideColors() = ChessSideColors();
        ManagerFixture::TearDown();
    }

    static void addPlayer(tutorial::Ans_Pro_OnEnterTable& m, int user, int seat, const char* nick) {
        tutorial::Ans_TablePlayerInfo* p = m.add_players();
        p->set_seatid(seat);
        p->set_userid(user);
        p->set_nickname(nick);
        p->set_coin(1000);
    }

    // Logs in, enters the table at mySeat and registers the controller.
    void enterTable(int mySeat) {
        server.answer(200, [mySeat](const testing_support::TestFrame&) {
            tutorial::Ans_Pro_OnEnterTable m;
            m.set_gameid(7);
            m.set_senceid(1);
            m.set_roomid(4);
            m.set_tableid(9);
            m.set_tablename("Table 9");
            m.set_tabletype(2);
            addPlayer(m, kMe, mySeat, "Ann");
            addPlayer(m, kOther, 1 - mySeat, "Bob");
            return std::vector<std::string>{testing_support::TestFrame::answer(200, m.SerializeAsString())};
        });
        loginOn(server, kMe);
        sdk->getGameManager()->startGame(1, false);
        ASSERT_TRUE(stepUntil([&] { return seen.find(106) != nullptr; }));
        sdk->regGame(logic.get());
        logic->SetLoop(true);
    }

    // A game message from the server, as one frame of command 302.
    void push(int gameCmdId, const google::protobuf::MessageLite& m) {
        tutorial::Pro_GameMsg envelope;
        envelope.set_roomid(4);
        envelope.set_tableid(9);
        envelope.set_gamecmdid(gameCmdId);
        envelope.set_parambytes(m.SerializePartialAsString());
        ASSERT_TRUE(server.send(testing_support::TestFrame::answer(302, envelope.SerializeAsString())));
    }

    // Frames until the screen has made n calls since the last take.
    RecordingGameLayer::Lines waitCalls(size_t n) {
        EXPECT_TRUE(stepUntil([&] { return layer.lines.size() >= n; }));
        return layer.take();
    }

    // The game messages the client sent, in order.
    std::vector<tutorial::Pro_GameMsg> sentGameMessages() const {
        std::vector<tutorial::Pro_GameMsg> out;
        for (const auto& f : server.received()) {
            if (f.cmdId != 302) continue;
            tutorial::Pro_GameMsg m;
            EXPECT_TRUE(m.ParseFromString(f.body));
            out.push_back(m);
        }
        return out;
    }
    bool waitSent(size_t n) const {
        return testing_support::waitFor([&] { return server.count(302) >= n; });
    }

    testing_support::TestGameServer server;
    RecordingGameLayer layer;
    std::unique_ptr<CGameLogic> logic;
};
