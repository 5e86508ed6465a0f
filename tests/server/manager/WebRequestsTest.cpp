/*
 * Runs the manager's web requests against the fixture's HTTP server and checks the events, cached
 * values and files that result. A test sets what a path answers, calls the manager, steps frames
 * until an event id turns up in seen, then reads that event's word, text or frame. Hooks read the
 * payload behind an event while it is being delivered. Because seen keeps its events for the whole
 * test, it is cleared between rounds; an old event would otherwise end the next wait too early.
 */
#include <fstream>
#include <string>
#include <vector>

#include "GameInfoSave.h"
#include "ManagerFixture.h"
#include "PlatJson.h"
#include "User.pb.h"

using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

// Holds a single commondata entry, whose value 3 later proves that the document was parsed and not
// merely received.
const char kServerDocument[] =
    "<root><commondatas><commondata key=\"picClean\" data=\"3\"/></commondatas></root>";

class WebRequestsTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // With no server configured, init reports event 208 with false and opens no game link; a
        // test that needs a link makes one through loginOn.
        configure({});
    }
    // An event left over from an earlier round satisfies this wait as well.
    bool stepUntilSeen(int id) {
        return stepUntil([&] { return seen.find(id) != nullptr; });
    }
};

// The three rounds depend on their order: the last one expects no request because the second has
// already loaded the configuration.
TEST_F(WebRequestsTest, TheConfigurationDocumentIsFetchedUntilItParses) {
    serveConfig("not a document");
    mgr().reqConfigInfo("ch 1", "ignored");
    ASSERT_TRUE(stepUntilSeen(208));
    EXPECT_EQ(seen.find(208)->word, 0) << "a document that does not parse";
    EXPECT_GT(seen.find(208)->frame, 0) << "queued";
    // With game id 7 and version 3, say, the path counted is /config/7_V3.xml; neither argument of
    // reqConfigInfo appears in it.
    EXPECT_EQ(m_http.hits("/config/" + std::to_string(g_pGameConfig->getGameID()) + "_V" +
                          std::to_string(g_pGameConfig->m_confVersion) + ".xml"),
              1)
        << "the address names the game id and the configuration version";

    seen.events.clear();
    serveConfig(kServerDocument);
    mgr().reqConfigInfo("ch", "");
    ASSERT_TRUE(stepUntilSeen(208));
    EXPECT_EQ(seen.find(208)->word, 1);
    EXPECT_EQ(g_pGameConfig->getCommondata("picClean"), "3");

    seen.events.clear();
    int hits = m_http.hits("/config/" + std::to_string(g_pGameConfig->getGameID()) + "_V" +
                           std::to_string(g_pGameConfig->m_confVersion) + ".xml");
    mgr().reqConfigInfo("ch", "");
    ASSERT_EQ(seen.events.size(), 1u) << "at once, without a request";
    EXPECT_EQ(seen.events[0].word, 1);
    // A few more frames give a wrongly queued request the chance to show up before the counts are
    // compared.
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(m_http.hits("/config/" + std::to_string(g_pGameConfig->getGameID()) + "_V" +
                          std::to_string(g_pGameConfig->m_confVersion) + ".xml"),
              hits);
}

// A 404 ends in the same 208 with word 0 as a document that does not parse, so a listener cannot
// tell the two apart by the word.
TEST_F(WebRequestsTest, AMissingDocumentReportsFalse) {
    serveConfig("gone", 404);
    mgr().reqConfigInfo("ch", "");
    ASSERT_TRUE(stepUntilSeen(208));
    EXPECT_EQ(seen.find(208)->word, 0);
}

// What each profile-change answer changes, and the profile update that
// follows every answer but a refusal.
struct ModifyCase {
    // Selects what the answer changes: 0 the nickname, 1 the gender, 2 the picture number, 3 the
    // picture address; -1 is the refusal and 7 stands for a code that changes nothing.
    int ret;
    std::string text;
    // The expected values are the state after the row, not the change it makes, so they carry over
    // from the rows before.
    std::string nick;
    std::string picUrl;
    std::string picUrl2;
    bool man;
    int event;
};

