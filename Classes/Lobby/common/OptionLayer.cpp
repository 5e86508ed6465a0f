/*
 * Ties two volume sliders and two switches to the sound engine and the settings store. onEnter
 * builds the controls and then loads their state; from there each change runs a handler that
 * applies or stores it. The power-saving handler moves the other three controls, whose handlers
 * run in turn and may switch power saving off, so m_bLastElec and the order of steps keep these
 * nested calls from looping. Volumes reach the store only in the destructor.
 */
#include "OptionLayer.h"

#include "GameInfoSave.h"
#include "GameSoundEff.h"
#include "ScreenKit.h"
#include "Slider.h"
#include "Switch.h"
#include "TouchControl.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/GameSetting.ExportJson";
const int kTouchPriority = -123;
const int kControlPriority = -124;
const float kBesideRow = 70;
// A slider below this counts as silent: 0.005 leaves power saving on, 0.01 ends it.
const float kAudible = 0.01f;
// The size a control takes while its pictures are not installed.
const engine::Size kSliderSize(260, 30);
const engine::Size kSwitchSize(100, 44);

}  // namespace

OptionLayer* OptionLayer::create() {
    return createInitialised(new OptionLayer());
}

bool OptionLayer::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    GameSoundEff* sound = GameSoundEff::Instance();
    m_fEffectsVolume = sound->getEffectsVolume();
    m_fMusicVolume = sound->getBackgroundMusicVolume();
    m_bShock = GameInfoSave::instance()->getGameShock();
    m_bLastElec = GameInfoSave::instance()->getGameElec();
    m_pBackground = widget("m_sptBG");
    bindButton("m_btnClose", &OptionLayer::onClickClose);
    return true;
}

// Reads the volumes from the sound engine and not from the sliders, so it needs no child widget
// and works however the pop-up was closed.
OptionLayer::~OptionLayer() {
    GameSoundEff* sound = GameSoundEff::Instance();
    GameInfoSave::instance()->setFloatForKey("game_silder_vol", sound->getEffectsVolume());
    GameInfoSave::instance()->setFloatForKey("game_backmusic_vol",
                                             sound->getBackgroundMusicVolume());
}

void OptionLayer::onEnter() {
    // The controls must exist before initState, which uses them without null checks. Entering
    // again builds nothing new but reloads the state.
    initOptionLayer();
    PopupLayer::onEnter();
    initState();
}

engine::Slider* OptionLayer::makeSlider(engine::SEL_SenderHandler handler) {
    auto* slider = engine::Slider::create("Hall/gameset/setting_processbar_bg.png",
                                          "Hall/gameset/setting_processbar.png",
                                          "Hall/gameset/btn_slide_setting.png");
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setSize(kSliderSize);
    // Attached after the range is set, so the setup above cannot run the handler.
    slider->setValueChangedTarget(this, handler);
    return slider;
}

engine::Switch* OptionLayer::makeSwitch(engine::SEL_SenderHandler handler) {
    auto* control = engine::Switch::create(
        "Hall/gameset/set_switch_bg.png", "Hall/gameset/set_switch_open.png",
        "Hall/gameset/set_switch_bg.png", "Hall/gameset/set_switch_btn.png");
    control->setSize(kSwitchSize);
    control->setValueChangedTarget(this, handler);
    return control;
}

void OptionLayer::placeBeside(engine::TouchControl* control, const char* name,
                              const char* rowPicture) {
    control->setName(name);
    control->setAnchorPoint(engine::Point(0, 0.5f));
    control->setTouchPriority(kControlPriority);
    // The anchor is the control's left edge at half height, so a row picture at (100, 300) puts
    // that edge at (170, 300). Without the picture the control goes to (70, 0).
    engine::Widget* row = widget(rowPicture);
    engine::Point at = row ? row->getPosition() : engine::Point::ZERO;
    control->setPosition(engine::Point(at.x + kBesideRow, at.y));
    if (m_pBackground)
        m_pBackground->addChild(control, 10);
    else
        addChild(control, 10);
}

