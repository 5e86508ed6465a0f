/*
 * Drives the profile pop-up from taps to the web request it sends and on to the labels, pictures
 * and toasts it shows afterwards. A loopback HTTP handler records the queries on the server's side
 * while the test thread polls for them, so both share two members under one mutex. Manager events
 * reach the pop-up through the fixture's forwarder, which openProfile() sets up. Stored values
 * such as nickname, head index and signing key are written before the pop-up opens or sends,
 * because the tests compare what it shows and signs with them.
 */
#include "SelfInfo.h"

#include <map>
#include <mutex>
#include <set>

#include "BaseLayer.h"
#include "ChangeHead.h"
#include "ChangeHeadItem.h"
#include "ChangeNickName.h"
#include "CMD5Encrypt.h"
#include "EditBox.h"
#include "GameInfoSave.h"
#include "HostActions.h"
#include "ImageView.h"
#include "PayDlg.h"
#include "PlatJson.h"
#include "PopupFixture.h"
#include "ScrollView.h"

namespace {

// The fixture's open() uses this number both as the child tag that isOpen() looks up and as the z
// order.
constexpr int kSelfInfoTag = 204;
constexpr int kPayDlgTag = 500;
// Only tests that store this under "profile_sign_key" before the change is sent may call
// expectSigned().
const char* const kSignKey = "test-profile-key";

// The profile web service on the loopback HTTP server: it records each
// request's query and answers with the text it is given.
class SelfInfoTest : public popup_testing::PopupFixture {
protected:
    // The service's address has to be in the configuration before the client launches, so the
    // document is built and served here and each test calls launchToLobby() itself.
    void SetUp() override {
        m_http.server().Get("/modify", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a thread of the HTTP server, so recording the query and reading
            // the answer both need the lock.
            std::lock_guard<std::mutex> lock(m_modifyMutex);
            std::map<std::string, std::string> query;
            // The request's parameters are a multimap; if a name came twice, the last one visited
            // would be kept.
            for (const auto& p : req.params) query[p.first] = p.second;
            m_modifies.push_back(query);
            res.set_content(m_modifyAnswer, "application/json");
        });
        PopupFixture::SetUp();
        // Goods 4 comes first and carries a description; the buying test relies on both, expecting
        // goodsid 4 and a message that ends in "6000 coins".
        std::string doc = configDocument(
            "<table scenetype=\"1\" goldlower=\"0\" goldup=\"-1\" flag=\"1\"/>",
            "<good goodid=\"4\" coin=\"6000\" goodtype=\"0\" goodmoney=\"3\""
            " gooddesc=\"6000 coins\"/>"
            "<good goodid=\"8\" coin=\"9000\" goodtype=\"0\" goodmoney=\"5\"/>");
        // Replacing zero characters inserts the entry just before the closing tag. Without that
        // tag find() gives npos and replace() throws std::out_of_range, so a changed document
        // layout fails at once.
        doc.replace(doc.find("</webs>"), 0,
                    "<web webkey=\"modifyurl\" weburl=\"" + m_http.url("/modify") + "\"/>");
        serveConfig(doc);
    }
    // The answer stays in force for every later request, so it has to be set before the request it
    // is meant for.
    void answerModify(std::string json) {
        std::lock_guard<std::mutex> lock(m_modifyMutex);
        m_modifyAnswer = std::move(json);
    }
    // Returns a copy made under the lock, so a caller can walk it while further requests arrive.
    std::vector<std::map<std::string, std::string>> modifies() {
        std::lock_guard<std::mutex> lock(m_modifyMutex);
        return m_modifies;
    }
    int me() { return sdk()->getGameManager()->getUserId(); }