// All rows run on one logged-in user and build on each other: Zed, set by the second row, is still
// expected in the last. Moving or dropping a row alters what the later ones must expect.
TEST_F(WebRequestsTest, ProfileChangeAnswersPatchTheUserAndTellTheServer) {
    TestGameServer server;
    loginOn(server);
    // For code 1 the text F gives female, while M and the word female both give male. The code 7
    // row changes no field but still expects event 205 and an update to the server.
    const std::vector<ModifyCase> cases = {
        {-1, "name taken", "", "", "", true, 204},
        {0, "Zed", "Zed", "", "", true, 205},
        {1, "F", "Zed", "", "", false, 205},
        {1, "M", "Zed", "", "", true, 205},
        {1, "female", "Zed", "", "", true, 205},
        {2, "12", "Zed", "12", "", true, 205},
        {3, "http://127.0.0.1/h/a.png", "Zed", "12", "http://127.0.0.1/h/a.png", true, 205},
        {7, "other", "Zed", "12", "http://127.0.0.1/h/a.png", true, 205},
    };
    GameInfoSave* save = GameInfoSave::instance();
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.ret) + " " + tc.text);
        seen.events.clear();
        // The server's count runs on across the rows, so each row looks for one more than it
        // found.
        size_t updates = server.count(323);
        mgr().onModifyRet(tc.ret, tc.text);
        ASSERT_TRUE(stepUntilSeen(tc.event));
        EXPECT_EQ(seen.find(tc.event)->text, tc.text);
        UserInfo u = mgr().getUserInfo();
        EXPECT_EQ(u.baseInfo.NikeName, tc.nick);
        EXPECT_EQ(u.baseInfo.PicUrl, tc.picUrl);
        EXPECT_EQ(u.baseInfo.PicUrl2, tc.picUrl2);
        EXPECT_EQ(save->isMan(42), tc.man);
        // A refusal sends no update, so the wait below would run out; the row ends here.
        if (tc.ret == -1) {
            EXPECT_EQ(server.count(323), updates);
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return server.count(323) == updates + 1; }));
        test::Req_UpdateUserInfo sent;
        ASSERT_TRUE(sent.ParseFromString(lastBody(server, 323)));
        EXPECT_EQ(sent.nickname(), tc.nick);
        EXPECT_EQ(sent.sex(), tc.man ? 1 : 0);
    }
    EXPECT_EQ(save->getNickName(42), "Zed");
    EXPECT_EQ(save->getHeadIndex(42), 12);
    EXPECT_EQ(save->getHeadurl(42), "http://127.0.0.1/h/a.png");
}

TEST_F(WebRequestsTest, ProfileChangeWithoutAConfigurationSendsNothing) {
    // The global is null just for the three calls. Nothing between the two assignments may return
    // early, or the null would outlast the test body.
    GameConfig* config = g_pGameConfig;
    g_pGameConfig = nullptr;
    testing_support::LogCapture log;
    mgr().reqModifyUserInfo("n", "M", "");
    mgr().reqWebItemCfg(1, 2);
    mgr().reqCheapItemCfg();
    g_pGameConfig = config;
    for (int i = 0; i < 3; ++i) step();
    EXPECT_TRUE(targets().empty());
    EXPECT_TRUE(log.contains("error:the game config is null"));
}

