#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CGameLogic.h"
#include "ChessSideColors.h"
#include "Clock.h"
#include "Director.h"
#include "FileUtils.h"
#include "Game.h"
#include "Game.pb.h"
#include "GameInfoSave.h"
#include "GameLayer.h"
#include "GlobalValue.h"
#include "IGameServer.h"
#include "InProcessHost.h"
#include "InputSimulator.h"
#include "JunQi.pb.h"
#include "LangUtil.h"
#include "NumberLabel.h"
#include "Scene.h"
#include "SceneControl.h"
#include "Table.h"
#include "TestEnv.h"
#include "Text.h"
#include "Widget.h"

namespace panels_testing {

// A server link that keeps the game messages and the chat texts the table
// hands it.
class PanelServer : public IGameServer {
public:
    bool sendGameMessage(int, const google::protobuf::MessageLite& message) override {
        tutorial::Pro_GameMsg envelope;
        envelope.ParsePartialFromString(message.SerializePartialAsString());
        games.push_back(envelope);
        return true;
    }
    bool reqSendChat(int, int, int, std::string text) override {
        chats.push_back(text);
        return true;
    }
    std::vector<tutorial::Pro_GameMsg> games;
    std::vector<std::string> chats;
};

// The game screen with the panels' parts reachable: built as the real one,
// with the game's counters and the tip thresholds set from the test.
class PanelScreen : public GameLayer {
public:
    static PanelScreen* make() {
        auto* screen = new PanelScreen();
        if (!screen->init()) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }
    bool init() override {
        if (!GameLayer::init()) return false;
        if (!getShowChat()) initPanels();
        return true;
    }
    void setSteps(int steps) { m_nTotalSteps = steps; }
    void setThresholds(int timeOuts, int repeats) {
        m_nTimeOutTips = timeOuts;
        m_nRepeatTips = repeats;
    }
    tagChessItem (&board())[kBoardWidth][kBoardHeight] { return m_board; }
    using GameLayer::setResultPanelReady;
};

// The client's parts as start-up makes them (Game::initGame with the
// in-process host), the repository's assets behind a folder of the test's
// own (its text table names the face key "#cheat#", so a face text holds a
// forbidden word), a game screen on stage, and the controller attached to a
// table whose server link records what goes out. The local player 42 "Ann"
// sits at seat 0, "Bob" (77) at seat 1.
class PanelsFixture : public ::testing::Test {
protected:
    static constexpr int kMe = 42;
    static constexpr int kOther = 77;
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        static int64_t start = 5000000;
        start += 100000000;
        m_now = start;
        engine::setMillisClock([this] { return m_now; });
        engine::Director::getInstance().reset();
        SceneControl::instance()->resetForTest();
        std::ifstream in(testing_support::sourceDir() + "/assets/i18n/default/tips.xml");
        std::stringstream tips;
        tips << in.rdbuf();
        std::string texts = tips.str();
        const std::string face = "id=\"STR_CHAT_FACE\" str=\"#face#\"";
        size_t at = texts.find(face);
        if (at != std::string::npos)
            texts.replace(at, face.size(), "id=\"STR_CHAT_FACE\" str=\"#cheat#\"");
        m_assets.write("tips.xml", texts);
        m_previousPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths(
            {m_assets.path(), testing_support::sourceDir() + "/assets/"});
        g_game.setPlatformHost(&host);
        g_game.initGame();
        logic = g_game.getLogic();

        screen = PanelScreen::make();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        engine::Director::getInstance().runWithScene(scene);
        step();

        table.setUserId(kMe);
        table.setGameServer(&server);
        table.regGame(logic);
        logic->m_nMyUserId = kMe;
        logic->addPlayer(person(kMe, 0, "Ann"));
        logic->addPlayer(person(kOther, 1, "Bob"));
        GameInfoSave::instance()->setNickName(kMe, "Ann-saved");
        host.clearCalls();
    }

    void TearDown() override {
        engine::InputSimulator::reset();
        engine::Director::getInstance().reset();
        table.regGame(nullptr);
        chessSideColors() = ChessSideColors();
        resetClientForTest();
        engine::FileUtils::getInstance().setSearchPaths(m_previousPaths);
        engine::setMillisClock(nullptr);
    }

    static PlayerInfo person(int userId, int seat, const std::string& nick) {
        PlayerInfo p;
        p.UserID = userId;
        p.SeatID = seat;
        p.NickName = nick;
        return p;
    }

    void step(float dt = kFrame) {
        m_now += static_cast<int64_t>(dt * 1000 + 0.5f);
        engine::Director::getInstance().stepFrame(dt);
    }
    void stepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step();
    }

    // The texts of the notices (host action 4) since the last call.
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& call : host.calls())
            if (call.kind == "action" && call.id == 4) out.push_back(call.text);
        host.clearCalls();
        return out;
    }
    static std::string text(const std::string& key) { return g_pLangUtil->getStr(key); }

    engine::Node* child(int tag) const { return screen->getChildByTag(tag); }
    template <class T>
    T* childAs(int tag) const {
        return dynamic_cast<T*>(child(tag));
    }
    // A widget of a pop-up's tree by name (null when missing).
    static engine::Widget* widgetIn(engine::Node* popup, const std::string& name) {
        return popup ? engine::Widget::seekByName(popup, name) : nullptr;
    }
    static std::string shown(engine::Node* popup, const std::string& name) {
        engine::Widget* w = widgetIn(popup, name);
        if (auto* t = dynamic_cast<engine::Text*>(w)) return t->getStringValue();
        if (auto* n = dynamic_cast<engine::NumberLabel*>(w)) return n->getStringValue();
        return "<none>";
    }
    static bool visible(engine::Node* popup, const std::string& name) {
        engine::Widget* w = widgetIn(popup, name);
        return w && w->isVisible();
    }
    // A touch that begins and ends at a point (design coordinates).
    void tap(const engine::Point& at) {
        engine::InputSimulator::touchBegan(at);
        engine::InputSimulator::touchEnded(at);
        step();
    }
    bool tapWidget(const std::string& name) {
        bool hit = engine::InputSimulator::touchWidget(name);
        step();
        return hit;
    }

    // The Junqi messages sent, decoded: game command ids in order.
    std::vector<int> sentCommands() const {
        std::vector<int> ids;
        for (const auto& m : server.games) ids.push_back(m.gamecmdid());
        return ids;
    }
    template <class M>
    M lastSent() const {
        M m;
        if (!server.games.empty()) m.ParsePartialFromString(server.games.back().parambytes());
        return m;
    }

    testing_support::ScopedWritablePath m_writable;
    testing_support::TempDir m_assets;
    InProcessHost host;
    PanelServer server;
    Table table;
    CGameLogic* logic = nullptr;
    PanelScreen* screen = nullptr;  // on stage, owned by the scene
    int64_t m_now = 0;

private:
    std::vector<std::string> m_previousPaths;
};

}  // namespace panels_testing