void OptionLayer::initOptionLayer() {
    if (!m_pMusicSlider) {
        m_pMusicSlider = makeSlider(engine::senderSelector(&OptionLayer::onMusicVolChange));
        placeBeside(m_pMusicSlider, "m_sliderMusic", "m_sptBGMusic");
    }
    if (!m_pEffectsSlider) {
        m_pEffectsSlider = makeSlider(engine::senderSelector(&OptionLayer::onVolChange));
        placeBeside(m_pEffectsSlider, "m_sliderEffects", "m_sptGameMusic");
    }
    if (!m_pShockSwitch) {
        m_pShockSwitch = makeSwitch(engine::senderSelector(&OptionLayer::onShackChange));
        placeBeside(m_pShockSwitch, "m_switchShock", "m_sptShake");
    }
    if (!m_pElecSwitch) {
        m_pElecSwitch = makeSwitch(engine::senderSelector(&OptionLayer::onElecShange));
        placeBeside(m_pElecSwitch, "m_switchElec", "m_sptSD");
    }
}

void OptionLayer::initState() {
    GameInfoSave* store = GameInfoSave::instance();
    bool elec = store->getGameElec();
    // On the first entry init has already put the stored value into m_bLastElec, so the handler
    // sees no change and returns. Otherwise a stored "on" would count as a new switch-on and
    // overwrite the remembered values.
    m_pElecSwitch->setOn(elec);
    m_bLastElec = elec;
    m_pShockSwitch->setOn(store->getGameShock());
    // Vibration and power saving exclude each other; when both are stored as on, vibration wins.
    if (m_pShockSwitch->isOn() && m_pElecSwitch) {
        setElec(false);
        store->setGameElec(false);
    }
    GameSoundEff* sound = GameSoundEff::Instance();
    m_pEffectsSlider->setValue(sound->getEffectsVolume());
    m_pMusicSlider->setValue(sound->getBackgroundMusicVolume());
}

void OptionLayer::setElec(bool on) {
    if (m_pElecSwitch) m_pElecSwitch->setOn(on);
}

float OptionLayer::volumeChanged(engine::Ref* sender) {
    // Read before setElec, which moves both sliders to their remembered volumes and could change
    // what getValue returns.
    float value = static_cast<engine::Slider*>(sender)->getValue();
    if (value >= kAudible && m_pElecSwitch && m_pElecSwitch->isOn()) setElec(false);
    return value;
}

void OptionLayer::onMusicVolChange(engine::Ref* sender) {
    GameSoundEff::Instance()->setBackgroundMusicVolume(volumeChanged(sender));
}

void OptionLayer::onVolChange(engine::Ref* sender) {
    GameSoundEff::Instance()->setEffectsVolume(volumeChanged(sender));
}

void OptionLayer::onShackChange(engine::Ref* sender) {
    bool on = static_cast<engine::Switch*>(sender)->isOn();
    GameInfoSave::instance()->setGameShock(on);
    // When power saving itself restores vibration, its switch already reads off, so this branch is
    // skipped and the two handlers do not call each other endlessly.
    if (on && m_pElecSwitch && m_pElecSwitch->isOn()) {
        setElec(false);
        GameInfoSave::instance()->setGameElec(false);
    }
}

void OptionLayer::onElecShange(engine::Ref* sender) {
    bool on = static_cast<engine::Switch*>(sender)->isOn();
    if (on == m_bLastElec) return;
    // Updated before any other control moves, because their handlers run inside this call.
    m_bLastElec = on;
    if (on) {
        // Each value is remembered before its control is changed. With vibration on, effects at
        // 0.8 and music at 0.5, the controls go to off, 0 and 0; switching off later brings back
        // 0.8, 0.5 and on. A slider at 0 is below kAudible, so silencing it does not end power
        // saving again.
        if (m_pShockSwitch) {
            m_bShock = m_pShockSwitch->isOn();
            m_pShockSwitch->setOn(false);
        }
        if (m_pEffectsSlider) {
            m_fEffectsVolume = m_pEffectsSlider->getValue();
            m_pEffectsSlider->setValue(0);
        }
        if (m_pMusicSlider) {
            m_fMusicVolume = m_pMusicSlider->getValue();
            m_pMusicSlider->setValue(0);
        }
    } else {
        if (m_pEffectsSlider) m_pEffectsSlider->setValue(m_fEffectsVolume);
        if (m_pMusicSlider) m_pMusicSlider->setValue(m_fMusicVolume);
        if (m_pShockSwitch) m_pShockSwitch->setOn(m_bShock);
    }
    GameInfoSave::instance()->setGameElec(on);
}

void OptionLayer::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    removeFromParentAndCleanup(true);
}