    // In the lobby with the profile open and the lobby's forwarding of events.
    SelfInfo* openProfile() {
        // The forwarding lambda keeps a bare pointer to the pop-up. The isOpen() check by tag
        // stops events from reaching it once it has left the screen, and also covers a failed
        // open().
        SelfInfo* info = open(SelfInfo::create(), kSelfInfoTag);
        forwardEvents([this, info](int arg, int id, void* data) {
            if (isOpen(kSelfInfoTag)) info->onGameEvent(arg, id, data);
        });
        return info;
    }
    template <class T>
    static T* child(engine::Node* parent) {
        // Looks at direct children only and returns the first match. Null means no such dialog is
        // there, which is how the tests see that one has closed.
        for (engine::Node* n : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    // The nickname dialog, opened from the profile and done with its bounce.
    ChangeNickName* openNickNameDialog(SelfInfo* info) {
        tap(find(info, "m_btnChangeNickname"));
        ChangeNickName* dialog = child<ChangeNickName>(info);
        if (dialog) stepSeconds(0.6f);
        return dialog;
    }
    static std::string picture(const engine::Node* root, const std::string& name) {
        auto* image = dynamic_cast<engine::ImageView*>(find(root, name));
        // A missing widget or one of another type yields a readable text, so the comparison fails
        // with the name in it instead of crashing.
        return image ? image->getTextureFile() : "<no image " + name + ">";
    }
    // The request is signed for the user and its expiry with the stored key.
    void expectSigned(const std::map<std::string, std::string>& query) {
        // The signed text is user, expiry and key joined by bars: user 7 with expireTime 1000
        // gives "7|1000|test-profile-key", whose MD5 must equal the key parameter. The expiry is
        // taken from the query because the test cannot predict it. A missing parameter makes at()
        // throw, which fails the test.
        std::string text = std::to_string(me()) + "|" + query.at("expireTime") + "|" + kSignKey;
        EXPECT_EQ(query.at("key"),
                  CMD5Encrypt::EncryptData(reinterpret_cast<const unsigned char*>(text.c_str())));
        EXPECT_EQ(query.at("userID"), std::to_string(me()));
        EXPECT_EQ(query.at("gameID"), std::to_string(kGameId));
    }
    static Json::Value profileChange(const std::map<std::string, std::string>& query) {
        // The change travels as JSON text inside one query parameter. ASSERT cannot be used in a
        // function that returns a value, so a parse failure is recorded and the caller's own
        // checks go on.
        Json::Value json;
        EXPECT_TRUE(PlatJson::parse(query.at("modiStr"), &json));
        return json;
    }

    // Guards m_modifies and m_modifyAnswer, the two members shared with the server's thread.
    std::mutex m_modifyMutex;
    std::vector<std::map<std::string, std::string>> m_modifies;
    // A ret of 0 stands for an accepted change; the refusal test replaces it with ret 3 and a
    // message.
    std::string m_modifyAnswer = "{\"ret\":0,\"msg\":\"ok\"}";
};

TEST_F(SelfInfoTest, ShowsTheRecordTheStoredNicknameAndHead) {
    launchToLobby();
    GameInfoSave::instance()->setNickName(me(), "A very long nickname");
    GameInfoSave::instance()->setHeadIndex(me(), 25);
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info, "m_labYXD"), "5000");
    EXPECT_EQ(text(info, "m_labDHQ"), "0");
    EXPECT_EQ(text(info, "m_labWin"), "0");
    EXPECT_EQ(text(info, "m_labLoss"), "0");
    EXPECT_EQ(text(info, "m_labPoints"), "0");
    EXPECT_EQ(text(info, "m_labID"), std::to_string(me()));
    // The 20-character name is cut to its first 15 characters, "A very long nic", followed by two
    // dots.
    EXPECT_EQ(text(info, "m_labNickname"), "A very long nic..");
    EXPECT_EQ(picture(info, "m_sptHead"), "head_1.png");  // 25 keeps its remainder modulo 2
}

TEST_F(SelfInfoTest, ChoosingAHeadSendsTheSignedChangeAndShowsTheNewHead) {
    launchToLobby();
    GameInfoSave::instance()->setStringForKey("profile_sign_key", kSignKey);
    GameInfoSave::instance()->setHeadIndex(me(), 25);
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    tap(find(info, "m_btnClickHead"));
    ChangeHead* picker = child<ChangeHead>(info);
    ASSERT_NE(picker, nullptr);
    stepSeconds(0.6f);  // the opening bounce
    // The stored 25 is reduced in the picker as in the profile: 25 modulo 2 selects head 1.
    EXPECT_EQ(picker->getSelectedIndex(), 1);
    EXPECT_TRUE(picker->getHeadItem(1)->isItemSelected());
    EXPECT_FALSE(picker->getHeadItem(0)->isItemSelected());

    // Head 4 is in the second row, inside the grid's view.
    tap(picker->getHeadItem(4)->getHead());
    EXPECT_EQ(picker->getSelectedIndex(), 4);
    EXPECT_TRUE(picker->getHeadItem(4)->isItemSelected());
    EXPECT_FALSE(picker->getHeadItem(1)->isItemSelected());
    tap(find(picker, "m_btnOK"));
    EXPECT_EQ(child<ChangeHead>(info), nullptr);

    ASSERT_TRUE(stepUntil([&] { return modifies().size() == 1; }));
    // modifies() returns a temporary vector, so the element is copied out; a reference to it would
    // dangle.
    auto query = modifies()[0];
    expectSigned(query);
    Json::Value change = profileChange(query);
    EXPECT_EQ(PlatJson::text(change, "Gender"), "M");
    EXPECT_EQ(PlatJson::text(change, "Icon"), "4");
    // A head change carries no nickname, just as the nickname test expects no Icon.
    EXPECT_FALSE(change.isMember("NickName"));
    // The request being recorded does not mean its answer has been handled, so the new picture
    // needs a wait of its own.
    ASSERT_TRUE(stepUntil([&] { return picture(info, "m_sptHead") == "head_4.png"; }));
    EXPECT_EQ(GameInfoSave::instance()->getHeadIndex(me()), 4);
}

