// The chat panel, the bubbles and the expressions.
#include "CShowChat.h"
#include "CShowExpression.h"
#include "ChatCombineLayer.h"
#include "EditBox.h"
#include "Label.h"
#include "Menu.h"
#include "MenuItemSprite.h"
#include "PanelsFixture.h"
#include "ScrollView.h"
#include "Sprite.h"
#include "SpriteFrame.h"
#include "SpriteFrameCache.h"
#include "TableViewCell.h"

namespace panels_testing {
namespace {

// chat() looks the panel up by its tag on each call and gives null once it has closed. Pointers
// taken from the panel, such as its list, must therefore not be used after a message has gone out.
class ChatTest : public PanelsFixture {
protected:
    ChatCombineLayer* chat() const { return childAs<ChatCombineLayer>(GameLayer::kTagChat); }
    ChatCombineLayer* openChat() {
        screen->onClickChat();
        stepSeconds(1.0f);
        return chat();
    }
    // Calls the button's handler directly, so no touch has to hit the button. The panel must be
    // open, since chat() is used unchecked.
    void send(const std::string& typed) {
        chat()->getEditBox()->setText(typed);
        chat()->onClickSend(nullptr, engine::TouchEventType::ENDED);
    }
    static std::string rowText(engine::TableView* list, unsigned row) {
        engine::TableViewCell* cell = list->cellAtIndex(row);
        auto* label = cell ? dynamic_cast<engine::Label*>(
                                 cell->getChildByTag(ChatCombineLayer::kRowLabelTag))
                           : nullptr;
        return label ? label->getString() : "<none>";
    }
};

// Forbidden words are also found inside longer text: "no cheating" and "scammer" are both refused.
// A refusal keeps the panel open, so the player can change the text.
TEST_F(ChatTest, TypedTextsAreCheckedBeforeTheyGo) {
    struct Case {
        const char* typed;
        const char* notice;  // "" for none
        bool sent;
    };
    const Case cases[] = {
        {"", "STR_CHAT_TIP", false},
        {"no cheating", "STR_CHAT_SENSITIVE", false},
        {"scammer", "STR_CHAT_SENSITIVE", false},
        {"hello", "", true},
    };
    for (const Case& c : cases) {
        // Only the chats are cleared by hand. The notices are compared as a whole list in each
        // round, so notices() has to give just those since the last call.
        server.chats.clear();
        // After a refused text the old panel is still open, so this also covers a click on the
        // chat button with the panel already there.
        ASSERT_NE(openChat(), nullptr) << c.typed;
        send(c.typed);
        std::vector<std::string> expected;
        if (*c.notice) expected.push_back(text(c.notice));
        EXPECT_EQ(notices(), expected) << c.typed;
        EXPECT_EQ(server.chats, c.sent ? std::vector<std::string>{c.typed}
                                       : std::vector<std::string>{})
            << c.typed;
        EXPECT_EQ(chat() == nullptr, c.sent) << "the panel closes only once sent: " << c.typed;
        step();
    }
}

// The word is recognised in the middle of other text. The answer is a single notice with one line
// for each seat, each ended by a line break, and the panel stays open.
TEST_F(ChatTest, TheSecretWordListsBothSeatsInsteadOfSending) {
    openChat();
    send("xxVEL-KORAxx");
    EXPECT_TRUE(server.chats.empty());
    EXPECT_EQ(notices(), std::vector<std::string>{"Ann:42\nBob:77\n"});
    EXPECT_NE(chat(), nullptr);
}

TEST_F(ChatTest, TypingStopsAtTwentyCharacters) {
    openChat();
    // The limit applies to text set by code as well: of the 26 letters, a to t remain.
    chat()->getEditBox()->setText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(chat()->getEditBox()->getText(), "abcdefghijklmnopqrst");
    EXPECT_EQ(chat()->getEditBox()->getMaxLength(), 20);
}

// A phrase goes out straight from its row and never passes through the edit box, so the limit of
// 20 does not cut it.
TEST_F(ChatTest, APhraseRowSendsThePhraseWhole) {
    openChat();
    engine::TableView* list = chat()->getListView();
    EXPECT_EQ(chat()->getMode(), ChatCombineLayer::kModeWords);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(chat()->getFaceView()->isVisible());
    ASSERT_EQ(list->getRowCount(), 8u);
    EXPECT_EQ(rowText(list, 0), text("STR_CHAT_SHORT_1"));
    EXPECT_EQ(rowText(list, 7), text("STR_CHAT_SHORT_8"));
    // Guards the point of the test: a shorter phrase would arrive whole even if the limit did
    // apply.
    ASSERT_GT(text("STR_CHAT_SHORT_1").size(), 20u) << "a phrase longer than the typing limit";
    chat()->tableCellTouched(list, list->cellAtIndex(0));
    EXPECT_EQ(server.chats, std::vector<std::string>{text("STR_CHAT_SHORT_1")});
    EXPECT_EQ(chat(), nullptr);
}

TEST_F(ChatTest, FacesGoWithoutAWordCheck) {
    openChat();
    chat()->onClickFace(nullptr, engine::TouchEventType::ENDED);
    EXPECT_EQ(chat()->getMode(), ChatCombineLayer::kModeFaces);
    EXPECT_FALSE(chat()->getListView()->isVisible());
    EXPECT_TRUE(chat()->getFaceView()->isVisible());
    const auto& menus = chat()->getFaceMenus();
    ASSERT_EQ(menus.size(), 12u);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(menus[2]->getChildren().at(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), 5);
    // Guards the premise: typed by hand, this text would be refused, so its arrival below shows
    // that faces skip the check.
    ASSERT_EQ(text("STR_CHAT_FACE"), "#cheat#") << "the face key holds a forbidden word";
    chat()->onSendFace(item);
    // The message is the face key followed by the item's tag in two digits, so tag 5 becomes "05".
    EXPECT_EQ(server.chats, std::vector<std::string>{"#cheat#05"});
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(chat(), nullptr);

    EXPECT_EQ(ChatCombineLayer::index2string(9), "09");
    EXPECT_EQ(ChatCombineLayer::index2string(11), "11");
    EXPECT_EQ(ChatCombineLayer::index2string(23), "23");
}

TEST_F(ChatTest, TheHistoryIsTheCopyTakenWhenBuiltNewestFirst) {
    logic->m_chatHistory = {"Bob:one", "Ann-saved:two", "Bob:three"};
    openChat();
    // Added after the panel was built, so it must not show up: three rows are expected, not four.
    logic->m_chatHistory.push_back("Bob:late");
    chat()->onClickHistrory(nullptr, engine::TouchEventType::ENDED);
    engine::TableView* list = chat()->getListView();
    EXPECT_EQ(chat()->getMode(), ChatCombineLayer::kModeHistory);
    ASSERT_EQ(list->getRowCount(), 3u);
    EXPECT_EQ(rowText(list, 0), "Bob:three");
    EXPECT_EQ(rowText(list, 2), "Bob:one");
    // Phrases and history share this handler, and the mode decides whether a touched row is sent.
    chat()->tableCellTouched(list, list->cellAtIndex(0));
    EXPECT_TRUE(server.chats.empty()) << "a history row is not sent";
    EXPECT_NE(chat(), nullptr);

    // Going back to the phrases refills the same list view, from 3 rows to 8, so the pointer taken
    // earlier still holds.
    chat()->onClickWord(nullptr, engine::TouchEventType::ENDED);
    EXPECT_EQ(list->getRowCount(), 8u);
    EXPECT_EQ(rowText(list, 0), text("STR_CHAT_SHORT_1"));
}

TEST_F(ChatTest, ATouchOutsideThePanelClosesIt) {
    screen->setGameState(2, false);  // in play the waiting panel takes no touches
    openChat();
    // This point hits none of the panel's controls, so only the background can keep the panel
    // open.
    tap(engine::Point(100, 330));
    EXPECT_NE(chat(), nullptr) << "inside the background, off the list and the edit box";
    tap(engine::Point(5, 5));
    EXPECT_EQ(chat(), nullptr);
}

TEST_F(ChatTest, BubblesFadeOverTheSendersSeat) {
    CShowChat* bubbles = screen->getShowChat();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->getParent(), screen);
    EXPECT_EQ(bubbles->getZOrder(), 140);
    engine::Sprite* own = bubbles->getBubble(0);
    engine::Sprite* other = bubbles->getBubble(1);
    EXPECT_FALSE(own->isVisible());
    screen->StartShowChat(1, "hi there");
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(other->isFlipX() && other->isFlipY());
    EXPECT_FLOAT_EQ(other->getPosition().y, 860);
    auto* label = dynamic_cast<engine::Label*>(other->getChildByTag(CShowChat::kLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "hi there");
    // The checks fall at 1.0 s, fully shown; at 2.5 s, during the fade out; and at 2.7 s, past the
    // end at 2.6 s.
    stepSeconds(1.0f);
    EXPECT_EQ(other->getOpacity(), 255);
    stepSeconds(1.5f);
    EXPECT_TRUE(other->isVisible());
    stepSeconds(0.2f);
    EXPECT_FALSE(other->isVisible()) << "0.3 s in, 2.0 s shown, 0.3 s out";

    // A second bubble does not stop the first one's sequence.
    screen->StartShowChat(0, "first");
    stepSeconds(1.5f);
    screen->StartShowChat(0, "second");
    // This is 2.7 s after the first text but only 1.2 s after the second, whose own sequence would
    // have kept the bubble up until 4.1 s.
    stepSeconds(1.2f);
    EXPECT_FALSE(own->isVisible()) << "the first sequence hides the sprite at 2.6 s";
    // Seats other than 0 and 1 have no bubble; the check is that these calls return without harm.
    screen->StartShowChat(5, "nobody");
    screen->StartShowChat(-1, "nobody");
}

TEST_F(ChatTest, ExpressionsPlayTheirFramesThenFade) {
    // Pictures 24 and 25 are registered as well, so when those ids are ignored below it is because
    // of the id and not for want of a picture.
    for (int n = 1; n <= 26; ++n)
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("Game/chat/chat.png", engine::Rect(0, 0, 60, 60), false,
                                        engine::Point::ZERO, engine::Size(60, 60)),
            "chat" + std::to_string(n) + ".png");
    CShowExpression* faces = screen->getShowExpression();
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(faces->getZOrder(), 141);
    struct Case {
        int id;
        float playing;  // seconds of frames before the 0.3 s fade; 0 for ignored
    };
    const Case cases[] = {{1, 1.8f}, {23, 3.2f}, {5, 1.2f}, {2, 0}, {24, 0}, {25, 0}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        // Every case uses the same sprite, so each must end hidden for the next ignored id to be
        // checked properly.
        engine::Sprite* face = faces->getFace(1);
        screen->ShowExp(1, c.id);
        step();
        if (c.playing == 0) {
            EXPECT_FALSE(face->isVisible()) << c.id;
            continue;
        }
        ASSERT_TRUE(face->isVisible()) << c.id;
        EXPECT_EQ(face->getDisplayFrame(), engine::SpriteFrameCache::getInstance().spriteFrameByName(
                                               "chat" + std::to_string(c.id) + ".png"))
            << c.id;
        // For id 5 the checks come at about 1.13 s, before the fade; at 1.43 s, within it; and at
        // 1.53 s, after its end at 1.5 s. The 0.07 s leaves room for the frame already stepped
        // above.
        stepSeconds(c.playing - 0.07f);
        EXPECT_EQ(face->getOpacity(), 255) << c.id;
        stepSeconds(0.3f);
        EXPECT_TRUE(face->isVisible()) << c.id;
        stepSeconds(0.1f);
        EXPECT_FALSE(face->isVisible()) << c.id;
    }
    int frames = 0, loops = 0;
    float delay = 0;
    // Playing time is frames times delay times loops: 4 x 0.4 x 2 gives the 3.2 s listed for id 23
    // above. The three values come back through reference parameters.
    CShowExpression::faceTiming(23, frames, delay, loops);
    EXPECT_EQ(frames, 4);
    EXPECT_FLOAT_EQ(delay, 0.4f);
    EXPECT_EQ(loops, 2);
    CShowExpression::faceTiming(4, frames, delay, loops);
    EXPECT_EQ(frames, 2);
    EXPECT_FLOAT_EQ(delay, 0.3f);
    EXPECT_EQ(loops, 3);
}

}  // namespace
}  // namespace panels_testing
