// The common dialog's three buttons and the touch outside it.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "CommonDlg.h"
#include "InputSimulator.h"
#include "Label.h"

namespace {

using engine::InputSimulator;

// Counts the dialog's callbacks.
class Answers : public engine::Ref {
public:
    // The callback only counts the call and remembers the node it was handed, so a test can check
    // both how often a press is reported and for which dialog.
    void onOk(engine::Node* dialog) {
        ++ok;
        seen = dialog;
    }
    void onCancel(engine::Node* dialog) {
        ++cancel;
        seen = dialog;
    }
    int ok = 0;
    int cancel = 0;
    engine::Node* seen = nullptr;
};

class CommonDlgTest : public app_testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        launchToLobby();
    }
    // Puts a new dialog on the running screen at order 260 and runs one frame before handing it
    // back. With withTarget false no callbacks are registered, so a button can do no more than
    // close the dialog.
    CommonDlg* open(bool withTarget) {
        CommonDlg* dialog = CommonDlg::create();
        dialog->setMessage("Leave?");
        if (withTarget)
            dialog->setTarget(&m_answers, engine::callfuncNSelector(&Answers::onOk),
                              engine::callfuncNSelector(&Answers::onCancel));
        runningScreen()->addChild(dialog, 260);
        step();
        return dialog;
    }
    // The dialog is added without a tag, so it is looked for by type among the screen's direct
    // children.
    bool dialogShown() const {
        for (engine::Node* child : runningScreen()->getChildren())
            if (dynamic_cast<CommonDlg*>(child)) return true;
        return false;
    }
    Answers m_answers;
};

TEST_F(CommonDlgTest, EachButtonCallsItsCallbackThenCloses) {
    // The close button is expected to report through onCancel, just as the cancel button does.
    const struct {
        const char* button;
        int ok;
        int cancel;
    } cases[] = {{"m_btnOK", 1, 0}, {"m_btnCancel", 0, 1}, {"m_btnClose", 0, 1}};
    for (const auto& c : cases) {
        // Cleared on each pass because the expected counts are for one press, not a running total.
        m_answers.ok = m_answers.cancel = 0;
        m_answers.seen = nullptr;
        CommonDlg* dialog = open(true);
        ASSERT_TRUE(InputSimulator::touchWidget(c.button)) << c.button;
        // The callback has to run within the touch itself, while the dialog's removal is checked
        // only after a frame.
        EXPECT_EQ(m_answers.ok, c.ok) << c.button;
        EXPECT_EQ(m_answers.cancel, c.cancel) << c.button;
        EXPECT_EQ(m_answers.seen, dialog) << c.button;
        step();
        EXPECT_FALSE(dialogShown()) << c.button;
    }
}

TEST_F(CommonDlgTest, ATouchOutsideClosesWithoutACallback) {
    open(true);
    InputSimulator::touchAt(engine::Point(10, 10));
    step();
    EXPECT_FALSE(dialogShown());
    // Neither counter goes below zero, so a sum of zero means neither callback ran.
    EXPECT_EQ(m_answers.ok + m_answers.cancel, 0);
}

TEST_F(CommonDlgTest, WithoutATargetEveryButtonClosesSilently) {
    for (const char* button : {"m_btnOK", "m_btnCancel", "m_btnClose"}) {
        open(false);
        ASSERT_TRUE(InputSimulator::touchWidget(button)) << button;
        step();
        EXPECT_FALSE(dialogShown()) << button;
    }
}

TEST_F(CommonDlgTest, TheMessageAndTheTouchPriority) {
    CommonDlg* dialog = open(true);
    // The priority is the negative of the order 260 that open() adds the dialog with.
    EXPECT_EQ(dialog->getTouchPriority(), -260);
    EXPECT_TRUE(dialog->isSwallowsTouches());
    const engine::Label* label = nullptr;
    for (engine::Node* child : dialog->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(child)) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Leave?");
    EXPECT_FLOAT_EQ(label->getPosition().x, 288);
    EXPECT_FLOAT_EQ(label->getPosition().y, 500);
    EXPECT_EQ(label->getZOrder(), 100);
}

}  // namespace