TEST_F(SelfInfoTest, HeadsFromTheFirstToTheLastChooseTheirSex) {
    launchToLobby();
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    for (int head : {0, 19}) {
        ChangeHead* picker = ChangeHead::create();
        picker->setTarget(info, engine::callfuncNSelector(&SelfInfo::onUpdateHead));
        info->addChild(picker);
        // Selecting by a direct call does not depend on the head lying inside the grid's visible
        // part, as a touch would.
        picker->onHeadSelect(picker->getHeadItem(head));
        tap(find(picker, "m_btnOK"));
    }
    ASSERT_TRUE(stepUntil([&] { return modifies().size() == 2; }));
    // The two requests run at once: they may arrive in either order.
    std::set<std::pair<std::string, std::string>> changes;
    for (const auto& query : modifies()) {
        Json::Value change = profileChange(query);
        changes.emplace(PlatJson::text(change, "Icon"), PlatJson::text(change, "Gender"));
    }
    // Comparing sets ignores the order of arrival. The lowest head, 0, is sent as "M" and the
    // highest tried, 19, as "F".
    EXPECT_EQ(changes, (std::set<std::pair<std::string, std::string>>{{"0", "M"}, {"19", "F"}}));
}

TEST_F(SelfInfoTest, ANewNicknameIsSentAndShownOnceTheServiceTakesIt) {
    launchToLobby();
    GameInfoSave::instance()->setStringForKey("profile_sign_key", kSignKey);
    GameInfoSave::instance()->setNickName(me(), "Ann");
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    ChangeNickName* dialog = openNickNameDialog(info);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getEditBox()->getText(), "Ann");
    EXPECT_EQ(dialog->getEditBox()->getMaxLength(), 20);
    dialog->getEditBox()->setText("Annie");
    tap(find(dialog, "m_btnOK"));
    EXPECT_EQ(child<ChangeNickName>(info), nullptr);
    ASSERT_TRUE(stepUntil([&] { return modifies().size() == 1; }));
    expectSigned(modifies()[0]);
    Json::Value change = profileChange(modifies()[0]);
    EXPECT_EQ(PlatJson::text(change, "NickName"), "Annie");
    EXPECT_FALSE(change.isMember("Icon"));
    // The label changes only after the answer is back, hence a second wait after the one for the
    // request.
    ASSERT_TRUE(stepUntil([&] { return text(info, "m_labNickname") == "Annie"; }));
    EXPECT_TRUE(toasts().empty());
}

TEST_F(SelfInfoTest, TheStoredNicknameAgainSendsNothing) {
    launchToLobby();
    GameInfoSave::instance()->setNickName(me(), "Ann");
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    ChangeNickName* dialog = openNickNameDialog(info);
    ASSERT_NE(dialog, nullptr);
    tap(find(dialog, "m_btnOK"));
    // The dialog closing shows that OK was handled, so the missing request is not just a missed
    // tap.
    EXPECT_EQ(child<ChangeNickName>(info), nullptr);
    // Nothing can be waited for when no request is expected, so half a second is given for a wrong
    // one to arrive.
    stepSeconds(0.5f);
    EXPECT_TRUE(modifies().empty());
}

TEST_F(SelfInfoTest, ARefusedChangeIsShownAsAToast) {
    answerModify("{\"ret\":3,\"msg\":\"That name is taken\"}");
    launchToLobby();
    GameInfoSave::instance()->setNickName(me(), "Ann");
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    // Calls the manager directly, so the refusal comes from the service and not from the dialog's
    // own checks.
    sdk()->getGameManager()->reqModifyUserInfo("Bob", "", "");
    ASSERT_TRUE(stepUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"That name is taken"}));
    EXPECT_EQ(text(info, "m_labNickname"), "Ann");
}

