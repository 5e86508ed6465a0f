// The local server's profile service, asked by the client's own request
// object (ModifyUserInfo: its address, its signature with the key of the
// settings store, its JSON) over real HTTP. An accepted change is pushed to
// the player's game connection as the profile (102) and kept for later
// logins; a refused one changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameInfoSave.h"
#include "IWeb.h"
#include "LocalClient.h"
#include "MainThread.h"
#include "ModifyUserInfo.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"
#include "User.pb.h"

namespace {

using testing_support::TestFrame;
using Client = testing_support::LocalClient;

// The login, the change requests and the profile queries all use this id, so what a test changes
// is what it reads back.
constexpr int kPlayer = 10001;

// The profile service's reports, one line each: "<ret> <text>".
class ProfileReports : public IWeb {
public:
    // Reports are kept in the order they come, so the tests check order and number as well as
    // text. A refusal has ret -1, as in "-1 wrong signature".
    void onModifyRet(int ret, std::string text) override {
        lines.push_back(std::to_string(ret) + " " + text);
    }
    std::vector<std::string> lines;
};

class ProfileServiceTest : public testing_support::ShippedServerFixture {
protected:
    // The login is followed by a profile frame. It is taken here so that the next 102 a test reads
    // is the one its own change caused.
    void SetUp() override {
        startServer();
        m_client = std::make_unique<Client>(m_server.gamePort());
        ASSERT_EQ(m_client->login(kPlayer, "host-login-key"), 0);
        TestFrame frame;
        ASSERT_TRUE(m_client->receive(102, &frame));
    }

    // The change sent as the game manager sends it; the reports it ended in.
    std::vector<std::string> change(const std::string& nick, const std::string& gender,
                                    const std::string& icon, int gameId = 1001) {
        // The request reports into this local through a plain pointer, so the wait for the request
        // must stay ahead of the return.
        ProfileReports reports;
        auto* request = new ModifyUserInfo();
        request->setWebBase("http://127.0.0.1:" + std::to_string(m_server.httpPort()) + "/modify",
                            "com.velkora.junqi");
        request->setWebCallBack(&reports);
        request->reqModifyUserInfo(kPlayer, gameId, nick, gender, icon);
        // Each pass runs the work queued for the main thread, then looks at the count. A count of
        // 1 means that only the reference from new is left, so the request is done with its
        // reports.
        EXPECT_TRUE(testing_support::waitFor([&] {
            engine::drainMainThreadQueue();
            return request->getReferenceCount() == 1;
        }));
        // Gives up the reference from new. It comes after the wait because the wait reads the
        // count from the object.
        request->release();
        return reports.lines;
    }

    // The profile as the server now holds it.
    test::Ans_Pro_GetUserInfo profile(Client& client) {
        // The answer is taken to be the next 102 on the connection, so a pushed profile still
        // unread would be returned in its place.
        test::Req_GetUserInfo request;
        request.set_userid(kPlayer);
        client.send(102, request);
        TestFrame frame;
        test::Ans_Pro_GetUserInfo info;
        EXPECT_TRUE(client.receive(102, &frame));
        EXPECT_TRUE(info.ParseFromString(frame.body));
        return info;
    }

    testing_support::ScopedWritablePath m_writable;
    std::unique_ptr<Client> m_client;
};

TEST_F(ProfileServiceTest, ANicknameAndAHeadChangeArePushedAndKept) {
    // An empty argument leaves that field alone and brings no report: only the nickname's line,
    // with ret 0, comes back.
    EXPECT_EQ(change("Zhang \xE4\xB8\x89", "", ""),
              std::vector<std::string>{"0 Zhang \xE4\xB8\x89"});
    TestFrame pushed;
    ASSERT_TRUE(m_client->receive(102, &pushed));
    test::Ans_Pro_GetUserInfo info;
    ASSERT_TRUE(info.ParseFromString(pushed.body));
    EXPECT_EQ(info.baseinfo().nikename(), "Zhang \xE4\xB8\x89");

    // One request with two fields gives three lines, the head's before the gender's. The
    // parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(change("", "F", "7"),
              (std::vector<std::string>{"2 7", "1 F", "3 mirzel://cg/user/head?id=7"}));
    // The profile carries the bare head id, while the last report above wraps it in an address.
    ASSERT_TRUE(m_client->receive(102, &pushed));
    ASSERT_TRUE(info.ParseFromString(pushed.body));
    EXPECT_EQ(info.baseinfo().picurl(), "7");

