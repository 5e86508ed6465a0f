/*
 * Tests what every screen inherits from its base: reactions to game events, the loading overlay,
 * pop-ups, the back key, notices and the coin shower. Each test starts with a bare screen on stage
 * as layer 0, sends it events by number through onGameEvent and moves the time on with the
 * fixture's step functions. The results are read from the recorded host actions, the screen's
 * child nodes and the global lobby. Since the host and audio calls are recorded in order, the
 * set-up clears them before a test begins.
 */
#include <fstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "ArmatureDataManager.h"
#include "AudioEngine.h"
#include "CVSound.h"
#include "DownRes.h"
#include "GameInfoSave.h"
#include "HostEventRecords.h"
#include "Label.h"
#include "LoadingLayer.h"

namespace app_testing {
namespace {

// A screen with nothing of its own but its back action.
class TestScreen : public BaseLayer {
public:
    static TestScreen* create() {
        auto* screen = new TestScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    // Only counts, so a test can tell a key press that reached the screen from one used up by an
    // overlay, a pop-up or the pause between presses.
    void onKeyBack() override { ++backs; }
    int backs = 0;
};

// The game set up (no launch) and a test screen on stage as the lobby.
class BaseScreenTest : public AppFixture {
protected:
    // The order matters: layer 0 has to be registered before the switch to it, and the step lets
    // the new screen come on stage before it is fetched.
    void SetUp() override {
        AppFixture::SetUp();
        g_game.initGame();
        SceneControl::instance()->registScene(0, {{}, [] { return TestScreen::create(); }});
        SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_NONE}, false);
        step();
        screen = dynamic_cast<TestScreen*>(runningScreen());
        ASSERT_NE(screen, nullptr);
        // Drops what the set-up itself caused, so the tests can compare whole lists of calls.
        m_host.clearCalls();
        engine::AudioEngine::clearRecordedCalls();
    }

    // The banners on the screen (z 8000) and the text of each.
    std::vector<std::string> banners() const {
        std::vector<std::string> texts;
        for (engine::Node* child : screen->getChildren()) {
            if (child->getZOrder() != 8000) continue;
            std::string text;
            // A banner without a label still adds an empty text, so the size of the result is the
            // number of banners on the screen.
            for (engine::Node* part : child->getChildren())
                if (auto* label = dynamic_cast<engine::Label*>(part)) text = label->getString();
            texts.push_back(text);
        }
        return texts;
    }

    static NotifyStru notice(int type, std::string text, std::vector<std::string> params = {}) {
        NotifyStru n;
        n.Type = type;
        n.Msg = std::move(text);
        n.Param = std::move(params);
        return n;
    }

    // Sets up a shortage with one right answer: room 2 asks for 10000 coins, goods 1 bring 5000
    // and are too small, goods 2 bring 20000 and cover it.
    void shortOfCoins() {
        TableConfig r;
        r.scenetype = 2;
        r.goldlower = 10000;
        g_lobby.setTableConfig({r});
        ItemInfo small;
        small.goodsid = 1;
        small.coin = 5000;
        small.goodtype = 0;
        plat()->setItemInfo(1, small);
        ItemInfo big;
        big.goodsid = 2;
        big.coin = 20000;
        big.goodtype = 0;
        plat()->setItemInfo(2, big);
    }

