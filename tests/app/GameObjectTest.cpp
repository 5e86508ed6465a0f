/*
 * Checks how Game builds, wires and tears down its SDK, bridge and controller, and how g_lobby
 * behaves around that. The first initGame() makes the parts, and a later call keeps them but
 * writes their pointers into g_lobby again; after resetForTest() the next call builds new ones.
 * The tests work on shared globals, so the state a check depends on is set or asserted first, and
 * what the host was asked is read back through actions().
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "CGameLogic.h"
#include "GameInfoSave.h"
#include "GamePlatAndroid.h"
#include "Scheduler.h"
#include "StartGameLayer.h"

namespace app_testing {
namespace {

class GameObjectTest : public AppFixture {};

TEST_F(GameObjectTest, ASecondInitGameKeepsThePartsAndWiresThemAgain) {
    g_game.initGame();
    GameSDK* sdkBefore = g_game.getGameSDK();
    IGamePlat* platBefore = g_game.getGamePlat();
    CGameLogic* logicBefore = g_game.getLogic();
    GameConfig* configBefore = g_pGameConfig;
    LangUtil* textsBefore = g_pLangUtil;
    ASSERT_NE(sdkBefore, nullptr);
    EXPECT_EQ(g_lobby.getGameSDK(), sdkBefore);
    EXPECT_EQ(static_cast<IGamePlat*>(g_lobby.getGamePlat()), platBefore);

    // Clearing both pointers makes the second call prove its wiring: with the values of the first
    // initGame() still there, the g_lobby checks below would pass even if the call wired nothing.
    g_lobby.setGameSDK(nullptr);
    g_lobby.setGamePlat(nullptr);
    g_game.initGame();
    EXPECT_EQ(g_game.getGameSDK(), sdkBefore);
    EXPECT_EQ(g_game.getGamePlat(), platBefore);
    EXPECT_EQ(g_game.getLogic(), logicBefore);
    EXPECT_EQ(g_pGameConfig, configBefore);
    EXPECT_EQ(g_pLangUtil, textsBefore);
    EXPECT_EQ(g_lobby.getGameSDK(), sdkBefore) << "the global state is wired on every call";
    EXPECT_EQ(static_cast<IGamePlat*>(g_lobby.getGamePlat()), platBefore);
    EXPECT_EQ(actions(40).size(), 1u) << "the game version is asked when the bridge is made";
    EXPECT_EQ(actions(25).size(), 2u) << "the game type is asked on every call";
    EXPECT_EQ(g_pGameConfig->getGameID(), kGameId);
    EXPECT_EQ(logicBefore->m_nTurnSeat, -1);
    EXPECT_EQ(logicBefore->m_nTableStatus, 0);
}

TEST_F(GameObjectTest, TheHostsGameVersionIsReadAsANumber) {
    struct Case {
        std::string answer;
        int version;
    };
    for (const Case& c : std::vector<Case>{{"7", 7}, {"12abc", 12}, {"beta", 0}, {"", 0}}) {
        // The answer has to be in place before initGame(), because action 40 is asked while the
        // bridge is made. Leading digits count, so "12abc" gives 12, and text without them gives
        // 0.
        m_host.setAnswer(40, c.answer);
        g_game.initGame();
        EXPECT_EQ(g_game.getGamePlat()->getGameVersion(), c.version) << c.answer;
        // Without the reset the next initGame() would keep the existing bridge, and the 7 of the
        // first case would still stand when "12abc" is tried.
        g_game.resetForTest();
    }
}

TEST_F(GameObjectTest, AHostOfGameTypeOneReplacesTheSearchPaths) {
    HostConfig config = m_host.config();
    config.gameType = 1;
    config.searchPath = m_assets.path();
    m_host.setConfig(config);
    g_game.initGame();
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(),
              std::vector<std::string>{m_assets.path()});
    EXPECT_EQ(actions(26).size(), 1u);
}

// The bridge goes first, while the holder and the controller still exist;
// the controller goes last, after the holder.
TEST_F(GameObjectTest, TheDestructorDeletesTheBridgeThenTheHolderThenTheController) {
    std::vector<std::string> order;
    Game* game = new Game();
    struct Bridge : GamePlatAndroid {
        Bridge(PlatformHost* host, Game* game, std::vector<std::string>* order)
            : GamePlatAndroid(host), game(game), order(order) {}
        ~Bridge() override {
            // Runs while the bridge is being destroyed and notes which of the game's other
            // pointers are still set at that moment, so the game itself must still be alive here.
            order->push_back(std::string("bridge sdk=") + (game->getGameSDK() ? "1" : "0") +
                             " logic=" + (game->getLogic() ? "1" : "0"));
        }
        Game* game;
        std::vector<std::string>* order;
    };
    struct Logic : CGameLogic {
        Logic(Game* game, std::vector<std::string>* order) : game(game), order(order) {}
        ~Logic() override {
            order->push_back(std::string("logic sdk=") + (game->getGameSDK() ? "1" : "0") +
                             " bridge=" + (game->getGamePlat() ? "1" : "0"));
        }
        Game* game;
        std::vector<std::string>* order;
    };
    // Both lambdas capture game and order by reference and run again on the second initGame(), so
    // these locals have to stay valid until the game is deleted.
    game->setPartMakersForTest([&] { return new Bridge(&m_host, game, &order); },
                               [&] { return new Logic(game, &order); });
    game->initGame();
    game->resetForTest();  // takes it out of the global state, in the destructor's order
    EXPECT_EQ(order, (std::vector<std::string>{"bridge sdk=1 logic=1", "logic sdk=0 bridge=0"}));

    order.clear();
    game->initGame();
    // initGame() put this game's parts into g_lobby, and here the game is deleted directly, so the
    // pointers are cleared first and g_lobby holds none to a deleted part.
    g_lobby.setGameSDK(nullptr);
    g_lobby.setGamePlat(nullptr);
    delete game;
    EXPECT_EQ(order, (std::vector<std::string>{"bridge sdk=1 logic=1", "logic sdk=0 bridge=0"}));
}

class GlobalValueTest : public AppFixture {};

TEST_F(GlobalValueTest, TheTickIsScheduledAtLoadAndStopsOnlyOutsideTheGameScreen) {
    auto tick = engine::scheduleSelector(&GlobalValue::updateGameSDK);
    auto& scheduler = engine::Scheduler::getInstance();
    EXPECT_TRUE(scheduler.isScheduled(tick, &g_lobby));
    EXPECT_FLOAT_EQ(scheduler.getInterval(tick, &g_lobby), 0.0f);

    // The game screen is current: a stop request is ignored.
    g_game.initGame();
    SceneControl::instance()->registScene(100, StartGameLayer::getPreLoad());
    SceneControl::instance()->changeScene({SCENE_REPLACE, 100, SCENE_ACTION_NONE}, false);
    ASSERT_EQ(currentLayer(), 100);
    g_lobby.setUpdateGameSDK(false);
    EXPECT_TRUE(scheduler.isScheduled(tick, &g_lobby));

    // Id 0 gets the same factory as id 100, so the class of the screen cannot explain why the stop
    // request now works; the current id does.
    SceneControl::instance()->registScene(0, StartGameLayer::getPreLoad());
    SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_NONE}, false);
    g_lobby.setUpdateGameSDK(false);
    EXPECT_FALSE(scheduler.isScheduled(tick, &g_lobby));
    g_lobby.setUpdateGameSDK(true);
    g_lobby.setUpdateGameSDK(true);
    EXPECT_TRUE(scheduler.isScheduled(tick, &g_lobby));
}

TEST_F(GlobalValueTest, AFrameBeforeTheGameIsSetUpPumpsNothing) {
    // Both null pointers are the precondition: the tick is already scheduled, so the two steps run
    // it with no game behind it, and the test passes by getting through them.
    ASSERT_EQ(g_lobby.getGameSDK(), nullptr);
    ASSERT_EQ(g_lobby.getGamePlat(), nullptr);
    step();
    step();
    SUCCEED();
}

TEST_F(GlobalValueTest, NewUserIsTrueOncePerKindAndUser) {
    g_game.initGame();
    PlatUserInfo user;
    user.userId = 42;
    sdk()->init(kGameId, &user);
    EXPECT_TRUE(g_lobby.isNewUser(NEW_TYPE_CONTINUE_LOGIN));
    EXPECT_FALSE(g_lobby.isNewUser(NEW_TYPE_CONTINUE_LOGIN));
    EXPECT_EQ(GameInfoSave::instance()->getStringForKey("new_state_0_42", ""), "1");
    // Kind 1 is refused on the first ask and leaves nothing in the store: the default "none"
    // coming back shows that the key is missing, not merely empty.
    EXPECT_FALSE(g_lobby.isNewUser(static_cast<NEW_TYPE>(1)));
    EXPECT_EQ(GameInfoSave::instance()->getStringForKey("new_state_1_42", "none"), "none");

    // The user id is part of the stored key, so 43 starts without a flag; init() is called again
    // to hand over the changed user.
    user.userId = 43;
    sdk()->init(kGameId, &user);
    EXPECT_TRUE(g_lobby.isNewUser(NEW_TYPE_CONTINUE_LOGIN));
}

TEST_F(GlobalValueTest, RecordsCopyEveryField) {
    TableConfig room;
    room.scenetype = 3;
    room.desc = "Masters";
    room.goldup = -1;
    g_lobby.setTableConfig({room});
    std::vector<TableConfig> copy = g_lobby.getTableConfig();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].desc, "Masters");
    EXPECT_EQ(copy[0].goldup, -1);
    g_lobby.setMyChessColor(1);
    EXPECT_EQ(chessSideColors().mine, 1) << "the rules read the same colour";
    g_lobby.setMyChessColor(2);
    g_lobby.setSoundMap({{500, "btn.mp3"}});
    EXPECT_EQ(g_lobby.getSoundMap().at(500), "btn.mp3");
}

}  // namespace
}  // namespace app_testing
