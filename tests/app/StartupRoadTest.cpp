#include <string>
#include <vector>

#include "AppFixture.h"
#include "CGameLogic.h"
#include "DailyGiving.pb.h"
#include "GameInfoSave.h"
#include "LoadingScene.h"
#include "ManagerBodies.h"
#include "Normal.pb.h"
#include "StartGameLayer.h"
#include "StartLobbyLayer.h"
#include "TestFrame.h"
#include "XMLParse.h"

using testing_support::TestFrame;

namespace app_testing {
namespace {

class StartupRoadTest : public AppFixture {
protected:
    // From the lobby, a quick start into room 1: the server seats the player
    // and the game screen is on stage.
    void quickStartToTheGameScreen() {
        m_server.answer(200, [](const TestFrame& f) {
            tutorial::Req_EnterTable req;
            req.ParseFromString(f.body);
            return std::vector<std::string>{
                TestFrame::answer(200, enterTableBody(kGameId, req.secenid(), 4, 9))};
        });
        launchToLobby();
        std::vector<TableConfig> rooms(1);
        rooms[0].scenetype = 1;
        rooms[0].goldlower = 0;
        g_lobby.setTableConfig(rooms);
        g_lobby.setSceneType(3);
        runningScreen()->OnQuickStart(nullptr);
        EXPECT_NE(runningScreen()->getLoading(), nullptr) << "the overlay waits for the table";
        EXPECT_EQ(g_lobby.getSceneType(), 0);

        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartGameLayer*>(runningScreen()) &&
                                           !engine::Director::getInstance().hasPendingSceneChange(); }));
    }
};

// Launch -> loading screen -> Game::initGame -> configuration (208) -> host
// login (301) -> GameSDK::init -> server login (102) -> lobby, frame by frame.
TEST_F(StartupRoadTest, FromLaunchToTheLobby) {
    acceptLogins();
    launch();
    // The launch step set up the director and built the loading screen, whose
    // construction made the game's parts and asked the host for its version.
    EXPECT_FALSE(engine::Director::getInstance().isDisplayStats());
    EXPECT_DOUBLE_EQ(engine::Director::getInstance().getAnimationInterval(), 1.0 / 60);
    EXPECT_NE(g_game.getLogic(), nullptr);
    EXPECT_NE(g_pGameConfig, nullptr);
    EXPECT_NE(g_pLangUtil, nullptr);
    EXPECT_EQ(actions(40).size(), 1u);
    EXPECT_EQ(plat()->getMinSDKVersion(), 107120);
    step();
    auto* loading = dynamic_cast<LoadingScene*>(runningScreen());
    ASSERT_NE(loading, nullptr) << "the loading screen is the first scene";
    EXPECT_TRUE(loading->getLoadingSucess());
    EXPECT_FALSE(loading->hasRequestedConfig());

    // The loading animation plays 1.0 s once before the configuration is asked.
    stepSeconds(0.9f);
    EXPECT_FALSE(loading->hasRequestedConfig());
    ASSERT_TRUE(stepUntil([&] { return loading->hasRequestedConfig(); }));
    EXPECT_FALSE(actions(9).empty());
    EXPECT_FALSE(actions(11).empty());

    ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
    const SeenEvent* config = seen.find(208);
    const SeenEvent* host = seen.find(301);
    const SeenEvent* server = seen.find(102);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(config->word, 1);
    EXPECT_LT(config->frame, host->frame) << "the host login waits for the configuration";
    EXPECT_LT(host->frame, server->frame);
    EXPECT_EQ(server->word, 0);
    EXPECT_EQ(hostCalls("login"), 1);
    EXPECT_EQ(actions(14), std::vector<std::string>{m_http.url("/update")});
    EXPECT_EQ(plat()->getGoodsItems().count(1), 1u) << "the channel's goods went to the bridge";
    EXPECT_TRUE(g_lobby.getLoginState());
    EXPECT_TRUE(g_lobby.getShowActivity());
    EXPECT_EQ(g_lobby.getXmlParse(), XMLParse::Instance());

    // The login success switches to the lobby without a transition, next frame.
    EXPECT_EQ(currentLayer(), 0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartLobbyLayer*>(runningScreen()); }));
    EXPECT_EQ(SceneControl::instance()->getSceneStore(), std::vector<int>{0});
}

TEST_F(StartupRoadTest, AConfigurationThatFailsLandsInTheLobbyWithoutAHostLogin) {
    serveConfig("", 500);
    launch();
    ASSERT_TRUE(stepUntil([&] { return seen.find(208) != nullptr; }));
    EXPECT_EQ(seen.find(208)->word, 0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartLobbyLayer*>(runningScreen()); }));
    EXPECT_FALSE(g_lobby.getLoginState());
    EXPECT_EQ(hostCalls("login"), 0);
    EXPECT_EQ(seen.find(301), nullptr);
}

TEST_F(StartupRoadTest, AFailedHostLoginIsRetriedASecondLaterUntilItSucceeds) {
    acceptLogins();
    HostConfig refusing = m_host.config();
    refusing.loginSucceeds = false;
    m_host.setConfig(refusing);
    launch();
    ASSERT_TRUE(stepUntil([&] { return seen.find(302) != nullptr; }));
    int failedAt = seen.find(302)->frame;
    EXPECT_EQ(hostCalls("login"), 1);
    // The retry comes 1.0 s after the failure, not before.
    while (m_frame < failedAt + 55) step();
    EXPECT_EQ(hostCalls("login"), 1);
    ASSERT_TRUE(stepUntil([&] { return seen.count(302) == 2; }));
    EXPECT_EQ(hostCalls("login"), 2);
    EXPECT_GE(seen.events.back().frame - failedAt, 60);

    refusing.loginSucceeds = true;
    m_host.setConfig(refusing);
    ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
    EXPECT_EQ(seen.find(102)->word, 0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartLobbyLayer*>(runningScreen()); }));
    EXPECT_TRUE(g_lobby.getLoginState());
}

