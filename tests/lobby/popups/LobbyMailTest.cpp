/*
 * Drives the mail popup against a scripted server whose mailbox is held by the fixture, so a
 * deletion sent by the popup changes what the next list answer holds. The tests that show mails
 * fill the mailbox, launch to the lobby, wait until the lobby has counted the mails and only then
 * open the popup. Game events are forwarded to the popup for as long as it is open. The date check
 * at the end needs neither server nor popup.
 */
#include "LobbyMail.h"

#include <climits>
#include <ctime>
#include <mutex>

#include "LobbyMailItem.h"
#include "Mail.pb.h"
#include "Normal.pb.h"
#include "PopupFixture.h"
#include "TableViewCell.h"
#include "TestFrame.h"

namespace {

using testing_support::TestFrame;

// Command ids under which the server answers; the tests also count and pick out requests by them.
constexpr int kMailContent = 131;
constexpr int kDelMail = 132;
constexpr int kMailTag = 205;

// time counts seconds since the epoch, as monthDay reads it as a time_t.
struct MailRow {
    int id;
    int time;
    std::string content;
};

std::string mailListBody(const std::vector<MailRow>& rows) {
    mail::Rsp_MailsListMsg m;
    for (const MailRow& row : rows) {
        auto* mail = m.add_mail();
        mail->set_content(row.content);
        mail->set_typeid_(1);
        mail->set_hadread(false);
        mail->set_mailid(row.id);
        mail->set_time(row.time);
    }
    // Derived from the rows, so the flag cannot contradict them: it is set exactly when no mail
    // was added.
    m.set_empty(rows.empty());
    return m.SerializeAsString();
}

// Gives the day in the machine's own time zone, so the expected texts do not depend on where the
// test runs. In UTC, 1767000000 gives 12-29 and 1767300000 gives 01-01. Five characters and the
// terminator fit the eight bytes.
std::string monthDay(int time) {
    time_t t = time;
    std::tm local{};
    localtime_r(&t, &local);
    char text[8];
    std::strftime(text, sizeof text, "%m-%d", &local);
    return text;
}

// The server keeps a mailbox: the list answers what is left, a deletion
// takes the mail out and answers success.
class LobbyMailTest : public popup_testing::PopupFixture {
protected:
    // Called before launchToLobby, so the list the lobby asks for on its way in finds its answer.
    // The handlers read m_box when a request comes, not when they are installed, which is how a
    // deletion shows in the next list.
    void serveMailbox(std::vector<MailRow> rows) {
        {
            std::lock_guard<std::mutex> lock(m_boxMutex);
            m_box = std::move(rows);
        }
        m_server.answer(kMailContent, [this](const TestFrame&) {
            std::lock_guard<std::mutex> lock(m_boxMutex);
            return std::vector<std::string>{TestFrame::answer(kMailContent, mailListBody(m_box))};
        });
        m_server.answer(kDelMail, [this](const TestFrame& request) {
            mail::Req_DelMail del;
            del.ParseFromString(request.body);
            // The list answer takes the same lock, so a list shows the mailbox before or after the
            // whole deletion, never halfway through it.
            std::lock_guard<std::mutex> lock(m_boxMutex);
            // An id that matches no row changes nothing, and success is still answered.
            for (int id : del.mailids())
                m_box.erase(std::remove_if(m_box.begin(), m_box.end(),
                                           [id](const MailRow& r) { return r.id == id; }),
                            m_box.end());
            tutorial::Ans_NormalReturn ok;
            ok.set_retcode(0);
            ok.set_retmsg("ok");
            return std::vector<std::string>{TestFrame::answer(kDelMail, ok.SerializeAsString())};
        });
    }

    LobbyMail* openMail() {
        LobbyMail* mail = open(LobbyMail::create(), kMailTag);
        // The captured pointer is used only while a popup with this tag is open; events that come
        // after closing are dropped instead of reaching a popup that may be gone.
        forwardEvents([mail, this](int arg, int id, void* data) {
            if (isOpen(kMailTag)) mail->onGameEvent(arg, id, data);
        });
        return mail;
    }

    // Null when the table has no cell at this index or the cell's child 110 is not a mail item.
    static LobbyMailItem* row(LobbyMail* mail, unsigned idx) {
        engine::TableViewCell* cell = mail->getTableView()->cellAtIndex(idx);
        return cell ? dynamic_cast<LobbyMailItem*>(cell->getChildByTag(110)) : nullptr;
    }

