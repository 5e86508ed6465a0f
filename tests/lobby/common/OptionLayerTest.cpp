// The settings pop-up over the lobby: power saving, the stored keys and what
// the pop-up reads back.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "AudioEngine.h"
#include "GameInfoSave.h"
#include "GameSoundEff.h"
#include "InputSimulator.h"
#include "OptionLayer.h"
#include "Slider.h"
#include "Switch.h"

namespace {

using engine::InputSimulator;

class OptionLayerTest : public app_testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        launchToLobby();
        // The two volumes differ so that a pair swapped on restoring or storing would show.
        setVolumes(0.4f, 0.7f);
    }
    static void setVolumes(float effects, float music) {
        GameSoundEff::Instance()->setEffectsVolume(effects);
        GameSoundEff::Instance()->setBackgroundMusicVolume(music);
    }
    // Call this before open() when a test depends on the switches' starting state, since the
    // pop-up takes it from these stored values.
    static void storeSwitches(bool shock, bool elec) {
        GameInfoSave::instance()->setGameShock(shock);
        GameInfoSave::instance()->setGameElec(elec);
    }
    // Order and tag are both 123. The tag is how the tests later remove the pop-up or check that
    // it has gone.
    OptionLayer* open() {
        OptionLayer* option = OptionLayer::create();
        runningScreen()->addChild(option, 123, 123);
        step();
        return option;
    }
    static float effects() { return GameSoundEff::Instance()->getEffectsVolume(); }
    static float music() { return GameSoundEff::Instance()->getBackgroundMusicVolume(); }
    static bool shockStored() { return GameInfoSave::instance()->getGameShock(); }
    static bool elecStored() { return GameInfoSave::instance()->getGameElec(); }
    // Counts the effects played since recording began, whatever their file, so a test takes the
    // number before and after a step and compares the two.
    static size_t clicks() {
        size_t n = 0;
        for (const auto& call : engine::AudioEngine::recordedCalls()) n += call.op == "playEffect";
        return n;
    }
};

// Follows one full round: switching power saving on mutes both volumes and turns vibration off,
// and switching it off brings back 0.4, 0.7 and vibration on. Both the live values and the stored
// switches are checked at each turn, since they could drift apart.
TEST_F(OptionLayerTest, PowerSavingSilencesAndRestoresExactly) {
    storeSwitches(true, false);
    OptionLayer* option = open();
    EXPECT_TRUE(option->getShockSwitch()->isOn());
    EXPECT_FALSE(option->getElecSwitch()->isOn());
    EXPECT_FLOAT_EQ(option->getEffectsSlider()->getValue(), 0.4f);
    EXPECT_FLOAT_EQ(option->getMusicSlider()->getValue(), 0.7f);

    // Setting the switch from code has to run the same change handling as a finger would, because
    // the volumes and the store are checked straight after without a frame in between.
    option->getElecSwitch()->setOn(true);
    EXPECT_FLOAT_EQ(effects(), 0.0f);
    EXPECT_FLOAT_EQ(music(), 0.0f);
    EXPECT_FALSE(option->getShockSwitch()->isOn());
    EXPECT_FALSE(shockStored());
    EXPECT_TRUE(elecStored());

    option->getElecSwitch()->setOn(false);
    EXPECT_FLOAT_EQ(effects(), 0.4f);
    EXPECT_FLOAT_EQ(music(), 0.7f);
    EXPECT_TRUE(option->getShockSwitch()->isOn());
    EXPECT_TRUE(shockStored());
    EXPECT_FALSE(elecStored());
}

TEST_F(OptionLayerTest, RaisingAVolumeEndsPowerSaving) {
    storeSwitches(true, false);
    OptionLayer* option = open();
    option->getElecSwitch()->setOn(true);
    // Power saving has set the volume to 0, and 0.005 is a real change of the slider that still
    // lies under the 0.01 limit, so the mode must survive it.
    option->getMusicSlider()->setValue(0.005f);
    EXPECT_TRUE(option->getElecSwitch()->isOn()) << "below 0.01 is still silent";

    // This value passes the limit and ends the mode. The effects volume returns to its remembered
    // 0.4, but the music must not return to 0.7, as that would undo the move that ended power
    // saving.
    option->getMusicSlider()->setValue(0.5f);
    EXPECT_FALSE(option->getElecSwitch()->isOn());
    EXPECT_FALSE(elecStored());
    EXPECT_FLOAT_EQ(effects(), 0.4f);
    EXPECT_FLOAT_EQ(music(), 0.5f) << "the moved slider keeps its new volume";
    EXPECT_TRUE(option->getShockSwitch()->isOn());
    EXPECT_TRUE(shockStored());
}

