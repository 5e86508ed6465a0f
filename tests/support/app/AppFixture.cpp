/*
 * Builds the surroundings the client needs, launches it and drives it frame by frame. SetUp
 * prepares the clock, servers, files and platform host; a test may then change the configuration
 * or scripts before calling launch, and moves the client on with the step methods. Virtual time
 * moves only when a test asks, while the servers answer in real time on their own threads. That is
 * why the clock value is atomic and the configuration reply is guarded by a mutex.
 */
#include "AppFixture.h"

#include <fstream>
#include <sstream>

#include "LoadingScene.h"
#include "ManagerBodies.h"
#include "StartGameLayer.h"
#include "StartLobbyLayer.h"
#include "TestFrame.h"

namespace app_testing {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void AppFixture::SetUp() {
    // Every test's clock starts far past the last one's, so the process-wide
    // debounce stamps of earlier tests never reach into it.
    static int64_t start = 1000000;
    // The first test starts at 101000000 ms and the second at 201000000, a gap of nearly 28 hours.
    start += 100000000;
    m_now = start;
    engine::setMillisClock([this] { return m_now.load(); });
    engine::Director::getInstance().reset();
    SceneControl::instance()->resetForTest();

    m_http.server().Get(R"(/config/.*)", [this](const httplib::Request&, httplib::Response& res) {
        // This handler runs on an HTTP server thread, while serveConfig may change the reply from
        // the test's thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        res.status = m_configStatus;
        res.set_content(m_configBody, "text/xml");
    });
    m_http.server().Get("/recommend", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ret\":1,\"data\":[{\"senceid\":1,\"serverlist\":[{\"serverid\":1}]}]}",
                        "application/json");
    });
    m_http.start();

    m_assets.write("game_config.xml",
                   "<config><game gameid=\"1001\" confversion=\"1\"/><webs>"
                   "<web webkey=\"loginurl\" weburl=\"" + m_http.url("/login") + "\"/>"
                   "<web webkey=\"gameconfigurl\" weburl=\"" + m_http.url("/config/") + "\"/>"
                   "<web webkey=\"updateurl\" weburl=\"" + m_http.url("/update") + "\"/>"
                   "</webs></config>");
    m_assets.write("tips.xml",
                   readFile(testing_support::sourceDir() + "/assets/i18n/default/tips.xml"));
    // Kept so that TearDown can put the process-wide search paths back.
    m_previousPaths = engine::FileUtils::getInstance().getSearchPaths();
    // The temporary folder comes first, so the game_config.xml and tips.xml written above are
    // found ahead of files of the same name in the source tree.
    engine::FileUtils::getInstance().setSearchPaths(
        {m_assets.path(), testing_support::sourceDir() + "/assets/",
         testing_support::sourceDir() + "/tests/support/app/assets/"});
    // Fixtures of the client's screens install their own after this.
    LoadingScene::setScreens(StartGameLayer::getPreLoad(), StartLobbyLayer::getPreLoad());

    serveConfig(configDocument("<table scenetype=\"1\" goldlower=\"0\" goldup=\"-1\" flag=\"1\"/>",
                               "<good goodid=\"1\" coin=\"5000\" goodtype=\"0\" goodmoney=\"2\"/>"));
    g_game.setPlatformHost(&m_host);
}

void AppFixture::TearDown() {
    // The screens leave the stage first (and stop listening), then the parts go.
    engine::Director::getInstance().reset();
    m_shell.reset();
    // Set only once launch has passed its checks. The manager and the bridge are looked up again,
    // as either may be gone by now.
    if (m_listening) {
        if (sdk()) sdk()->removeListener(&seen);
        if (plat()) plat()->removeListener(&seen);
    }
    // Comes after the listeners are removed, since sdk() and plat() reach their objects through
    // the global lobby state.
    resetClientForTest();
    BaseLayer::setPayDlgHooks({});
    engine::drainMainThreadQueue();
    engine::FileUtils::getInstance().setSearchPaths(m_previousPaths);
    m_http.stop();
    // The installed clock captures this fixture, so it must be replaced before the fixture is
    // destroyed. Doing it last lets the steps above still read virtual time.
    engine::setMillisClock({});
}

