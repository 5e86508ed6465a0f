#pragma once

#include "RecordCopy.h"

// The element converters under their own names: each is the copy of one
// configuration or match entry into a fresh record.
//
// Threads: any; each call touches only its own arguments.
namespace convert {

template <class Record, class Msg>
Record fresh(const Msg& m) {
    Record r;
    copyRecord(m, r);
    return r;
}

inline GsTableCfg getTableCfg(const gamecfg::TableTypeCfg& m) { return fresh<GsTableCfg>(m); }
inline GsTimeGivingCfg getTimeGifgCfg(const gamecfg::PlayTimeGivingCfg& m) { return fresh<GsTimeGivingCfg>(m); }
inline GsProtectCfg getProtectCfg(const gamecfg::BankruptGivingCfg& m) { return fresh<GsProtectCfg>(m); }
inline GsNew7DayCfg getNew7Cfg(const gamecfg::FirstWeekGivingCfg& m) { return fresh<GsNew7DayCfg>(m); }
inline GsPlayTaskCfg getPlayerCfg(const gamecfg::PlayTaskCfg& m) { return fresh<GsPlayTaskCfg>(m); }
inline GsPokerTaskCfg getPokerCfg(const gamecfg::GamblingPartyTaskCfg& m) { return fresh<GsPokerTaskCfg>(m); }
inline GsContinueLoginCfg getContinueLoginCfg(const gamecfg::DailyAttCfg& m) { return fresh<GsContinueLoginCfg>(m); }
inline GsGameAchieveCfg getAchieveCfg(const gamecfg::GameAchieveCfg& m) { return fresh<GsGameAchieveCfg>(m); }
inline GsTitleNameMsg getTitleNameCfg(const gamecfg::TitleNameMsg& m) { return fresh<GsTitleNameMsg>(m); }
inline GsActiveGradeMsg getActiveGradeCfg(const gamecfg::ActiveGradeMsg& m) { return fresh<GsActiveGradeMsg>(m); }
inline GsMatchGradeMsg getMatchGradeCfg(const gamecfg::MatchPointsGradeCfg& m) { return fresh<GsMatchGradeMsg>(m); }
inline MatchInfoStru getMatchInfo(const match::MatchInfo& m) { return fresh<MatchInfoStru>(m); }
inline UserMatchResultStru getMatchResult(const match::UserMatchResult& m) { return fresh<UserMatchResultStru>(m); }

}  // namespace convert