    // Belongs to the stage, not to the test.
    TestScreen* screen = nullptr;
};

TEST_F(BaseScreenTest, PushesOfOneFrameAreActedOnInTheNextFrameInOrder) {
    PushMsg hello;
    hello.type = 0;
    hello.Content = "hello";
    PushMsg kicked;
    kicked.type = 6;
    PushMsg other;
    other.type = 9;
    // Put up only so that the type-0 push has an overlay to take away.
    screen->addLoading("");
    screen->onGameEvent(0, 105, &hello);
    screen->onGameEvent(0, 105, &kicked);
    screen->onGameEvent(0, 105, &other);
    EXPECT_TRUE(actions(4).empty()) << "nothing before the next frame";
    EXPECT_NE(screen->getLoading(), nullptr);
    step();
    // The push of type 9 leaves no entry, and the other two keep the order in which they were
    // sent.
    EXPECT_EQ(actions(4), (std::vector<std::string>{"hello", g_pLangUtil->getStr("KICKED_REASON_6")}));
    EXPECT_EQ(actions(32), std::vector<std::string>{"hello"});
    EXPECT_EQ(screen->getLoading(), nullptr) << "a type-0 push takes the overlay away";
}

TEST_F(BaseScreenTest, APushOfACoinShortageOffersTheGoodsThatCoverTheRoom) {
    shortOfCoins();
    // The push names no room: the screen looks it up by this stored scene id, which matches the
    // room made by shortOfCoins.
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 2);
    PushMsg shortage;
    shortage.type = 2;
    screen->onGameEvent(0, 105, &shortage);
    step();
    std::vector<std::string> pays = actions(24);
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_NE(pays[0].find("\"goodsid\":\"2\""), std::string::npos) << pays[0];
    EXPECT_NE(pays[0].find(g_pLangUtil->getStr("PAY_REASON_3")), std::string::npos);
    EXPECT_NE(pays[0].find("200001"), std::string::npos) << "the coin-shortage pay scene";
    // The reason stays pending until a payment order arrives, as the next test shows.
    EXPECT_TRUE(screen->isPayReasonPending());

    // No room for the stored scene: no offer.
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 5);
    screen->onGameEvent(0, 105, &shortage);
    step();
    // The recorded calls were not cleared in between, so a count still at one means that the
    // second push made no offer.
    EXPECT_EQ(actions(24).size(), 1u);
}

TEST_F(BaseScreenTest, ThePaymentOrderOpensTheRegisteredDialogAsAPopup) {
    // Keeps what the second hook was given, to be checked after the event.
    struct Seen {
        std::string message, reason, order;
        int goodsId = 0;
        bool fromShortage = false;
    } seenDlg;
    engine::Node* made = nullptr;
    // The first hook makes the dialog node and the second fills it in. They are set for the class,
    // not for this screen, and refer to local variables, so the empty hooks set at the end of the
    // test also drop those references.
    BaseLayer::setPayDlgHooks({[&] { return made = engine::Layer::create(); },
                               [&](engine::Node*, std::string& message, std::string& reason,
                                   std::string& order, int goodsId, bool fromShortage) {
                                   seenDlg = {message, reason, order, goodsId, fromShortage};
                               }});
    shortOfCoins();
    // Has to come before the order: it leaves the pay reason pending, and the order event then
    // passes that reason to the dialog, marks it as a shortage and clears it.
    screen->onCoinNotEnough(2);
    PayOrder order{"order-1", "desc", 2, "<b>pay</b>"};
    screen->onGameEvent(0, 2105, &order);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(screen->getChildByTag(500), made);
    EXPECT_EQ(made->getZOrder(), 5000);
    EXPECT_EQ(seenDlg.message, "<b>pay</b>");
    EXPECT_EQ(seenDlg.reason, g_pLangUtil->getStr("PAY_REASON_3"));
    EXPECT_EQ(seenDlg.order, "order-1");
    EXPECT_EQ(seenDlg.goodsId, 2);
    EXPECT_TRUE(seenDlg.fromShortage);
    EXPECT_FALSE(screen->isPayReasonPending());

    // The back key closes the dialog (with the click sound), then the screen acts.
    screen->keyBackClicked();
    EXPECT_EQ(screen->getChildByTag(500), nullptr);
    EXPECT_EQ(screen->backs, 0);
    // The key does nothing until more than 400 ms have passed since the press that closed the
    // dialog.
    advanceMillis(401);
    screen->keyBackClicked();
    EXPECT_EQ(screen->backs, 1);

    // Without a dialog maker nothing is added.
    BaseLayer::setPayDlgHooks({});
    screen->onGameEvent(0, 2105, &order);
    EXPECT_EQ(screen->getChildByTag(500), nullptr);
}