TEST_F(WebRequestsTest, ActivitiesAndSwitchesAreCachedAndQueued) {
    serve("activeconfurl", R"([{"type":"3","activename":"Spring","activeid":11}])");
    // The scene list arrives as one text divided by bars: 3|7 becomes the vector 3, 7 that the
    // hook copies out.
    serve("switchurl", R"({"highPay":true,"sceneSwitch":"3|7","scenePaytype":"1","payBtnContent":"Buy"})");
    PlatUserInfo user = hostUser();
    sdk->init(7, &user);  // no configured server: 208 false at once
    seen.events.clear();
    mgr().reqActiveConf("ch", 4);
    mgr().reqSwitchConf("ch", 5, 6);
    std::string name;
    std::vector<int> scenes;
    // A hook gets an untyped pointer, so its cast must fit the event id: 210 carries the activity
    // list, 211 the switches. Setting the hooks after the requests is early enough, since the
    // events are delivered during a later step.
    seen.hooks[210] = [&](void* d) { name = (*static_cast<ActiveConfigList*>(d))[0].activename; };
    seen.hooks[211] = [&](void* d) { scenes = static_cast<Switch*>(d)->sceneSwitch; };
    ASSERT_TRUE(stepUntil([&] { return seen.find(210) && seen.find(211); }));
    EXPECT_EQ(name, "Spring");
    EXPECT_EQ(scenes, (std::vector<int>{3, 7}));
    EXPECT_EQ(mgr().getSwitchByKey("payBtnContent"), "Buy");
    std::vector<std::string> t = targets();
    // The two requests may reach the server in either order, so each address is searched for
    // instead of being expected at a fixed position.
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "/svc/activeconfurl?gameId=7&channel=ch&version=4&userId=42"),
              t.end());
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "/svc/switchurl?gameId=7&channel=ch&gameversion=5&apkversion=6&userId=42"),
              t.end());

    seen.events.clear();
    serve("activeconfurl", "broken", 500);
    serve("switchurl", "broken", 500);
    mgr().reqActiveConf("ch", 4);
    mgr().reqSwitchConf("ch", 5, 6);
    ASSERT_TRUE(stepUntil([&] { return seen.find(209) && seen.find(212); }));
    EXPECT_EQ(seen.find(209)->word, 0);
    EXPECT_EQ(seen.find(212)->word, 0);
    EXPECT_NE(seen.find(209)->frame, seen.find(212)->frame) << "one event per frame";
}

TEST_F(WebRequestsTest, WebItemsAndCheapItems) {
    serve("webitemurl", R"({"ret":1,"extra":"9","item":{"itemId":"88","name":"Coins","coins":"100"}})");
    serve("cheapitemurl", R"({"ret":1,"items":[{"itemid":4,"maxbuy":2,"curbuy":1}]})");
    mgr().reqWebItemCfg(200001, 9);
    mgr().reqCheapItemCfg();
    int item = 0;
    seen.hooks[213] = [&](void* d) { item = static_cast<WebItem*>(d)->itemId; };
    ASSERT_TRUE(stepUntil([&] { return seen.find(213) && seen.find(215); }));
    EXPECT_EQ(item, 88);
    ASSERT_EQ(mgr().getCheapItem().size(), 1u);
    EXPECT_EQ(mgr().getCheapItem()[0].itemid, 4);
    std::vector<std::string> t = targets();
    EXPECT_NE(std::find(t.begin(), t.end(), "/svc/webitemurl?paySceneId=200001&extra=9&"), t.end())
        << "no platform object: an empty query text";

    seen.events.clear();
    serve("cheapitemurl", R"({"ret":0})");
    serve("webitemurl", R"({"ret":0,"extra":"9"})");
    mgr().reqCheapItemCfg();
    // Failure is told by the event id, 214 in place of 213; the word of 214 is nonzero because it
    // refers to the record, whereas the word of 216 is a plain false.
    mgr().reqWebItemCfg(1, 9);
    ASSERT_TRUE(stepUntil([&] { return seen.find(216) && seen.find(214); }));
    EXPECT_EQ(seen.find(216)->word, 0);
    EXPECT_NE(seen.find(214)->word, 0) << "a refused web item still carries its record";
}

// An answer that arrives after the manager is gone reaches no one.
TEST_F(WebRequestsTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    serve("activeconfurl", "[]", 200, 300);
    mgr().reqActiveConf("ch", 1);
    mgr().reqSwitchConf("ch", 1, 1);
    mgr().reqCheapItemCfg();
    mgr().reqWebItemCfg(1, 1);
    mgr().reqModifyUserInfo("n", "", "");
    mgr().reqConfigInfo("c", "");
    // Destroys the manager while its requests are still under way; mgr() must not be used after
    // this.
    sdk.reset();
    // Six requests, six completions on the main thread, the slow one last.
    int completed = 0;
    // The main-thread queue is drained by hand, and the sum of what each drain returns shows when
    // all six completions have run.
    EXPECT_TRUE(waitFor([&] {
        completed += engine::drainMainThreadQueue();
        return completed >= 6;
    }));
    EXPECT_TRUE(seen.events.empty());
}