void AppFixture::step(float dt) {
    // Rounds to whole milliseconds: a frame of 1/60 s is 16.67 ms and moves the clock by 17, so 60
    // frames add 1020 ms.
    m_now += static_cast<int64_t>(dt * 1000 + 0.5f);
    // Numbered before the frame runs, so events raised during it carry its number.
    seen.frame = ++m_frame;
    engine::Director::getInstance().stepFrame(dt);
}

bool AppFixture::stepUntil(const std::function<bool()>& condition, int limitMillis) {
    // Each try runs a frame before testing the condition, so at least one frame always passes. The
    // limit counts real time, while virtual time advances 17 ms per try.
    return testing_support::waitFor(
        [&] {
            step();
            return condition();
        },
        limitMillis);
}

void AppFixture::stepSeconds(float seconds) {
    // Counts frames, not clock time: 0.5 s is 30 frames, which move the virtual clock by 510 ms.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step();
}

std::string AppFixture::configDocument(const std::string& rooms, const std::string& goods) const {
    return "<root><webs><web webkey=\"recommondurl\" weburl=\"" + m_http.url("/recommend") +
           "\"/></webs><regions><region senceid=\"1\"/></regions><servers>"
           "<server serverid=\"1\" servername=\"s\" serverip=\"127.0.0.1\" serverport=\"" +
           std::to_string(m_server.port()) + "\"/></servers><scenes>" + rooms +
           "</scenes><goods channel=\"default\">" + goods + "</goods></root>";
}

void AppFixture::serveConfig(std::string body, int status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configBody = std::move(body);
    m_configStatus = status;
}

void AppFixture::acceptLogins(int coins) {
    using testing_support::TestFrame;
    // A single login request is answered with two frames, 100 and then 102 with the coins, each in
    // its own write.
    m_server.answer(100, [coins](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(100, loginBody(0)),
                                        TestFrame::answer(102, userBody("Ann", coins))};
    });
}

void AppFixture::launch() {
    m_shell = std::make_unique<AppDelegate>();
    // A failed ASSERT returns from this function only, leaving m_listening false so that TearDown
    // skips the listeners.
    ASSERT_EQ(m_shell->run(), 0);
    ASSERT_NE(sdk(), nullptr);
    ASSERT_NE(plat(), nullptr);
    sdk()->addListener(&seen);
    plat()->addListener(&seen);
    m_listening = true;
}

void AppFixture::launchToLobby() {
    // The script has to be in place before the launch, because a command without one gets no
    // reply.
    acceptLogins();
    launch();
    // Being logged in is not enough: the lobby screen must also be the running one, with no scene
    // change still waiting, or a test could act on a screen about to be replaced.
    ASSERT_TRUE(stepUntil([&] { return g_lobby.getLoginState() && runningScreen() &&
                                       currentLayer() == 0 &&
                                       !engine::Director::getInstance().hasPendingSceneChange(); }));
}

BaseLayer* AppFixture::runningScreen() const {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return nullptr;
    // Returns the first child that is a BaseLayer; other nodes in the scene are skipped.
    for (engine::Node* child : scene->getChildren())
        if (auto* screen = dynamic_cast<BaseLayer*>(child)) return screen;
    return nullptr;
}

std::vector<std::string> AppFixture::actions(int id) {
    std::vector<std::string> out;
    for (const auto& call : m_host.calls())
        if (call.kind == "action" && call.id == id) out.push_back(call.text);
    return out;
}

int AppFixture::hostCalls(const std::string& kind) {
    int n = 0;
    for (const auto& call : m_host.calls()) n += call.kind == kind ? 1 : 0;
    return n;
}

}  // namespace app_testing