TEST_F(BaseScreenTest, TheBackKeyClosesTheOverlayThenThePopupsThenActs) {
    engine::Node* older = engine::Layer::create();
    engine::Node* newer = engine::Layer::create();
    engine::Node* gone = engine::Layer::create();
    screen->addChild(older, 1, 11);
    screen->addChild(newer, 1, 12);
    screen->addChild(gone, 1, 13);
    // The order of these calls decides which pop-up the key closes first, as all three have the
    // same z order.
    screen->pushStack(11);
    screen->pushStack(12);
    screen->pushStack(13);
    // Its tag 13 was pushed last and never taken off by the test, so the key has to pass over it
    // to reach 12.
    gone->removeFromParent();  // closed itself
    screen->addLoading("");
    screen->addLoading("");
    int overlays = 0;
    for (engine::Node* child : screen->getChildren()) overlays += dynamic_cast<LoadingLayer*>(child) ? 1 : 0;
    EXPECT_EQ(overlays, 1) << "a new overlay replaces the old one";

    screen->keyBackClicked();
    EXPECT_EQ(screen->getLoading(), nullptr);
    EXPECT_NE(screen->getChildByTag(12), nullptr) << "only the overlay went";

    // Exactly 400 ms is still too early, and one more millisecond is enough. As the press at 401
    // ms works, the ignored one at 400 ms did not start the pause again.
    advanceMillis(400);
    screen->keyBackClicked();
    EXPECT_NE(screen->getChildByTag(12), nullptr) << "within 400 ms the key does nothing";

    advanceMillis(1);
    screen->keyBackClicked();
    EXPECT_EQ(screen->getChildByTag(12), nullptr) << "the newest shown pop-up";
    EXPECT_NE(screen->getChildByTag(11), nullptr);
    advanceMillis(401);
    screen->keyBackClicked();
    EXPECT_EQ(screen->getChildByTag(11), nullptr);
    EXPECT_EQ(screen->backs, 0);
    advanceMillis(401);
    screen->keyBackClicked();
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(BaseScreenTest, TheOverlayGoesByItselfAfterFifteenSeconds) {
    screen->addLoading("");
    // Checks at 14.5 s and 15.5 s, half a second either side of the limit, so frame lengths do not
    // decide the result.
    stepSeconds(14.5f);
    EXPECT_NE(screen->getLoading(), nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(screen->getLoading(), nullptr);
}

TEST_F(BaseScreenTest, NoticesAreShownOneAtATimeEveryTwoSecondsAtMost) {
    NotifyStru a = notice(5, "A");
    NotifyStru dropped = notice(2, "B");
    NotifyStru empty = notice(5, "");
    // A type 6 notice needs a picture name in Param; "D" below has none and is passed over later.
    NotifyStru c = notice(6, "C", {"pic"});
    NotifyStru noPicture = notice(6, "D");
    NotifyStru gift = notice(100, "E");
    for (NotifyStru* n : {&a, &dropped, &empty, &c, &noPicture, &gift}) screen->onGameEvent(0, 115, n);
    // Six were sent and one dropped. The empty one and "D" are still counted here, because they
    // are sorted out only when their turn comes.
    EXPECT_EQ(screen->pendingNotices(), 5u) << "type 2 is dropped";

    // Checks come every 2 s. "A" appears at 2 s, is still up at the 4 s check and goes at 5 s. At
    // 6 s the empty notice is skipped and "C" appears, which is up at 8 s and gone at 9 s. The
    // check at 10 s deals with "D" and the gift. The extra 0.1 s keeps each look just past a
    // check.
    stepSeconds(2.1f);  // the first check
    EXPECT_EQ(banners(), std::vector<std::string>{"A"});
    stepSeconds(2.0f);  // a check while the banner is shown
    EXPECT_EQ(banners(), std::vector<std::string>{"A"});
    EXPECT_EQ(screen->pendingNotices(), 4u);
    stepSeconds(1.0f);  // 1.0 s down and 2.0 s shown
    EXPECT_TRUE(banners().empty());
    EXPECT_FALSE(screen->isNoticeBusy());
    stepSeconds(1.0f);  // the empty one is skipped in the same check
    EXPECT_EQ(banners(), std::vector<std::string>{"C"});
    EXPECT_EQ(screen->pendingNotices(), 2u);
    stepSeconds(4.0f);  // "D" has no picture name: skipped, then the gift clears at once
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(screen->pendingNotices(), 0u);
    EXPECT_FALSE(screen->isNoticeBusy());
}

TEST_F(BaseScreenTest, TheServersRoomTypesOpenTheLocalRoomsWithTheServersLimits) {
    // Three local rooms for three cases: 1 is open and known to the server, 2 is closed, and 4 is
    // open but missing from the server's list of types 1, 2 and 3.
    std::string doc = configDocument(
        "<table scenetype=\"1\" goldlower=\"1\" goldup=\"2\" flag=\"1\" desc=\"Novice\" goodid=\"7\"/>"
        "<table scenetype=\"2\" flag=\"0\" desc=\"Closed\"/>"
        "<table scenetype=\"4\" flag=\"1\" desc=\"Unlisted\"/>",
        "");
    ASSERT_EQ(g_pGameConfig->parseGameConfig(doc.data(), doc.size()), 1);
    GsGameCfg cfg;
    for (int type : {1, 2, 3}) {
        GsTableCfg t;
        t.TypeID = type;
        // The limits grow with the type, so a mix-up of rooms would show: type 1 gets 100 and 900,
        // in place of the local 1 and 2.
        t.EnterCoinLower = 100 * type;
        t.EnterCoinUpper = 900 * type;
        t.TipCoin = 5;
        t.PlayerNumUpper = 2;
        cfg.TtList.push_back(t);
    }
    screen->onGameEvent(0, 137, &cfg);
    std::vector<TableConfig> open = g_lobby.getTableConfig();
    ASSERT_EQ(open.size(), 1u) << "closed and unlisted rooms are not offered";
    EXPECT_EQ(open[0].scenetype, 1);
    EXPECT_EQ(open[0].goldlower, 100);
    EXPECT_EQ(open[0].goldup, 900);
    EXPECT_EQ(open[0].ticket, 5);
    EXPECT_EQ(open[0].peopleup, 2);
    // The description and the goods id come from the local document, as the server's entry sets
    // neither.
    EXPECT_EQ(open[0].desc, "Novice");
    EXPECT_EQ(open[0].goodid, 7);
    // The server's list is kept whole, including type 3, for which there is no local room.
    EXPECT_EQ(g_lobby.getGameCfg().TtList.size(), 3u);
}

TEST_F(BaseScreenTest, MailCountsAndEnteringAnUnknownRoom) {
    GameMailList mails;
    mails.Mail.resize(2);
    // Lowered first, so that a raised flag can only come from the event. The same is done before
    // the second, unchanged count.
    g_lobby.setShowMailCount(false);
    screen->onGameEvent(0, 202, &mails);
    EXPECT_EQ(g_lobby.getMailCount(), 2);
    EXPECT_TRUE(g_lobby.getShowMailCount());
    g_lobby.setShowMailCount(false);
    screen->onGameEvent(0, 202, &mails);
    EXPECT_FALSE(g_lobby.getShowMailCount()) << "the same count shows nothing new";

    // No table entered: scene 0, no switch and nothing stored.
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 3);
    // Shows that the event takes the overlay away even when no room is entered.
    screen->addLoading("");
    screen->onGameEvent(0, 106, nullptr);
    EXPECT_EQ(screen->getLoading(), nullptr);
    EXPECT_EQ(currentLayer(), 0);
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 3);
}

