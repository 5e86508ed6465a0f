#include "FightingDetails.h"

#include <string>

#include "ChessTypes.h"
#include "PanelSupport.h"
#include "Widget.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/FightingDetails.ExportJson";
const int kTouchPriority = -128;

const struct {
    const char* label;
    int code;
} kCountLabels[] = {
    {"m_labSiling", CHESS_SILING},       {"m_labJunzhang", CHESS_JUNZHANG},
    {"m_labShizhang", CHESS_SHIZHANG},   {"m_labLvzhang", CHESS_LVZHANG},
    {"m_labTuanzhang", CHESS_TUANZHANG}, {"m_labYingzhang", CHESS_YINGZHANG},
    {"m_labLianzhang", CHESS_LIANZHANG}, {"m_labPaizhang", CHESS_PAIZHANG},
    {"m_labGongbing", CHESS_GONGBING},   {"m_labDilei", CHESS_DILEI},
    {"m_labZhadan", CHESS_ZHADAN},
};

}  // namespace

FightingDetails* FightingDetails::create() {
    return panel::created(new FightingDetails());
}

bool FightingDetails::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    setBackground(widget("m_sptBg"));
    return true;
}

void FightingDetails::setDetails(std::map<int, int> lost) {
    for (const auto& entry : kCountLabels)
        panel::setWidgetText(widget(entry.label), std::to_string(lost[entry.code]));
    long long total = 0;
    for (int code = CHESS_JUNQI; code <= CHESS_DILEI; ++code) total += lost[code];
    panel::setWidgetText(widget("m_labDieTotal"), std::to_string(total));
}
