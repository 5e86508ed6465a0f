// What the players at a table say to each other, as the client reads it: a
// chat line in either of its forms and an interactive expression reach both
// players at the table (the sender sees its own line come back), and what a
// client may not send is refused without reaching anyone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientReader.h"
#include "Normal.pb.h"
#include "Table.pb.h"
#include "TwoPlayerFixture.h"

namespace {

using testing_support::LocalClient;
using testing_support::TestFrame;

tutorial::Req_Pro_Chat plainLine(const std::string& text) {
    tutorial::Req_Pro_Chat line;
    line.set_roomid(1);
    line.set_tableid(1);
    line.set_msg(text);
    return line;
}

tutorial::Req_Pro_Chat addressedLine(const std::string& text, const std::vector<int>& toPublic,
                                     const std::vector<int>& toPrivate = {}) {
    tutorial::Req_Pro_Chat line = plainLine("");
    line.set_dmsg(text);
    for (int id : toPublic) line.add_pubtouserid(id);
    for (int id : toPrivate) line.add_pritouserid(id);
    return line;
}

// "<from> <nick>: <text> [to ...]"
std::string said(const GsChatMsg& chat) {
    std::string out = std::to_string(chat.FromUserID) + " " + chat.FromNickName + ": " + chat.text;
    for (int id : chat.PubToUserID) out += " to " + std::to_string(id);
    return out;
}

class TableTalkTest : public testing_support::TwoPlayerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        redReads = std::make_unique<ClientReader>(red.get());
        blueReads = std::make_unique<ClientReader>(blue.get());
    }

    // Both players' readers have seen this many chat lines.
    void expectBothHeard(size_t lines) {
        for (ClientReader* reader : {redReads.get(), blueReads.get()})
            ASSERT_TRUE(reader->readUntil([&] { return reader->chats.size() >= lines; }));
    }

    // The request is answered with an error frame of the code.
    void expectRefused(LocalClient& client, uint32_t cmdId, int code, const char* why) {
        TestFrame frame;
        ASSERT_TRUE(client.receive(cmdId, &frame)) << why;
        EXPECT_EQ(frame.kind, TestFrame::kKindError) << why;
        tutorial::ErrorMes error;
        ASSERT_TRUE(error.ParseFromString(frame.body)) << why;
        EXPECT_EQ(error.errorcode(), code) << why << ": " << error.errormsg();
    }

    std::unique_ptr<ClientReader> redReads;
    std::unique_ptr<ClientReader> blueReads;
};

TEST_F(TableTalkTest, ChatLinesAndExpressionsReachBothPlayersAtTheTable) {
    seatBoth();
    // One at a time: lines from two connections may come in either order.
    red->send(202, plainLine("hello"));
    expectBothHeard(1);
    blue->send(202, addressedLine("hi there", {10001}));
    expectBothHeard(2);
    red->send(202, plainLine("#face#05"));
    expectBothHeard(3);
    for (ClientReader* reader : {redReads.get(), blueReads.get()}) {
        std::vector<std::string> lines;
        for (const GsChatMsg& chat : reader->chats) lines.push_back(said(chat));
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"10001 Player: hello", "10002 Rival: hi there to 10001",
                                            "10001 Player: #face#05"}));
    }

    tutorial::Req_Pro_Gift gift;
    gift.set_roomid(1);
    gift.set_tableid(1);
    gift.set_id(3);
    gift.add_pubtouserid(10002);
    red->send(162, gift);
    for (ClientReader* reader : {redReads.get(), blueReads.get()}) {
        ASSERT_TRUE(reader->readUntil([&] { return !reader->expressions.empty(); }));
        const GsInteractiveExpr& e = reader->expressions[0];
        EXPECT_EQ(e.FromUserID, 10001);
        EXPECT_EQ(e.Id, 3);
        EXPECT_EQ(e.FromNickName, "Player");
        EXPECT_EQ(e.PubToUserID, std::vector<int>{10002});
    }
}

TEST_F(TableTalkTest, WhatMayNotBeSaidIsRefusedAndReachesNobody) {
    ASSERT_EQ(blue->login(10002, "host-login-key-2"), 0);
    blue->send(202, plainLine("anyone?"));
    expectRefused(*blue, 202, 7, "a line from nobody's table");
    seatBoth();

    struct Case {
        const char* why;
        tutorial::Req_Pro_Chat line;
        int code;
    };
    const Case refused[] = {
        {"no text", plainLine(""), 10},
        {"no text in either form", addressedLine("", {10002}), 10},
        {"257 bytes", plainLine(std::string(257, 'x')), 10},
        {"broken UTF-8", plainLine("ab\xE4\xB8"), 10},
        {"an encoded surrogate", addressedLine("ab\xED\xA0\x80", {10002}), 10},
        {"a control character", plainLine("line\nbreak"), 10},
        {"nine recipients", addressedLine("psst", {10002, 1, 2, 3, 4}, {5, 6, 7, 8}), 2},
    };
    for (const Case& c : refused) {
        red->send(202, c.line);
        expectRefused(*red, 202, c.code, c.why);
    }
    tutorial::Req_Pro_Gift gift;
    gift.set_roomid(1);
    gift.set_tableid(1);
    gift.set_id(1);
    for (int id = 0; id < 9; ++id) gift.add_pubtouserid(10002);
    red->send(162, gift);
    expectRefused(*red, 162, 2, "an expression to nine");

    // The first line blue hears is the one allowed after them.
    red->send(202, plainLine(std::string(256, 'x')));
    ASSERT_TRUE(blueReads->readUntil([&] { return !blueReads->chats.empty(); }));
    EXPECT_EQ(blueReads->chats[0].text, std::string(256, 'x'));
    EXPECT_TRUE(blueReads->expressions.empty());
}

}  // namespace