    std::mutex m_boxMutex;
    std::vector<MailRow> m_box;
};

TEST_F(LobbyMailTest, ListsTheMailsWithTheirDayAndText) {
    // The times lie 300000 seconds apart, more than three days, so the two rows expect different
    // days in every time zone and swapped rows would show.
    const int t1 = 1767000000, t2 = 1767300000;
    serveMailbox({{7, t1, "Welcome"}, {9, t2, "Your reward"}});
    launchToLobby();
    ASSERT_TRUE(stepUntil([] { return g_lobby.getMailCount() == 2; }));

    LobbyMail* mail = openMail();
    ASSERT_NE(mail, nullptr);
    EXPECT_FALSE(shown(mail, "m_labTips"));
    ASSERT_EQ(mail->getTableView()->getRowCount(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        LobbyMailItem* item = row(mail, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getMailId(), i == 0 ? 7 : 9);
        EXPECT_EQ(text(item, "m_labTime"), monthDay(i == 0 ? t1 : t2));
        EXPECT_EQ(text(item, "m_labDes"), i == 0 ? "Welcome" : "Your reward");
    }
    // The first row sits at the top of the list.
    EXPECT_GT(row(mail, 0)->getParent()->getPosition().y, row(mail, 1)->getParent()->getPosition().y);
}

TEST_F(LobbyMailTest, DeletingAMailReloadsTheRowsFromTheNewList) {
    serveMailbox({{7, 1767000000, "Welcome"}, {9, 1767300000, "Your reward"}});
    launchToLobby();
    ASSERT_TRUE(stepUntil([] { return g_lobby.getMailCount() == 2; }));
    LobbyMail* mail = openMail();
    ASSERT_NE(mail, nullptr);
    // Taken before the tap, so a higher count afterwards means that another list was asked for
    // once the deletion had begun.
    size_t listsBefore = m_server.count(kMailContent);

    // Row 0 holds mail 7, the one id the request must carry.
    tap(find(row(mail, 0), "m_btnDel"));
    ASSERT_TRUE(stepUntil([&] { return m_server.count(kDelMail) == 1; }));
    mail::Req_DelMail sent;
    for (const TestFrame& f : m_server.received())
        if (f.cmdId == kDelMail) {
            ASSERT_TRUE(sent.ParseFromString(f.body));
        }
    ASSERT_EQ(sent.mailids_size(), 1);
    EXPECT_EQ(sent.mailids(0), 7);
    // The row stays until the new list arrives; then only the other is left.
    ASSERT_TRUE(stepUntil([&] { return mail->getTableView()->getRowCount() == 1; }));
    EXPECT_GT(m_server.count(kMailContent), listsBefore);
    EXPECT_EQ(row(mail, 0)->getMailId(), 9);
    EXPECT_EQ(text(row(mail, 0), "m_labDes"), "Your reward");
    EXPECT_TRUE(isOpen(kMailTag));
}

TEST_F(LobbyMailTest, AnEmptyListShowsTheTipAndNoRows) {
    serveMailbox({});
    launchToLobby();
    // The empty list itself, not a guess at when it has come.
    ASSERT_TRUE(stepUntil([&] { return seen.count(202) >= 1; }));
    LobbyMail* mail = openMail();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(shown(mail, "m_labTips"));
    EXPECT_EQ(mail->getTableView()->getRowCount(), 0u);
}

// Both ways of closing clear the show-mail-count flag, so the lobby's badge
// stays hidden until a list of another length arrives.
TEST_F(LobbyMailTest, ClosingClearsTheShowMailCountFlag) {
    serveMailbox({{7, 1767000000, "Welcome"}});
    launchToLobby();
    ASSERT_TRUE(stepUntil([] { return g_lobby.getMailCount() == 1; }));
    struct Way {
        const char* name;
        std::function<void(LobbyMail*)> close;
    };
    const std::vector<Way> ways = {
        {"close button", [](LobbyMail* m) { tap(find(m, "m_btnClose")); }},
        {"touch outside the box", [](LobbyMail*) { engine::InputSimulator::touchAt({5, 5}); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Set anew for each way, because the way before has cleared it; otherwise the second check
        // would pass without its closing doing anything.
        g_lobby.setShowMailCount(true);
        LobbyMail* mail = openMail();
        ASSERT_NE(mail, nullptr);
        way.close(mail);
        step();
        EXPECT_FALSE(isOpen(kMailTag));
        EXPECT_FALSE(g_lobby.getShowMailCount());
    }
}

TEST_F(LobbyMailTest, ATouchInsideTheBoxKeepsThePopupOpen) {
    serveMailbox({});
    launchToLobby();
    // No wait for the list here: the check is only about where the touch lands.
    LobbyMail* mail = openMail();
    ASSERT_NE(mail, nullptr);
    engine::InputSimulator::touchAt({288, 100 + 5});
    step();
    EXPECT_TRUE(isOpen(kMailTag));
}

// Takes the epoch, the second before it and both ends of int. In UTC, 0 gives 01-01 and -1 gives
// 12-31, so a negative time has to run back into the year before.
TEST(LobbyMailDate, MonthAndDayOfEveryTime) {
    for (int time : {0, 1767000000, INT_MAX, INT_MIN, -1}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(LobbyMailItem::getDate(time), monthDay(time));
    }
}

}  // namespace