// Each refusal keeps the dialog open with one toast naming the reason.
TEST_F(SelfInfoTest, NicknamesAreCheckedForLengthAndWords) {
    launchToLobby();
    GameInfoSave::instance()->setNickName(me(), "Ann");
    struct Case {
        std::string nick;
        const char* refusal;  // the key of the toast, or null when it passes
    };
    // Lengths 2 and 18 pass while 1 and 19 are refused. Seven 3-byte characters are refused too:
    // they make 21 bytes, though only 7 characters, so bytes are what counts. The word cases are
    // refused although the word sits inside a longer name. Accepted names must differ from each
    // other and from "Ann", since an unchanged name sends nothing and would leave the final count
    // short.
    const Case cases[] = {
        {"a", "NICKNAME_ERROR"},
        {std::string(19, 'b'), "NICKNAME_ERROR"},
        {"\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad",
         "NICKNAME_ERROR"},  // 7 characters of 3 bytes
        {"bigcheater", "NICKNAME_ERROR6"},
        {"the_admin", "NICKNAME_ERROR5"},
        {"officially", "NICKNAME_ERROR5"},
        {"ab", nullptr},
        {std::string(18, 'c'), nullptr},
        {"\xe4\xb8\xad\xe6\x96\x87", nullptr},
    };
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nick);
        // Empties the host's record so that toasts() holds only what this case causes.
        m_host.clearCalls();
        ChangeNickName* dialog = openNickNameDialog(info);
        ASSERT_NE(dialog, nullptr);
        dialog->getEditBox()->setText(c.nick);
        tap(find(dialog, "m_btnOK"));
        if (c.refusal) {
            EXPECT_EQ(toasts(), (std::vector<std::string>{g_pLangUtil->getStr(c.refusal)}));
            ASSERT_EQ(child<ChangeNickName>(info), dialog);
            // A refused dialog is removed by hand; otherwise child() would find it again, ahead of
            // the one opened for the next case.
            dialog->removeFromParentAndCleanup(true);
        } else {
            EXPECT_TRUE(toasts().empty());
            EXPECT_EQ(child<ChangeNickName>(info), nullptr);
            ++sent;
        }
    }
    // Only the three accepted names may produce requests; they are sent in the background, so the
    // total is awaited after the loop.
    ASSERT_TRUE(stepUntil([&] { return modifies().size() == sent; }));
}

TEST_F(SelfInfoTest, BuyingCoinsOffersTheFirstGoodsWithTheReasonOfTheLobby) {
    hostProposesOrders();
    launchToLobby();
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    tap(find(info, "m_btnBuyCoins"));
    // The reason is held by the screen until the payment dialog opens and puts it in front of the
    // goods' text.
    EXPECT_EQ(runningScreen()->getPayReason(), g_pLangUtil->getStr("PAY_REASON_2"));
    std::vector<std::string> offers = actions(HostAction::PayWithDialog);
    ASSERT_EQ(offers.size(), 1u);
    Json::Value offer;
    ASSERT_TRUE(PlatJson::parse(offers[0], &offer));
    EXPECT_EQ(PlatJson::decimalText(offer, "goodsid"), 4);
    EXPECT_EQ(PlatJson::number(offer, "pay_scene_id"), 500001);

    ASSERT_TRUE(stepUntil([&] { return isOpen(kPayDlgTag); }));
    auto* pay = dynamic_cast<PayDlg*>(runningScreen()->getChildByTag(kPayDlgTag));
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->getMessage(),
              "<font color=\"#FFD700\">" + g_pLangUtil->getStr("PAY_REASON_2") + "</font>6000 coins");
    EXPECT_FALSE(pay->getSubsidyFlag());
    tap(find(pay, "m_btnOK"));
    // The order paid is the one the host proposed for goods 4, so the goods chosen at the tap is
    // followed through to payment.
    EXPECT_EQ(actions(HostAction::PayOrders), (std::vector<std::string>{"order-4"}));
}

TEST_F(SelfInfoTest, SwitchingTheAccountLogsInAgainAndCloseRemovesIt) {
    launchToLobby();
    SelfInfo* info = openProfile();
    ASSERT_NE(info, nullptr);
    // Launching has already logged in, so earlier calls are dropped and the login found below must
    // come from the tap.
    m_host.clearCalls();
    tap(find(info, "m_btnChangeID"));
    // Kept in a local copy because the iterators below have to refer to one and the same vector.
    std::vector<InProcessHost::Call> calls = m_host.calls();
    auto login = std::find_if(calls.begin(), calls.end(),
                              [](const InProcessHost::Call& c) { return c.kind == "login"; });
    ASSERT_NE(login, calls.end());
    EXPECT_EQ(login->id, 0);
    stepSeconds(0.5f);
    tap(find(info, "m_btnClose"));
    step();
    EXPECT_FALSE(isOpen(kSelfInfoTag));
}

}  // namespace