    // A new connection has to log in to see what was kept. The 102 that follows this login is the
    // first one profile() finds.
    m_client.reset();
    Client again(m_server.gamePort());
    ASSERT_EQ(again.login(kPlayer, "host-login-key"), 0);
    info = profile(again);
    EXPECT_EQ(info.baseinfo().nikename(), "Zhang \xE4\xB8\x89");
    EXPECT_EQ(info.baseinfo().picurl(), "7");
}

TEST_F(ProfileServiceTest, AChangeSignedWithAnotherKeyIsRefused) {
    // The settings store is a singleton that outlives this test, so the default key is put back
    // below. The check between is an EXPECT, which lets the test reach that line even when it
    // fails.
    GameInfoSave::instance()->setStringForKey(kProfileSignKeySetting,
                                              "notthekeytheserviceholds0000");
    EXPECT_EQ(change("Intruder", "", ""), std::vector<std::string>{"-1 wrong signature"});
    GameInfoSave::instance()->setStringForKey(kProfileSignKeySetting, kDefaultProfileSignKey);
    // Had the refused change been pushed, its 102 would be read first here and show the other
    // name.
    EXPECT_EQ(profile(*m_client).baseinfo().nikename(), "Player");
}

// What the service bounds: the nickname's bytes (as the client's own check),
// the heads there are, the game.
TEST_F(ProfileServiceTest, ChangesOutsideTheBoundsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string nick, gender, icon;
        int gameId;
        const char* text;
    };
    // The malformed nicknames are 3 to 7 bytes long, so their length alone would pass. They are
    // refused for their content, with the same text as a wrong length.
    const Case refused[] = {
        {"one byte", "a", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"19 bytes", std::string(19, 'n'), "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"control character", "a\tb", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"broken UTF-8", "ab\xE4\xB8", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"overlong two bytes", "ab\xC0\xAF", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"overlong three bytes", "ab\xE0\x80\xAF", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"overlong four bytes", "ab\xF0\x82\x82\xAC", "", "", 1001,
         "-1 a nickname is 2 to 18 bytes"},
        {"encoded surrogate", "ab\xED\xA0\x80", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"above U+10FFFF", "ab\xF4\x90\x80\x80", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"lead byte F5", "ab\xF5\x80\x80\x80", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"lead byte F8", "ab\xF8\x88\x80\x80\x80", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"C1 control character", "ab\xC2\x85", "", "", 1001, "-1 a nickname is 2 to 18 bytes"},
        {"head 20", "", "", "20", 1001, "-1 no such head: 20"},
        {"head -1", "", "", "-1", 1001, "-1 no such head: -1"},
        {"gender", "", "X", "", 1001, "-1 a gender is M or F"},
        {"another game", "Other", "", "", 7, "-1 wrong game"},
    };
    for (const Case& c : refused) {
        std::vector<std::string> reports = change(c.nick, c.gender, c.icon, c.gameId);
        // Stops the test if there is no report, since the next line reads the first one.
        ASSERT_EQ(reports.size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the service may add more after the text.
        EXPECT_EQ(reports[0].rfind(c.text, 0), 0u) << c.what << ": " << reports[0];
    }
    test::Ans_Pro_GetUserInfo info = profile(*m_client);
    EXPECT_EQ(info.baseinfo().nikename(), "Player");
    EXPECT_EQ(info.baseinfo().picurl(), "");
    // 18 bytes pass, and so do the longest forms and the last code point.
    EXPECT_EQ(change(std::string(18, 'n'), "", ""),
              std::vector<std::string>{"0 " + std::string(18, 'n')});
    // Five characters of 2 + 3 + 3 + 4 + 4 = 16 bytes, within the limit of 18, so only their
    // encoding is tested. The pushes of these accepted changes stay unread, as no profile is asked
    // for afterwards.
    const std::string wide = "\xC2\xA0\xED\x9F\xBF\xEE\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    EXPECT_EQ(change(wide, "", ""), std::vector<std::string>{"0 " + wide});
}

}  // namespace
