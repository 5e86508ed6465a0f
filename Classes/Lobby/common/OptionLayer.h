#pragma once

#include "PopupLayer.h"
#include "Widget.h"

namespace engine {
class Slider;
class Switch;
class TouchControl;
}  // namespace engine

// The settings pop-up: music and effects volume sliders, a vibration switch
// ("game_shock") and a power-saving switch ("game_elec"). Volumes apply at
// once and are stored when the pop-up goes. Power saving silences both
// volumes and turns vibration off, remembering what they were; turning it
// off, raising a volume to 0.01 or more, or turning vibration on ends it and
// brings the remembered values back. Setting a control from code runs its
// handler as a touch does, and the handlers rely on that. The controls are
// named "m_sliderMusic", "m_sliderEffects", "m_switchShock" and
// "m_switchElec", as the layout's widgets are.
//
// Touches at -123, swallowing, the four controls at -124; a touch outside
// "m_sptBG" closes it as the close button does, without the sound.
//
// Threads: main thread only.
class OptionLayer : public PopupLayer {
public:
    static OptionLayer* create();
    bool init() override;
    ~OptionLayer() override;
    void onEnter() override;

    // Builds each control once, beside its row picture.
    void initOptionLayer();
    void initState();

    void onMusicVolChange(engine::Ref* sender);
    void onVolChange(engine::Ref* sender);
    void onShackChange(engine::Ref* sender);
    void onElecShange(engine::Ref* sender);
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);

    engine::Slider* getMusicSlider() const { return m_pMusicSlider; }
    engine::Slider* getEffectsSlider() const { return m_pEffectsSlider; }
    engine::Switch* getShockSwitch() const { return m_pShockSwitch; }
    engine::Switch* getElecSwitch() const { return m_pElecSwitch; }

private:
    OptionLayer() = default;
    engine::Slider* makeSlider(engine::SEL_SenderHandler handler);
    engine::Switch* makeSwitch(engine::SEL_SenderHandler handler);
    // Names the control and adds it to the background beside the row picture.
    void placeBeside(engine::TouchControl* control, const char* name, const char* rowPicture);
    // A slider's new value; an audible one ends power saving first.
    float volumeChanged(engine::Ref* sender);
    // From code: the switch's handler runs at once.
    void setElec(bool on);

    engine::Widget* m_pBackground = nullptr;  // in the tree
    engine::Slider* m_pEffectsSlider = nullptr;
    engine::Slider* m_pMusicSlider = nullptr;
    engine::Switch* m_pShockSwitch = nullptr;
    engine::Switch* m_pElecSwitch = nullptr;
    float m_fEffectsVolume = 0;
    float m_fMusicVolume = 0;
    bool m_bShock = true;
    bool m_bLastElec = false;
};