// Vibration was off before power saving began. Turning it on ends the mode, and the restore that
// follows puts the remembered state back, so the switch just turned on ends up off again.
TEST_F(OptionLayerTest, VibrationOnEndsPowerSavingAtItsRememberedState) {
    storeSwitches(false, false);
    OptionLayer* option = open();
    option->getElecSwitch()->setOn(true);
    option->getShockSwitch()->setOn(true);
    EXPECT_FALSE(option->getElecSwitch()->isOn());
    EXPECT_FALSE(elecStored());
    EXPECT_FALSE(option->getShockSwitch()->isOn()) << "off before power saving";
    EXPECT_FALSE(shockStored());
    EXPECT_FLOAT_EQ(effects(), 0.4f);
    EXPECT_FLOAT_EQ(music(), 0.7f);
}

TEST_F(OptionLayerTest, StoredPowerSavingIsNotAppliedAgainOnEntry) {
    // As power saving left them in an earlier visit.
    storeSwitches(false, true);
    // Zero volumes go with the stored switches: they are what an active power saving leaves
    // behind, so the pop-up opens with nothing audible to remember.
    setVolumes(0, 0);
    OptionLayer* option = open();
    EXPECT_TRUE(option->getElecSwitch()->isOn());
    EXPECT_FALSE(option->getShockSwitch()->isOn());
    EXPECT_TRUE(elecStored());
    // Setting a switch to the state it already has must not count as a change. If it did, the mode
    // could be entered a second time.
    option->getElecSwitch()->setOn(true);
    EXPECT_TRUE(elecStored()) << "the same state changes nothing";
    EXPECT_FLOAT_EQ(effects(), 0.0f);

    // The values remembered when the pop-up was built come back.
    option->getElecSwitch()->setOn(false);
    // The remembered values here are vibration off and volume 0, so leaving power saving changes
    // the stored mode but brings no sound back.
    EXPECT_FALSE(elecStored());
    EXPECT_FALSE(option->getShockSwitch()->isOn());
    EXPECT_FLOAT_EQ(music(), 0.0f);
}

// The two stored switches contradict each other, since power saving turns vibration off. Vibration
// wins on entry, and the volumes stay at 0.4 and 0.7 because the mode never muted them.
TEST_F(OptionLayerTest, EnteringWithVibrationAndPowerSavingOnEndsPowerSaving) {
    storeSwitches(true, true);
    OptionLayer* option = open();
    EXPECT_FALSE(option->getElecSwitch()->isOn());
    EXPECT_FALSE(elecStored());
    EXPECT_TRUE(option->getShockSwitch()->isOn());
    EXPECT_TRUE(shockStored());
    EXPECT_FLOAT_EQ(effects(), 0.4f);
    EXPECT_FLOAT_EQ(music(), 0.7f);
}

TEST_F(OptionLayerTest, VolumesAreStoredWhenThePopUpGoes) {
    OptionLayer* option = open();
    option->getEffectsSlider()->setValue(0.25f);
    option->getMusicSlider()->setValue(0.75f);
    // Taken after the sliders have moved, so that the one extra effect can come only from the
    // closing touch or the frame after it.
    size_t before = clicks();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnClose"));
    step();
    EXPECT_EQ(runningScreen()->getChildByTag(123), nullptr);
    EXPECT_EQ(clicks(), before + 1);
    // The default of -1 lies outside the volume range, so a key that was never written cannot pass
    // for a stored volume.
    EXPECT_FLOAT_EQ(GameInfoSave::instance()->getFloatForKey("game_silder_vol", -1), 0.25f);
    EXPECT_FLOAT_EQ(GameInfoSave::instance()->getFloatForKey("game_backmusic_vol", -1), 0.75f);
}

