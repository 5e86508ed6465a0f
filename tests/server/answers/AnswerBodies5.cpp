/*
 * Builds serialized match messages as test input, one free function for each message type. Each
 * function fills a message on the stack and returns its wire bytes by value, so the functions
 * share no state and can run in any order. Numbering starts again at 1 in each of them, and since
 * no two fields of a body share a number, a field copied to the wrong place shows up as a wrong
 * value.
 */
#include "AnswerSamples.h"

#include "Achieve.pb.h"
#include "Ans_PushDialogBox.pb.h"
#include "ContinueWin.pb.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "EmptyBodyProto.pb.h"
#include "First7DayGiving.pb.h"
#include "GamblingPartyTask.pb.h"
#include "Game.pb.h"
#include "GameItem.pb.h"
#include "GameNotify.pb.h"
#include "Gift.pb.h"
#include "Goods.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "MoneyTreeFruit.pb.h"
#include "NewUserNotify.pb.h"
#include "Normal.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_FinishTask.pb.h"
#include "Rsp_FirstPay.pb.h"
#include "Rsp_GetMyTask.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "User.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

// Answer bodies with every field set, each to a value of its own: numbers
// count up in field order through the nested records, texts are "s" and
// that number, 64-bit numbers carry 2^32 on top, floats a half.
namespace answer_samples {

std::string body200014() {
    match::Ans_UserCurRankInfo message;
    auto* m = &message;
    m->set_alivesum(1);
    {
        // The mutable_ call creates the nested record and marks it present. Its fields carry the
        // count on from the outer record: alivesum is 1, so userid starts at 2.
        auto* e1 = m->mutable_usermatchinfo();
        e1->set_userid(2);
        e1->set_nickname("s3");
        e1->set_rank(4);
        e1->set_score(5);
        e1->set_turnscore(6);
        e1->set_isout(7);
        e1->set_status(8);
    }
    return message.SerializeAsString();
}

std::string body200015() {
    match::Ans_FixedMatchToCancel message;
    auto* m = &message;
    m->set_matchid(1);
    m->set_remainsum(2);
    m->set_mincfgsum(3);
    return message.SerializeAsString();
}

std::string body200016() {
    match::Ans_FixedMatchNotifyBefore message;
    auto* m = &message;
    m->set_matchid(1);
    m->set_sec(2);
    return message.SerializeAsString();
}

std::string body200017() {
    match::Ans_GameStartToNotify message;
    auto* m = &message;
    m->set_matchid(1);
    // The second field, hence 2 and a half. 2.5 is exact in binary floating point, and a copy
    // through an integer would show as 2.
    m->set_currentparam(2.5f);
    m->set_tipcoin(3);
    m->set_outpoint(4);
    m->set_detipcoin(5);
    return message.SerializeAsString();
}

std::string body200018() {
    match::Ans_NotifyUserToPay message;
    auto* m = &message;
    m->set_matchid(1);
    m->set_remainsec(2);
    return message.SerializeAsString();
}

std::string body200019() {
    match::Ans_MultMatchInfo message;
    auto* m = &message;
    {
        auto* e1 = m->add_matchinfo();
        e1->set_gameid(1);
        e1->set_matchid(2);
        e1->set_serverid(3);
        e1->set_sceneid(4);
        e1->set_timestart(5);
        e1->set_timeend(6);
        e1->set_numapply(7);
    }
    {
        // A second element, numbered 8 to 14 after the first one's 1 to 7, tells a copy that
        // loses, repeats or swaps elements from a right one.
        auto* e1 = m->add_matchinfo();
        e1->set_gameid(8);
        e1->set_matchid(9);
        e1->set_serverid(10);
        e1->set_sceneid(11);
        e1->set_timestart(12);
        e1->set_timeend(13);
        e1->set_numapply(14);
    }
    return message.SerializeAsString();
}

}  // namespace answer_samples