TEST_F(BaseScreenTest, ARewardStartsACoinShowerThatReusesItsCoins) {
    // The loading screen loads the coins' animation at start-up.
    engine::ArmatureDataManager::getInstance().addArmatureFileInfo("Animation/goldcoins.ExportJson");
    screen->onGameEvent(0, 111, nullptr);
    size_t coins = 0;
    // The coins carry the tags 2000 to 2079, one each, which makes 80.
    for (int tag = 2000; tag < 2080; ++tag) coins += screen->getChildByTag(tag) ? 1 : 0;
    EXPECT_EQ(coins, 80u);
    size_t children = screen->getChildrenCount();
    int kind = 27;
    screen->onGameEvent(0, 142, &kind);
    // Without reuse the second shower would raise the number of children by another 80.
    EXPECT_EQ(screen->getChildrenCount(), children) << "a second shower reuses the coins";
    stepSeconds(4.0f);
    // Once the shower is over, the coins have left the screen and their tags are free again.
    for (int tag = 2000; tag < 2080; ++tag) EXPECT_EQ(screen->getChildByTag(tag), nullptr);
}

}  // namespace
}  // namespace app_testing

namespace app_testing {
namespace {

TEST_F(BaseScreenTest, AHostLoginWithoutAUserOrRefusedLeavesThePlayerLoggedOut) {
    // Starts logged in, so the false below has to come from the event.
    g_lobby.setLoginState(true);
    screen->addLoading("");
    screen->onGameEvent(0, 301, nullptr);
    EXPECT_FALSE(g_lobby.getLoginState());
    EXPECT_EQ(screen->getLoading(), nullptr);
    EXPECT_EQ(actions(4), std::vector<std::string>{"Login failed, error code 301."});

    // A refused host login logs out only on the channels of one host family.
    struct Case {
        std::string channel;
        bool loggedIn;
    };
    for (const Case& c : std::vector<Case>{{"desktop", true}, {"91.3", false}}) {
        // The screen learns its channel from the host's answer to action 11, so each case sets
        // that answer before the event.
        m_host.setAnswer(11, c.channel);
        // Set again for each case, so that no case depends on what the one before it left behind.
        g_lobby.setLoginState(true);
        screen->onGameEvent(0, 302, const_cast<char*>("refused"));
        EXPECT_EQ(g_lobby.getLoginState(), c.loggedIn) << c.channel;
    }
}

TEST_F(BaseScreenTest, ActivityPicturesComeFromTheResourcePackWhenItHasOne) {
    const std::string fallback = "Hall/common/activemoren.png";
    EXPECT_EQ(screen->getActivePath("sale"), fallback) << "no pack listed";
    std::string doc = configDocument("", "");
    // Inserts the list in front of the last seven characters, so the test relies on how
    // configDocument ends its text.
    doc.insert(doc.size() - 7, "<resources><resource module=\"active\" resversion=\"2\"/></resources>");
    ASSERT_EQ(g_pGameConfig->parseGameConfig(doc.data(), doc.size()), 1);
    // This test writes no such picture, so the path follows from the listed pack alone. With
    // "sale" it is the active folder under V1001 plus "sale.png".
    EXPECT_EQ(screen->getActivePath("sale"), m_writable.path() + "V1001/active/sale.png");
    EXPECT_EQ(screen->getActivePath("../sale"), fallback) << "a name never leaves its folder";
    EXPECT_EQ(screen->getActivePath("a/b"), fallback);
}

TEST_F(BaseScreenTest, APresentSoundPackIsMappedAtOnceAnUnzippedOneASecondLater) {
    auto preloaded = [] {
        size_t n = 0;
        // The comparison adds 1 for each matching call and 0 for any other.
        for (const auto& call : engine::AudioEngine::recordedCalls()) n += call.op == "preloadEffect";
        return n;
    };
    CVSound::Instance()->initGameSound();
    std::string doc = configDocument("", "");
    doc.insert(doc.size() - 7, "<resources><resource module=\"sound\" resversion=\"3\"/></resources>");
    ASSERT_EQ(g_pGameConfig->parseGameConfig(doc.data(), doc.size()), 1);
    std::string folder = m_writable.path() + "V1001/";
    engine::FileUtils::getInstance().createDirectory(folder);
    // The name holds the game id 1001, the module and the version 3 listed above. The temporary
    // stream closes at the end of this statement, so the pack is on disk before the event asks for
    // it.
    std::ofstream(folder + "R1001_sound_3_default.zip") << "pack";
    // Forgets the sounds loaded by initGameSound, so that only those caused by the event are
    // counted.
    engine::AudioEngine::clearRecordedCalls();
    screen->onGameEvent(0, 208, reinterpret_cast<void*>(1));
    EXPECT_EQ(preloaded(), 8u) << "every sound id of the game";
    EXPECT_TRUE(screen->isConfigLoaded());

    // Starts the count again for the second way in, the event for a pack that has just been
    // unzipped.
    engine::AudioEngine::clearRecordedCalls();
    DownRes pack;
    pack.gameid = 1001;
    pack.module = "sound";
    screen->onGameEvent(0, 403, &pack);
    // Looks at 0.9 s and again at 1.1 s, so the one-second delay has to end between the two.
    stepSeconds(0.9f);
    EXPECT_EQ(preloaded(), 0u);
    stepSeconds(0.2f);
    EXPECT_EQ(preloaded(), 8u);
}

}  // namespace
}  // namespace app_testing
