// Peace offers and surrenders: the screen's limits, the dialog's answers and
// the refusals the server sends back.
#include "PanelsFixture.h"
#include "PeaceAndLoss.h"

namespace panels_testing {
namespace {

// Presses call the screen's click handlers directly with ENDED, while the answers inside the
// dialog go through real taps. dialog() looks the child up by tag on each call, so null means the
// screen holds no such dialog at that moment.
class PeaceAndLossTest : public PanelsFixture {
protected:
    PeaceAndLoss* dialog() const { return childAs<PeaceAndLoss>(GameLayer::kTagPeaceAndLoss); }
    enum Button { kPeace, kLoss };
    void press(Button button) {
        if (button == kPeace) {
            screen->onClickPeace(nullptr, engine::TouchEventType::ENDED);
        } else {
            screen->onClickLoss(nullptr, engine::TouchEventType::ENDED);
        }
        stepSeconds(1.0f);  // the opening bounce
    }
};

TEST_F(PeaceAndLossTest, BothNeedMoreThanNineteenSteps) {
    struct Case {
        int steps;
        Button button;
        const char* notice;  // "" opens the dialog
        int type;
    };
    const Case cases[] = {
        {0, kPeace, "STR_CAN_NOT_PEACE_1", 0},
        {19, kPeace, "STR_CAN_NOT_PEACE_1", 0},
        {20, kPeace, "", 0},
        {19, kLoss, "STR_CAN_NOT_LOSS", 1},
        {20, kLoss, "", 1},
    };
    // The cases share one screen and run in order. The dialog opened at 20 steps is still up when
    // surrender is pressed at 19, so that case passes only if the refusal also takes the old
    // dialog away. The one-entry lists likewise hold only if notices() no longer returns those of
    // earlier cases.
    for (const Case& c : cases) {
        screen->setSteps(c.steps);
        press(c.button);
        if (*c.notice) {
            EXPECT_EQ(notices(), std::vector<std::string>{text(c.notice)}) << c.steps;
            EXPECT_EQ(dialog(), nullptr) << c.steps;
        } else {
            EXPECT_TRUE(notices().empty());
            ASSERT_NE(dialog(), nullptr) << c.steps;
            EXPECT_EQ(dialog()->getType(), c.type);
            EXPECT_EQ(visible(dialog(), "m_labMyReqPeace"), c.type == 0);
            EXPECT_EQ(visible(dialog(), "m_labLoss"), c.type == 1);
            EXPECT_FALSE(visible(dialog(), "m_labOtherReqPeace"));
        }
    }
    EXPECT_TRUE(server.games.empty());
}

TEST_F(PeaceAndLossTest, ThreeOffersAGameAndTheFourthIsRefused) {
    screen->setSteps(20);
    // Each round confirms one offer and reads the count back: 1, 2, then 3. The step count stays
    // at 20, so the fourth press fails on the offer limit and gets a notice of its own.
    for (int offer = 1; offer <= 3; ++offer) {
        press(kPeace);
        ASSERT_NE(dialog(), nullptr) << offer;
        ASSERT_TRUE(tapWidget("m_btnPeaceCertain")) << offer;
        EXPECT_EQ(dialog(), nullptr) << "the dialog closes once sent";
        auto sent = lastSent<JunQi::FinishGame>();
        EXPECT_EQ(server.games.back().gamecmdid(), 3003);
        EXPECT_EQ(sent.seatid(), 0);
        EXPECT_EQ(sent.type(), 0);
        EXPECT_EQ(screen->getPeaceOffers(), offer);
    }
    press(kPeace);
    EXPECT_EQ(notices(), std::vector<std::string>{text("STR_CAN_NOT_PEACE_2")});
    EXPECT_EQ(dialog(), nullptr);

    // A rejoined game restores the count.
    screen->setPeaceTime(2, 1);
    press(kPeace);
    EXPECT_NE(dialog(), nullptr);
    // The count read back is not simply the first argument: (1, 0) gives 3, the full allowance
    // that the loop above used up.
    screen->setPeaceTime(1, 0);
    EXPECT_EQ(screen->getPeaceOffers(), 3);
}

TEST_F(PeaceAndLossTest, SurrenderIsSentOnlyWhenConfirmed) {
    screen->setSteps(30);
    press(kLoss);
    ASSERT_TRUE(tapWidget("m_btnLossCancel"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(server.games.empty());

    press(kLoss);
    press(kLoss);  // a second press replaces the open dialog
    // dialog() would find one child by tag and hide a duplicate, so the children are counted by
    // type.
    size_t dialogs = 0;
    for (engine::Node* node : screen->getChildren())
        dialogs += dynamic_cast<PeaceAndLoss*>(node) ? 1 : 0;
    EXPECT_EQ(dialogs, 1u);
    ASSERT_TRUE(tapWidget("m_btnLossCertain"));
    // The whole list is compared, so the cancelled dialog and the replaced one must have sent
    // nothing. A surrender goes out under the same command as a peace offer, told apart by type 1
    // instead of 0.
    ASSERT_EQ(sentCommands(), std::vector<int>{3003});
    EXPECT_EQ(lastSent<JunQi::FinishGame>().type(), 1);
    EXPECT_EQ(screen->getPeaceOffers(), 0) << "a surrender is no peace offer";
}

TEST_F(PeaceAndLossTest, TheOpponentsOfferIsRefusedByItselfAfterFiveSeconds) {
    screen->confirmPeace();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getType(), 2);
    EXPECT_TRUE(visible(dialog(), "m_labOtherReqPeace"));
    EXPECT_FALSE(visible(dialog(), "m_labMyReqPeace"));
    EXPECT_EQ(shown(dialog(), "m_AtlTime"), "5");
    stepSeconds(4.0f);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(shown(dialog(), "m_AtlTime"), "1");
    EXPECT_TRUE(server.games.empty());
    // 4.0 + 1.1 seconds is just past the five of the countdown. The refusal goes out as isfinish
    // 1, where agreeing sends 0.
    stepSeconds(1.1f);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_EQ(sentCommands(), std::vector<int>{3004});
    EXPECT_EQ(lastSent<JunQi::ConfirmFinish>().isfinish(), 1);
    EXPECT_EQ(lastSent<JunQi::ConfirmFinish>().seatid(), 0);
    stepSeconds(6.0f);
    EXPECT_EQ(server.games.size(), 1u) << "one answer only";
}

TEST_F(PeaceAndLossTest, TheOpponentsOfferAnsweredByHand) {
    struct Case {
        const char* button;  // "" touches outside the background
        std::vector<int> sent;
        int isFinish;
    };
    const Case cases[] = {
        {"m_btnAgree", {3004}, 0},
        {"m_btnRefuse", {3004}, 1},
        {"", {}, -1},
    };
    for (const Case& c : cases) {
        server.games.clear();
        screen->confirmPeace();
        stepSeconds(1.0f);
        if (*c.button) {
            ASSERT_TRUE(tapWidget(c.button)) << c.button;
        } else {
            tap(engine::Point(5, 5));
        }
        EXPECT_EQ(dialog(), nullptr) << c.button;
        EXPECT_EQ(sentCommands(), c.sent) << c.button;
        if (c.isFinish >= 0) {
            EXPECT_EQ(lastSent<JunQi::ConfirmFinish>().isfinish(), c.isFinish);
        }
        // 1 + 6 seconds is past the five-second limit, so a countdown that outlived its dialog
        // would show up here as an extra 3004.
        stepSeconds(6.0f);
        EXPECT_EQ(sentCommands(), c.sent) << "no late answer after " << c.button;
    }
}

TEST_F(PeaceAndLossTest, RefusalsFromTheServer) {
    struct Case {
        int loss;
        int type;
        const char* notice;  // "" for none
    };
    // The first number picks the kind: type 1 gives the surrender notice with loss 1 and the step
    // notice with loss 0. For peace, types 1 to 3 have a notice, while 4, 0 and -1 must stay
    // silent.
    const Case cases[] = {
        {1, 1, "STR_CAN_NOT_LOSS"},    {0, 1, "STR_CAN_NOT_PEACE_1"},
        {0, 2, "STR_CAN_NOT_PEACE_2"}, {0, 3, "STR_CAN_NOT_PEACE_3"},
        {0, 4, ""},                    {0, 0, ""},
        {0, -1, ""},
    };
    for (const Case& c : cases) {
        screen->canNotPeaceOrLoss(c.loss, c.type);
        std::vector<std::string> expected;
        if (*c.notice) expected.push_back(text(c.notice));
        EXPECT_EQ(notices(), expected) << c.loss << " " << c.type;
    }
}

}  // namespace
}  // namespace panels_testing