TEST_F(OptionLayerTest, ATouchOutsideClosesWithoutTheSound) {
    open();
    size_t before = clicks();
    InputSimulator::touchAt(engine::Point(10, 950));
    step();
    EXPECT_EQ(runningScreen()->getChildByTag(123), nullptr);
    EXPECT_EQ(clicks(), before);
    // No slider was moved, yet the volume set in SetUp is in the store: going away writes the
    // current value, whichever way the pop-up is closed.
    EXPECT_FLOAT_EQ(GameInfoSave::instance()->getFloatForKey("game_silder_vol", -1), 0.4f);
}

TEST_F(OptionLayerTest, AReopenedPopUpReadsBackWhatWasChosen) {
    storeSwitches(true, false);
    OptionLayer* option = open();
    option->getShockSwitch()->setOn(false);
    option->getEffectsSlider()->setValue(0.3f);
    // Removed directly instead of through its close button, so the choices must be kept without
    // the button's handler having run.
    runningScreen()->removeChildByTag(123, true);
    step();

    option = open();
    EXPECT_FALSE(option->getShockSwitch()->isOn());
    EXPECT_FALSE(option->getElecSwitch()->isOn());
    EXPECT_FLOAT_EQ(option->getEffectsSlider()->getValue(), 0.3f);
    EXPECT_FLOAT_EQ(option->getMusicSlider()->getValue(), 0.7f);
}

TEST_F(OptionLayerTest, ControlsStandBesideTheirRowsAboveThePopUp) {
    OptionLayer* option = open();
    EXPECT_EQ(option->getTouchPriority(), -123);
    EXPECT_TRUE(option->isSwallowsTouches());
    const std::pair<engine::TouchControl*, const char*> rows[] = {
        {option->getMusicSlider(), "m_sptBGMusic"},
        {option->getEffectsSlider(), "m_sptGameMusic"},
        {option->getShockSwitch(), "m_sptShake"},
        {option->getElecSwitch(), "m_sptSD"},
    };
    for (const auto& row : rows) {
        engine::Widget* picture = engine::Widget::seekByName(option, row.second);
        ASSERT_NE(picture, nullptr) << row.second;
        // The controls sit one step below the pop-up's own -123. The pop-up swallows touches, so
        // controls sharing its priority would depend on the order of registration.
        EXPECT_EQ(row.first->getTouchPriority(), -124) << row.second;
        // Each control stands 70 to the right of its row's picture at the same height. The
        // positions can be compared directly because the control is also a child of m_sptBG.
        EXPECT_FLOAT_EQ(row.first->getPosition().x, picture->getPosition().x + 70) << row.second;
        EXPECT_FLOAT_EQ(row.first->getPosition().y, picture->getPosition().y) << row.second;
        EXPECT_EQ(row.first->getParent(), engine::Widget::seekByName(option, "m_sptBG"));
    }
    EXPECT_FLOAT_EQ(option->getMusicSlider()->getMaximumValue(), 1.0f);
}

// A finger finds each control by its name, as it finds the layout's widgets.
TEST_F(OptionLayerTest, EachControlIsTouchedByItsName) {
    // The touches build on one another: vibration goes off, power saving goes on and mutes the
    // music, then the music slider's middle ends the mode again. The order cannot be changed
    // without changing the expected values.
    storeSwitches(true, false);
    open();
    ASSERT_TRUE(InputSimulator::touchWidget("m_switchShock"));
    EXPECT_FALSE(shockStored());
    ASSERT_TRUE(InputSimulator::touchWidget("m_switchElec"));
    EXPECT_TRUE(elecStored());
    EXPECT_FLOAT_EQ(music(), 0.0f);
    // The middle of a slider is half its range.
    ASSERT_TRUE(InputSimulator::touchWidget("m_sliderMusic"));
    EXPECT_FLOAT_EQ(music(), 0.5f);
    EXPECT_FALSE(elecStored());
    // By now the effects volume is back from the mute, so 0.5 shows that this touch, and not the
    // restore, set it.
    ASSERT_TRUE(InputSimulator::touchWidget("m_sliderEffects"));
    EXPECT_FLOAT_EQ(effects(), 0.5f);
}

}  // namespace