// Local paths of head pictures.
TEST_F(WebRequestsTest, HeadPathsOfBuiltInAndWebPictures) {
    IGameManager& m = *sdk->getGameManager();
    EXPECT_EQ(m.getHeadPath("mirzel://cg/user/head?id=12", 9, 3), "Hall/Head/head_12.png");
    // Text that is not a picture address is not taken as a number: 7 gives head_3, from the third
    // argument, and not head_7.
    EXPECT_EQ(m.getHeadPath("7", 9, 3), "Hall/Head/head_3.png");
    EXPECT_EQ(m.getHeadPath("mirzel://cg/user/head?id=../../etc/x", 9, 4), "Hall/Head/head_4.png")
        << "an id that would leave the folder gives the head number";
    m.setHeadPath("Pics");
    EXPECT_EQ(m.getHeadPath("", 9, 5), "Pics/head_5.png");
    for (int i = 0; i < 3; ++i) step();
    EXPECT_TRUE(seen.events.empty());
    EXPECT_TRUE(targets().empty());

    serve("heads/a.png", "PNGDATA");
    std::string path;
    int userId = 0;
    seen.hooks[560] = [&](void* d) {
        path = static_cast<HeadPicture*>(d)->path;
        userId = static_cast<HeadPicture*>(d)->userId;
    };
    // A web address is answered twice: at once with the built-in picture 6, and later by event 560
    // with the stored file's path and the user id passed in, which may be negative.
    EXPECT_EQ(m.getHeadPath(m_http.url("/svc/heads/a.png"), -8, 6), "Pics/head_6.png")
        << "the built-in picture until the download is done";
    ASSERT_TRUE(stepUntilSeen(560));
    EXPECT_EQ(userId, -8);
    EXPECT_EQ(path.rfind(m_writable.path() + "Head/", 0), 0u) << path;
    std::ifstream file(path, std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, "PNGDATA");
}

// A host that holds no head picture yet and writes down what it is asked.
class PictureHost : public BaseGamePlat {
public:
    PictureHost() : BaseGamePlat(HostSlot::Leave) {}
    std::vector<std::string> actions;
    std::string doAction(platActionID id, std::string text) override {
        // Written as id, blank, text, so action 54 starts with three characters that the test cuts
        // off before parsing the rest as JSON.
        actions.push_back(std::to_string(id) + " " + text);
        return "";
    }
};

// The host is asked for a picture under the name the downloader stores it
// under, so that a picture once downloaded is found again.
TEST_F(WebRequestsTest, TheHostIsAskedForThePictureUnderTheNameItIsStoredUnder) {
    PictureHost host;
    mgr().setGamePlat(&host);
    serve("heads/a.png", "PNGDATA");
    std::string path;
    seen.hooks[560] = [&](void* d) { path = static_cast<HeadPicture*>(d)->path; };
    mgr().getHeadPath(m_http.url("/svc/heads/a.png?v=2&s=big"), 9, 1);
    ASSERT_EQ(host.actions.size(), 1u);
    ASSERT_TRUE(stepUntilSeen(560));
    // The host lives on this test's stack, so the manager has to let go of it before the test
    // ends.
    mgr().setGamePlat(nullptr);

    std::string stored = path.substr(path.rfind('/') + 1);
    // The characters ?, = and & each become an underscore, which turns a.png?v=2&s=big into
    // a.png_v_2_s_big.
    EXPECT_EQ(stored, "a.png_v_2_s_big") << path;
    Json::Value asked;
    ASSERT_TRUE(PlatJson::parse(host.actions[0].substr(3), &asked)) << host.actions[0];
    EXPECT_EQ(host.actions[0].substr(0, 3), "54 ");
    EXPECT_EQ(asked["file_name"].asString(), stored);
    EXPECT_EQ(asked["path"].asString(), m_writable.path() + "Head");
    EXPECT_EQ(path.substr(0, path.rfind('/')),
              asked["path"].asString() + "/" + asked["new_folder"].asString());
}

TEST_F(WebRequestsTest, TheOwnStoredHeadAddressWins) {
    PlatUserInfo user = hostUser(42);
    sdk->init(7, &user);
    // The saved address belongs to user 42, the one logged in, and beats the address passed for
    // 42; user 41 still gets the picture passed in.
    GameInfoSave::instance()->setHeadurl(42, "mirzel://cg/user/head?id=17");
    EXPECT_EQ(mgr().getHeadPath("mirzel://cg/user/head?id=2", 42, 1), "Hall/Head/head_17.png");
    EXPECT_EQ(mgr().getHeadPath("mirzel://cg/user/head?id=2", 41, 1), "Hall/Head/head_2.png");
}

}  // namespace
