/*
 * Tests how the manager works with a platform object: what it returns without one, what it
 * forwards when one is set, and how the two are tied and untied. RecordingPlat turns calls into
 * strings, so a test compares a whole sequence of operations, arguments included. The link runs
 * both ways: the manager calls the platform, and the platform reports back through the event sink
 * that setGamePlat installs. Tests that attach a local platform object detach it before they end,
 * because the SDK lives on until TearDown.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ManagerFixture.h"

using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

// A platform object that writes down what it is asked, with its arguments.
class RecordingPlat : public BaseGamePlat {
public:
    // Calls in the order made. The query overrides such as getNoticeUrl and getItemInfo add
    // nothing here; their return values show that they were reached.
    std::vector<std::string> calls;
    void add(std::string c) { calls.push_back(std::move(c)); }
    // Flags go through this as well, so true is recorded as 1 and false as 0.
    static std::string s(int v) { return std::to_string(v); }

    void login(bool f) override { add("login " + s(f)); }
    void logout(bool f) override { add("logout " + s(f)); }
    void exitGame(bool f) override { add("exitGame " + s(f)); }
    std::string doAction(platActionID id, std::string text) override {
        add("doAction " + s(id) + " " + text);
        return "answer" + s(id);
    }
    void buyItemWithDlg(int a, int b, int c, std::string d, std::string e, bool f, bool g,
                        paySceneID h, std::string i, int last) override {
        // Most arguments are joined without separators: 1, 2, 3, "n", "p", true, false become
        // "123np10", followed by scene and text as "500001d" and then the last number.
        add("buyItemWithDlg " + s(a) + s(b) + s(c) + d + e + s(f) + s(g) + " " + s(h) + i + " " + s(last));
    }
    void buyItemDirect(int a, int b, int c, std::string d, std::string e, bool f, paySceneID h,
                       std::string i, int last) override {
        add("buyItemDirect " + s(a) + s(b) + s(c) + d + e + s(f) + " " + s(h) + i + " " + s(last));
    }
    void buyItem(int a, int b, int c, bool d, paySceneID e, std::string f, int last) override {
        add("buyItem " + s(a) + s(b) + s(c) + s(d) + " " + s(e) + f + " " + s(last));
    }
    void buyWithThirdParty(int a, int b, int c, std::string d, int money, paySceneID scene,
                           std::string detail) override {
        // The brackets keep an empty detail visible in the record as "[]".
        add("buyWithThirdParty " + s(a) + s(b) + s(c) + d + " " + s(money) + " " + s(scene) + " [" + detail + "]");
    }
    void loginViedoBinding(std::string seq, int position, int count) override {
        add("loginViedoBinding [" + seq + "] " + s(position) + " " + s(count));
    }
    std::string getNoticeUrl(std::string a, std::string b) override { return "notice:" + a + b; }
    ItemInfo getItemInfo(int id) override {
        ItemInfo i;
        // A value derived from the id proves that the argument arrived: 7 comes back as 70, unlike
        // the -1 given when there is no platform object.
        i.goodsid = id * 10;
        return i;
    }
    paySceneID getPaySceneType() override { return 200003; }
    std::map<int, int> getUsableBills() override { return {{1, 2}}; }
    bool existMoreGame(std::string& url) override {
        url = "more";
        return true;
    }
};

class PlatformOpsTest : public ManagerFixture {};

TEST_F(PlatformOpsTest, WithoutAPlatformObjectEveryOperationHasItsFixedResult) {
    IGameManager& m = *sdk->getGameManager();
    EXPECT_EQ(m.getGamePlat(), nullptr);
    EXPECT_EQ(m.getPaySceneType(), 100000);
    EXPECT_EQ(m.doAction(4, "x"), "");
    EXPECT_EQ(m.getExchangeFareUrl("a", "b"), "");
    EXPECT_EQ(m.getNoticeUrl("a", "b"), "");
    EXPECT_EQ(m.getMoreGameUrl("a", "b"), "");
    EXPECT_EQ(m.getGameHelpUrl("a", "b"), "");
    EXPECT_EQ(m.getActivityUrl("a", {1}), "");
    EXPECT_EQ(m.getActivationUrl("a", "b"), "");
    EXPECT_EQ(m.getFullUrl("a", "b", "c", "d"), "");
    EXPECT_EQ(m.getItemInfo(7).goodsid, -1);
    // Starts non-empty to show that the out parameter is left alone when the answer is false.
    std::string url = "kept";
    EXPECT_FALSE(m.existMoreGame(url));
    EXPECT_EQ(url, "kept");
    EXPECT_TRUE(m.getUsableBills().empty());
    EXPECT_TRUE(m.getGoodsItems().empty());
    EXPECT_FALSE(m.isDrawerLocked());
    EXPECT_EQ(m.getGameVersion(), 0);
    EXPECT_EQ(m.getMinSDKVersion(), 0);
    EXPECT_EQ(m.getGameType(), 0);
    EXPECT_EQ(m.getPayTypeBuyPayScene(), "");
    m.buyItemWithDlg(1, 2, 3, "n", "p", true, false, 100000, "d");
    m.buyItemDirect(1, 2, 3, "n", "p", true, 100000, "d");
    m.buyItem(1, 2, 3, true, 100000, "d");
    m.buyWithThirdParty(1, 2, 3, "t");
    m.loginViedoBinding(1, 2, 3, 4);
    m.exitGame(true);
    // Runs the pump once, so an event that one of these calls had queued would show up in the
    // recorder.
    step();
    EXPECT_TRUE(seen.events.empty());
}

TEST_F(PlatformOpsTest, OperationsReachThePlatformUnchanged) {
    RecordingPlat plat;
    mgr().setGamePlat(&plat);
    IGameManager& m = *sdk->getGameManager();
    EXPECT_EQ(m.getGamePlat(), &plat);
    EXPECT_EQ(plat.gamePlatEvent(), static_cast<IGamePlatEvent*>(&mgr())) << "the manager is the sink";

    EXPECT_EQ(m.doAction(39, "1"), "answer39");
    m.login(true);
    m.logout(false);
    m.buyItemWithDlg(1, 2, 3, "n", "p", true, false, 500001, "d");
    m.buyItemDirect(1, 2, 3, "n", "p", true, 400001, "d");
    m.buyItem(1, 2, 3, true, 200003, "d");
    m.buyWithThirdParty(1, 2, 3, "t");
    // The calls above leave out their trailing arguments, so the zeros at the end, the scene
    // 100000 and the empty detail are the defaults that reach the platform.
    EXPECT_EQ(plat.calls, (std::vector<std::string>{
                              "doAction 39 1", "login 1", "logout 0",
                              "buyItemWithDlg 123np10 500001d 0",
                              "buyItemDirect 123np1 400001d 0",
                              "buyItem 1231 200003d 0",
                              "buyWithThirdParty 123t 0 100000 []",
                          }));
    EXPECT_EQ(m.getNoticeUrl("a", "b"), "notice:ab");
    EXPECT_EQ(m.getItemInfo(7).goodsid, 70);
    EXPECT_EQ(m.getPaySceneType(), 200003);
    EXPECT_EQ(m.getUsableBills(), (std::map<int, int>{{1, 2}}));
    std::string url;
    EXPECT_TRUE(m.existMoreGame(url));
    EXPECT_EQ(url, "more");
    // `plat` is destroyed when this body returns, earlier than the manager, which must not be left
    // holding its address.
    mgr().setGamePlat(nullptr);
}

TEST_F(PlatformOpsTest, VideoBindingSequenceNamesTheChosenServer) {
    RecordingPlat plat;
    mgr().setGamePlat(&plat);
    TestGameServer server;
    // The server has id 3, and so does the recommendation for scene 1; this is the number expected
    // at the front of the sequence.
    configure({{3, server.port()}});
    recommend({{1, {3}}});
    PlatUserInfo user = hostUser();
    sdk->init(7, &user);
    // Frames have to run here, since the recommendation is delivered through the main-thread queue
    // before the manager can connect to the server it names.
    ASSERT_TRUE(waitFor([&] {
        step();
        return server.connections() == 1;
    }));
    // Drops anything recorded during start-up, so the comparison below sees the two binding calls
    // alone.
    plat.calls.clear();
    mgr().loginViedoBinding(12, 0, 1, 2);
    mgr().loginViedoBinding(-1, -20, 1, 2);
    // The first two arguments join the server id inside the sequence and the other two pass
    // through as numbers: 12, 0, 1, 2 gives "3#12#0" with 1 and 2. Negative values are written as
    // they are.
    EXPECT_EQ(plat.calls, (std::vector<std::string>{"loginViedoBinding [3#12#0] 1 2",
                                                     "loginViedoBinding [3#-1#-20] 1 2"}));
    mgr().setGamePlat(nullptr);
}

// The login answer asks the host to clean the head-picture cache (53) and
// reports the result (39); the profile reaches the platform's record.
TEST_F(PlatformOpsTest, LoginAnswerTellsTheHost) {
    RecordingPlat plat;
    mgr().setGamePlat(&plat);
    LoginRet refused;
    refused.Ret = 2;
    // Calls the handler directly, so no server or connection is needed. The refused code 2 shows
    // that both host actions happen for a failed login too, with 0 as the reported result.
    mgr().onLoginRet(0, 1, refused);
    ASSERT_EQ(plat.calls.size(), 2u);
    // rfind with position 0 is a prefix test; the rest of this call is longer text, of which one
    // field is checked next.
    EXPECT_EQ(plat.calls[0].rfind("doAction 53 ", 0), 0u);
    EXPECT_NE(plat.calls[0].find(R"("time_stamp":"7")"), std::string::npos) << plat.calls[0];
    EXPECT_EQ(plat.calls[1], "doAction 39 0");

    UserInfo u;
    u.baseInfo.NikeName = "Dee";
    u.baseInfo.PicUrl2 = "http://127.0.0.1/h.png";
    u.baseInfo.LoginNum = 4;
    u.gameInfo.Coin = 321;
    u.gameInfo.VipLv = 2;
    u.gameInfo.CurActiveLevel = 5;
    mgr().onUserGameInfo(1, u);
    UserInfo kept = plat.getUserInfo();
    EXPECT_EQ(kept.baseInfo.NikeName, "Dee");
    EXPECT_EQ(kept.baseInfo.PicUrl2, "http://127.0.0.1/h.png");
    EXPECT_EQ(kept.baseInfo.LoginNum, 4);
    EXPECT_EQ(kept.gameInfo.Coin, 321);
    EXPECT_EQ(kept.gameInfo.VipLv, 2);
    EXPECT_EQ(kept.gameInfo.CurActiveLevel, 5);
    // Asks the platform object itself, which shows that the profile was stored where host queries
    // read it and not merely passed along.
    EXPECT_NE(plat.onEventBack(107, "").find("\"coin\":321"), std::string::npos)
        << "the host's coin level reads the record";
    mgr().setGamePlat(nullptr);
}

// A platform object let go of no longer hands profile changes to the
// manager; one that has another sink keeps it.
TEST_F(PlatformOpsTest, APlatformObjectLetGoOfStopsCallingTheManager) {
    RecordingPlat first;
    RecordingPlat second;
    mgr().setGamePlat(&first);
    EXPECT_EQ(first.gamePlatEvent(), static_cast<IGamePlatEvent*>(&mgr()));
    // Replacing a platform object must clear the sink of the old one as well as set the new one;
    // otherwise `first` could still call into the manager.
    mgr().setGamePlat(&second);
    EXPECT_EQ(first.gamePlatEvent(), nullptr);
    EXPECT_EQ(second.gamePlatEvent(), static_cast<IGamePlatEvent*>(&mgr()));
    // Setting the same object again is the edge case of that replacement: letting go of the old
    // one must not leave the new one without a sink.
    mgr().setGamePlat(&second);
    EXPECT_EQ(second.gamePlatEvent(), static_cast<IGamePlatEvent*>(&mgr())) << "set again";
    mgr().setGamePlat(nullptr);
    EXPECT_EQ(second.gamePlatEvent(), nullptr);
    EXPECT_EQ(mgr().getGamePlat(), nullptr);

    struct OtherSink : IGamePlatEvent {} other;
    mgr().setGamePlat(&first);
    // Changes the sink without the manager's knowledge. On letting go, the manager therefore has
    // to check that the sink is still itself before clearing it.
    first.registGamePlatEvent(&other);
    mgr().setGamePlat(nullptr);
    EXPECT_EQ(first.gamePlatEvent(), &other);
}

// Gives the object that now receives host callbacks, or null if the callback is not run. The
// pointer leaves the scope of `with`, so the tests use it to compare identity and do not call
// through it.
IPlat* hostCallbackTarget() {
    IPlat* target = nullptr;
    g_pIPlat::with([&](IPlat& plat) { target = &plat; });
    return target;
}

TEST_F(PlatformOpsTest, TheSdkOwnsThePlatformObjectItMakes) {
    RecordingPlat bridge;  // the game's bridge: it takes the host callbacks
    // Constructing the bridge is enough to put it in the slot. This is checked first, because the
    // later comparisons mean nothing unless the bridge held the slot before the SDK made its own
    // object.
    ASSERT_EQ(hostCallbackTarget(), static_cast<IPlat*>(&bridge));
    sdk->setGamePlat();
    ASSERT_NE(sdk->getGamePlat(), nullptr);
    EXPECT_EQ(sdk->getGameManager()->getGamePlat(), sdk->getGamePlat());
    EXPECT_EQ(sdk->getGamePlat()->gamePlatEvent(), static_cast<IGamePlatEvent*>(&mgr()));
    EXPECT_EQ(hostCallbackTarget(), static_cast<IPlat*>(&bridge))
        << "host logins and payments still reach the game's bridge";
    sdk->setGamePlat();  // a second one replaces the first, still leaving the slot
    EXPECT_EQ(hostCallbackTarget(), static_cast<IPlat*>(&bridge));
    sdk.reset();  // detaches, then frees it: nothing leaks (checked under ASan)
    EXPECT_EQ(hostCallbackTarget(), static_cast<IPlat*>(&bridge));
}

TEST_F(PlatformOpsTest, AProfileChangeFromThePlatformGoesToTheServer) {
    TestGameServer server;
    // The change travels over the game connection, so the user has to be logged in before the
    // platform reports it.
    loginOn(server);
    RecordingPlat plat;
    mgr().setGamePlat(&plat);
    UserChangeInfo change;
    change.NickName = "Dee";
    // Goes through the sink as the platform would, so the test covers the link set up by
    // setGamePlat as well as the request with command 323.
    plat.gamePlatEvent()->reqChangeUserInfo(change);
    EXPECT_TRUE(waitFor([&] { return server.count(323) == 1; }));
    mgr().setGamePlat(nullptr);
}

}  // namespace