TEST_F(StartupRoadTest, ARefusedServerLoginLandsInTheLobbyLoggedOut) {
    m_server.answer(100, [](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(100, loginBody(3))};
    });
    launch();
    ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
    EXPECT_NE(seen.find(102)->word, 0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartLobbyLayer*>(runningScreen()); }));
    EXPECT_FALSE(g_lobby.getLoginState());
}

// Quick start from the lobby enters a table (106) and opens the game screen;
// a lost connection (108) on a later frame goes back to the lobby, logged out.
TEST_F(StartupRoadTest, QuickStartOpensTheGameScreenAndALostConnectionReturnsToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(quickStartToTheGameScreen());
    EXPECT_EQ(currentLayer(), 100);
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 1);
    ASSERT_NE(g_game.getLogic()->getTable(), nullptr) << "the game screen registered it";
    EXPECT_EQ(g_game.getLogic()->m_nSceneId, 1) << "entering the screen read the table's scene";

    stepSeconds(0.6f);  // past the screen-change debounce
    int before = m_frame;
    m_server.closeClient();
    ASSERT_TRUE(stepUntil([&] { return seen.find(108) != nullptr; }));
    EXPECT_GT(seen.find(108)->frame, before);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartLobbyLayer*>(runningScreen()); }));
    EXPECT_FALSE(g_lobby.getLoginState());
    step();  // the game screen's scene goes: the controller is off
    EXPECT_EQ(g_game.getLogic()->m_nTableStatus, 0);
    EXPECT_EQ(g_game.getLogic()->playerCount(), 0u);
}

// A connection lost just after the game screen came (within the screen
// change's debounce) still ends on the lobby, logged out: the player is not
// left on a game screen with no connection behind it.
TEST_F(StartupRoadTest, AConnectionLostRightAfterTheGameScreenCameStillReturnsToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(quickStartToTheGameScreen());
    m_server.closeClient();
    ASSERT_TRUE(stepUntil([&] { return seen.find(108) != nullptr; }));
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartLobbyLayer*>(runningScreen()); }));
    EXPECT_FALSE(g_lobby.getLoginState());
    EXPECT_EQ(currentLayer(), 0);
}

// A lost connection told before the answer to the quick start that was
// read just before it (the network thread queues the loss while the answer
// waits for its frame): the table is not opened on a connection that is
// gone, and the player stays in the lobby.
TEST_F(StartupRoadTest, ATableAnswerAfterTheConnectionWasLostOpensNoGameScreen) {
    m_server.answer(200, [](const TestFrame& f) {
        tutorial::Req_EnterTable req;
        req.ParseFromString(f.body);
        return std::vector<std::string>{
            TestFrame::answer(200, enterTableBody(kGameId, req.secenid(), 4, 9))};
    });
    launchToLobby();
    std::vector<TableConfig> rooms(1);
    rooms[0].scenetype = 1;
    rooms[0].goldlower = 0;
    g_lobby.setTableConfig(rooms);
    runningScreen()->OnQuickStart(nullptr);
    runningScreen()->onGameEvent(0, 108, nullptr);
    ASSERT_TRUE(stepUntil([&] { return seen.find(106) != nullptr; }));
    stepSeconds(1.5f);  // the debounce and any switch still due
    EXPECT_NE(dynamic_cast<StartLobbyLayer*>(runningScreen()), nullptr);
    EXPECT_EQ(currentLayer(), 0);
    EXPECT_FALSE(g_lobby.getLoginState());
}

TEST_F(StartupRoadTest, ALoginElsewhereTellsThePlayerAndLogsOut) {
    launchToLobby();
    tutorial::ErrorMes error;
    error.set_errorcode(-101011);
    error.set_errormsg("elsewhere");
    ASSERT_TRUE(m_server.send(TestFrame::error(100, error.SerializeAsString())));
    ASSERT_TRUE(stepUntil([&] { return seen.find(120) != nullptr; }));
    EXPECT_FALSE(g_lobby.getLoginState());
    std::vector<std::string> toasts = actions(4);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), g_pLangUtil->getStr("OTHER_PLACE_LOGIN"));
}

}  // namespace
}  // namespace app_testing

namespace app_testing {
namespace {

// The requests the base screen makes of the logged-in manager reach the server.
TEST_F(StartupRoadTest, ReliefAndMailRequestsReachTheServer) {
    launchToLobby();
    auto relief = [&] {
        size_t n = 0;
        for (const auto& f : m_server.received()) {
            proto::Req_DailyGiving req;
            n += f.cmdId == 119 && req.ParseFromString(f.body) && req.check() == 1;
        }
        return n;
    };
    ASSERT_TRUE(stepUntil([&] { return m_server.count(131) >= 1; }))
        << "the login success asks for the mails";
    size_t mails = m_server.count(131);
    runningScreen()->onGameEvent(0, 2104, nullptr);
    runningScreen()->onGameEvent(0, 207, nullptr);
    EXPECT_TRUE(stepUntil([&] { return relief() == 1; }));
    EXPECT_TRUE(stepUntil([&] { return m_server.count(131) > mails; }));
}

}  // namespace
}  // namespace app_testing
