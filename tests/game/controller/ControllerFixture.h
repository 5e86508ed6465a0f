#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseGamePlat.h"
#include "CGameLogic.h"
#include "ChessSideColors.h"
#include "Clock.h"
#include "Director.h"
#include "FileUtils.h"
#include "Game.pb.h"
#include "GameConfig.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "IGameServer.h"
#include "JunQi.pb.h"
#include "LangUtil.h"
#include "PlacementEcho.h"
#include "RecordingGameLayer.h"
#include "SceneControl.h"
#include "Table.h"
#include "TestEnv.h"

// A server link that keeps the game messages and the table requests the
// table hands it, as bytes.
class RecordingServer : public IGameServer {
public:
    bool sendGameMessage(int extra, const google::protobuf::MessageLite& message) override {
        extras.push_back(extra);
        envelopes.push_back(message.SerializePartialAsString());
        return true;
    }
    bool reqLeaveTable(int, int, int, bool force) override {
        leaves.push_back(force);
        return true;
    }
    bool reqPubilcTask(int) override {
        ++publicTasks;
        return true;
    }
    std::vector<int> extras;
    std::vector<std::string> envelopes;  // serialised tutorial.Pro_GameMsg
    std::vector<bool> leaves;
    int publicTasks = 0;
};

// A bridge that records the host actions it is asked for.
class RecordingPlat : public BaseGamePlat {
public:
    std::string doAction(platActionID id, std::string text) override {
        actions.emplace_back(id, text);
        return "";
    }
    std::vector<std::pair<int, std::string>> actions;
};

// The controller as the game screen holds it: registered with a real table
// whose server link records what goes out, the local user 42 (nickname
// "Ann" in the settings store), the repository's configuration (game id
// 1001) and text table, a recording game screen and host bridge, a fresh
// writable folder and a clock the test moves.
class ControllerFixture : public ::testing::Test {
protected:
    static constexpr int kMe = 42;
    static constexpr int kOther = 77;

    void SetUp() override {
        m_previousPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({testing_support::sourceDir() + "/assets/"});
        m_previousConfig = g_pGameConfig;
        m_config = std::make_unique<GameConfig>();
        m_config->parseConfig();
        g_pGameConfig = m_config.get();
        m_previousLang = g_pLangUtil;
        m_lang = std::make_unique<LangUtil>("default");
        g_pLangUtil = m_lang.get();
        m_now = 1000000;
        engine::setMillisClock([this] { return m_now; });

        sdk = std::make_unique<GameSDK>();
        PlatUserInfo user;
        user.userId = kMe;
        user.nickName = "Ann";
        sdk->init(1001, &user);
        g_lobby.setGameSDK(sdk.get());
        g_lobby.setGamePlat(&plat);

        table.setUserId(kMe);
        table.setGameServer(&server);
        logic = std::make_unique<CGameLogic>();
        logic->m_pGameLayer = &layer;
        table.regGame(logic.get());
    }

    void TearDown() override {
        table.regGame(nullptr);
        logic.reset();
        g_lobby.setGamePlat(nullptr);
        g_lobby.setGameSDK(nullptr);
        sdk.reset();
        chessSideColors() = ChessSideColors();
        SceneControl::instance()->resetForTest();
        engine::Director::getInstance().reset();
        engine::setMillisClock(nullptr);
        g_pLangUtil = m_previousLang;
        g_pGameConfig = m_previousConfig;
        engine::FileUtils::getInstance().setSearchPaths(m_previousPaths);
    }

    static PlayerInfo person(int userId, int seat, const std::string& nick) {
        PlayerInfo p;
        p.UserID = userId;
        p.SeatID = seat;
        p.NickName = nick;
        return p;
    }

    // The local player enters a table (scene 3) at `mySeat` with the
    // opponent at the other seat; the screen enters; the players are told
    // to the controller before the first game message, here an empty 3005.
    void sitDown(int mySeat, int scene = 3) {
        EnterTable e;
        e.GameID = 1001;
        e.SenceID = scene;
        e.RoomID = 5;
        e.TableID = 9;
        e.players = {person(kMe, mySeat, "Ann"), person(kOther, 1 - mySeat, "Bob")};
        table.onEnterTable(0, &e);
        logic->SetLoop(true);
        tutorial::Pro_GameMsg hello;
        hello.set_gamecmdid(3005);
        table.onGameMessage(0, &hello);
        layer.take();
    }

    // Sits down and is told the camp (game command 1001).
    void startAs(int mySeat, int myCamp) {
        sitDown(mySeat);
        JunQi::Ans_EnterGame m;
        m.set_tablestatus(2);
        m.set_dizhu(0);
        for (auto [user, seat, camp] : {std::tuple{kMe, mySeat, myCamp},
                                         std::tuple{kOther, 1 - mySeat, 1 - myCamp}}) {
            JunQi::SeatInfo* s = m.add_seatinfo();
            s->set_userid(user);
            s->set_seatid(seat);
            s->set_playercamp(camp);
        }
        deliver(1001, m);
        layer.take();
    }

    // A game message from the server, through the table.
    void deliver(int gameCmdId, const google::protobuf::MessageLite& m) {
        deliverBytes(gameCmdId, m.SerializePartialAsString());
    }
    void deliverBytes(int gameCmdId, const std::string& bytes) {
        tutorial::Pro_GameMsg envelope;
        envelope.set_roomid(5);
        envelope.set_tableid(9);
        envelope.set_gamecmdid(gameCmdId);
        envelope.set_parambytes(bytes);
        table.onGameMessage(0, &envelope);
    }

    testing_support::ScopedWritablePath m_writable;
    std::unique_ptr<GameSDK> sdk;
    RecordingPlat plat;
    RecordingServer server;
    Table table;
    RecordingGameLayer layer;
    std::unique_ptr<CGameLogic> logic;
    int64_t m_now = 0;

private:
    std::vector<std::string> m_previousPaths;
    GameConfig* m_previousConfig = nullptr;
    std::unique_ptr<GameConfig> m_config;
    LangUtil* m_previousLang = nullptr;
    std::unique_ptr<LangUtil> m_lang;
};
