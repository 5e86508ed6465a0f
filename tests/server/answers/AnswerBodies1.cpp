/*
 * Builds sample protobuf messages and returns each one serialised to a byte string. Every function
 * works alone: it creates a message on the stack, fills it through the generated setters and
 * serialises it, so nothing is shared and the functions can be called in any order, any number of
 * times. The values are fixed, so a test that decodes a body can compare each field with a known
 * number or text. Lists get two records, which lets a test check both the length and the order of
 * what was decoded.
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

// The value tells which field was read: retmsg is the second field and so "s2", time is 3. A
// decoder that mixed up two fields would show the other one's number.
std::string body100() {
    test::Ans_Login message;
    auto* m = &message;
    m->set_ret(1);
    m->set_retmsg("s2");
    m->set_time(3);
    m->set_isgameing(4);
    return message.SerializeAsString();
}

// The same message type and values serve body132, body172, body173, body193, body195, body196 and
// body197, so those bodies can be told apart only by the number they are sent under, not by their
// content.
std::string body101() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// The count runs through both nested records without starting again: baseinfo takes 1 to 11,
// gameinfo 12 to 42, and userid, set last, gets 43. A field added in the middle shifts every
// number after it, along with whatever is compared with those numbers.
std::string body102() {
    test::Ans_Pro_GetUserInfo message;
    auto* m = &message;
    {
        // mutable_ creates the nested record inside the message and returns a pointer to it. The
        // message keeps ownership, so nothing is freed here.
        auto* e1 = m->mutable_baseinfo();
        e1->set_gold(1);
        e1->set_nikename("s2");
        e1->set_picurl("s3");
        e1->set_loginnum(4);
        e1->set_loginip(5);
        // Both records have a createtime: 7 here and 27 in gameinfo, so reading it from the wrong
        // record shows at once.
        e1->set_lastlogintime(6);
        e1->set_createtime(7);
        e1->set_picurl2("s8");
        e1->set_thirdintextra(9);
        e1->set_openid("s10");
        e1->set_plattype(11);
    }
    {
        auto* e1 = m->mutable_gameinfo();
        e1->set_coin(12);
        e1->set_points(13);
        e1->set_win(14);
        e1->set_loss(15);
        e1->set_equal(16);
        e1->set_esc(17);
        e1->set_org(18);
        e1->set_title(19);
        e1->set_orgstate(20);
        e1->set_gametime(21);
        e1->set_gameboxid(22);
        e1->set_gameboxexpire(23);
        e1->set_servertime(24);
        e1->set_doneguide(25);
        e1->set_achieveid(26);
        e1->set_createtime(27);
        e1->set_modifytime(28);
        e1->set_maxcoin(29);
        e1->set_maxwincoin(30);
        // The one text among gameinfo's numbers; it still uses up its place in the count, so pay
        // goes on with 32.
        e1->set_bestcard("s31");
        e1->set_pay(32);
        e1->set_payfeed(33);
        e1->set_keeppay(34);
        e1->set_viplv(35);
        e1->set_vipexpire(36);
        e1->set_curactiveval(37);
        e1->set_curactivelevel(38);
        e1->set_matchpoints(39);
        e1->set_gamegold(40);
        e1->set_netincome(41);
        e1->set_bankcoin(42);
    }
    m->set_userid(43);
    return message.SerializeAsString();
}

std::string body106() {
    tutorial::NewUserNotifyMsg message;
    auto* m = &message;
    m->set_coin(1);
    m->set_fare(2);
    return message.SerializeAsString();
}

// The repeated field holds plain strings, so add_extra() takes the value itself and returns no
// record to fill. Its two entries are "s3" and "s4", in that order.
std::string body107() {
    tutorial::Ans_PushDialogBoxMsg message;
    auto* m = &message;
    m->set_params(1);
    m->set_content("s2");
    m->add_extra("s3");
    m->add_extra("s4");
    return message.SerializeAsString();
}

// The second record goes on counting where the first stopped: item 1 has type 2 and amount 3, item
// 4 has type 5 and amount 6.
std::string body108() {
    tutorial::Ans_ItemList message;
    auto* m = &message;
    {
        // add_list() appends an empty record and returns a pointer to it, owned by the message.
        // The braces end the pointer's scope, so the next record can use the same name without
        // being mixed up with this one.
        auto* e1 = m->add_list();
        e1->set_itemid(1);
        e1->set_type(2);
        e1->set_amount(3);
    }
    {
        auto* e1 = m->add_list();
        e1->set_itemid(4);
        e1->set_type(5);
        e1->set_amount(6);
    }
    return message.SerializeAsString();
}

// The single itemid takes 1, so the goods start at 2: the first record runs from 2 to "s5", the
// second from 6 to "s9".
std::string body109() {
    tutorial::Ans_UseItem message;
    auto* m = &message;
    m->set_itemid(1);
    {
        auto* e1 = m->add_goods();
        e1->set_type(2);
        e1->set_subtype(3);
        e1->set_amount(4);
        e1->set_desc("s5");
    }
    {
        auto* e1 = m->add_goods();
        e1->set_type(6);
        e1->set_subtype(7);
        e1->set_amount(8);
        e1->set_desc("s9");
    }
    return message.SerializeAsString();
}

std::string body110() {
    tutorial::Ans_SaleItem message;
    auto* m = &message;
    m->set_itemid(1);
    return message.SerializeAsString();
}

// Carries the same numbers as body108 in another message type, so a test has to check the type as
// well to tell a full list from an update.
std::string body111() {
    tutorial::Ans_UpdateItem message;
    auto* m = &message;
    {
        auto* e1 = m->add_list();
        e1->set_itemid(1);
        e1->set_type(2);
        e1->set_amount(3);
    }
    {
        auto* e1 = m->add_list();
        e1->set_itemid(4);
        e1->set_type(5);
        e1->set_amount(6);
    }
    return message.SerializeAsString();
}

// Laid out like the item lists, three numbers to a record, but the third is expiretime: 3 in the
// first record and 6 in the second.
std::string body112() {
    tutorial::Ans_ItemEffectList message;
    auto* m = &message;
    {
        auto* e1 = m->add_list();
        e1->set_effectid(1);
        e1->set_subeffect(2);
        e1->set_expiretime(3);
    }
    {
        auto* e1 = m->add_list();
        e1->set_effectid(4);
        e1->set_subeffect(5);
        e1->set_expiretime(6);
    }
    return message.SerializeAsString();
}

// The two counts differ, buycount 2 and curcount 3, so taking the one for the other is noticed.
std::string body113() {
    tutorial::Ans_BuyItem message;
    auto* m = &message;
    m->set_itemid(1);
    m->set_buycount(2);
    m->set_curcount(3);
    return message.SerializeAsString();
}

// boughtnum and boughttime are neighbours with neighbouring values, 2 and 3, then 5 and 6.
std::string body114() {
    tutorial::Ans_HadBoughtItems message;
    auto* m = &message;
    {
        auto* e1 = m->add_list();
        e1->set_itemid(1);
        e1->set_boughtnum(2);
        e1->set_boughttime(3);
    }
    {
        auto* e1 = m->add_list();
        e1->set_itemid(4);
        e1->set_boughtnum(5);
        e1->set_boughttime(6);
    }
    return message.SerializeAsString();
}

// Shares playcount, givingcoin and givinggold with body116, but givingcoin is 3 here and 2 there,
// because playcounter comes before it only in this message.
std::string body115() {
    proto::Rsp_GetMyTaskMsg message;
    auto* m = &message;
    m->set_playcount(1);
    m->set_playcounter(2);
    m->set_givingcoin(3);
    m->set_givingfare(4);
    m->set_givinggold(5);
    return message.SerializeAsString();
}

// sceneid stands between the coin and the fare, so fare gets 4, the value that givingfare has in
// body115.
std::string body116() {
    proto::Rsp_FinishTaskMsg message;
    auto* m = &message;
    m->set_playcount(1);
    m->set_givingcoin(2);
    m->set_sceneid(3);
    m->set_fare(4);
    m->set_givinggold(5);
    return message.SerializeAsString();
}

// The current pair, seconds 1 and givingcoin 2, is followed by the next pair, 3 and 4. Swapping
// the pairs would change all four values.
std::string body117() {
    tutorial::PlayTimeGiftBagGivingMsg message;
    auto* m = &message;
    m->set_seconds(1);
    m->set_givingcoin(2);
    m->set_nextseconds(3);
    m->set_nextgiving(4);
    return message.SerializeAsString();
}

std::string body118() {
    tutorial::PlayTimeGiftBagQueryMsg message;
    auto* m = &message;
    m->set_total(1);
    m->set_passed(2);
    return message.SerializeAsString();
}

// lastbankruptime is a small count like the rest, 4, and not a real time, so code that compares it
// with the clock sees a moment long past.
std::string body119() {
    proto::Ans_DailyGiving message;
    auto* m = &message;
    m->set_remain(1);
    m->set_total(2);
    m->set_pergivecoin(3);
    m->set_lastbankruptime(4);
    m->set_bankrupverflag(5);
    return message.SerializeAsString();
}

// rows and dailyrows have records of the same shape, so only the values tell the lists apart:
// types 1 and 7 belong to rows, 14 and 20 to dailyrows. userid takes 13 between them.
std::string body120() {
    tutorial::Rsp_AchieveList message;
    auto* m = &message;
    {
        auto* e1 = m->add_rows();
        e1->set_type(1);
        e1->set_id(2);
        e1->set_count(3);
        e1->set_counter(4);
        e1->set_lastupdatetime(5);
        e1->set_status(6);
    }
    {
        auto* e1 = m->add_rows();
        e1->set_type(7);
        e1->set_id(8);
        e1->set_count(9);
        e1->set_counter(10);
        e1->set_lastupdatetime(11);
        e1->set_status(12);
    }
    m->set_userid(13);
    {
        auto* e1 = m->add_dailyrows();
        e1->set_type(14);
        e1->set_id(15);
        e1->set_count(16);
        e1->set_counter(17);
        e1->set_lastupdatetime(18);
        e1->set_status(19);
    }
    {
        auto* e1 = m->add_dailyrows();
        e1->set_type(20);
        e1->set_id(21);
        e1->set_count(22);
        e1->set_counter(23);
        e1->set_lastupdatetime(24);
        e1->set_status(25);
    }
    return message.SerializeAsString();
}

// Repeats three of the fields of a row in body120, but numbered from 1: status is 3 here and 6 in
// the first row there.
std::string body121() {
    tutorial::Rsp_AchieveCompleted message;
    auto* m = &message;
    m->set_id(1);
    m->set_lastupdatetime(2);
    m->set_status(3);
    return message.SerializeAsString();
}

// The two texts are neighbours, "s3" for taskname and "s4" for desc, so showing one in place of
// the other is visible.
std::string body123() {
    tutorial::Ans_GamblingPartyTask message;
    auto* m = &message;
    m->set_tableid(1);
    m->set_taskid(2);
    m->set_taskname("s3");
    m->set_desc("s4");
    m->set_coins(5);
    m->set_points(6);
    m->set_fares(7);
    return message.SerializeAsString();
}

// tableid and taskid take 1 and 2, so the first user's record starts at userid 3 and the second's
// at 7, four fields later.
std::string body124() {
    tutorial::Ans_GamblingPartyTaskResult message;
    auto* m = &message;
    m->set_tableid(1);
    m->set_taskid(2);
    {
        auto* e1 = m->add_list();
        e1->set_userid(3);
        e1->set_coins(4);
        e1->set_points(5);
        e1->set_fares(6);
    }
    {
        auto* e1 = m->add_list();
        e1->set_userid(7);
        e1->set_coins(8);
        e1->set_points(9);
        e1->set_fares(10);
    }
    return message.SerializeAsString();
}

// Each change comes just before its total: coin changes by 3 to 4, points by 5 to 6, activeval by
// 7 to 8. The totals do not follow from the changes; they are only numbers to tell the fields
// apart.
std::string body126() {
    test::Ans_UserInfoChg message;
    auto* m = &message;
    m->set_reason(1);
    m->set_subreason(2);
    m->set_chgcoin(3);
    m->set_coin(4);
    m->set_chgpoints(5);
    m->set_points(6);
    m->set_chgactiveval(7);
    m->set_activeval(8);
    m->set_subreason2(9);
    return message.SerializeAsString();
}

// total is 5 while the two counts, 2 and 4, add up to 6. Code that sums the records in place of
// reading total therefore gives a different result.
std::string body130() {
    mail::Rsp_MailsCountMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_countinfo();
        // The protobuf compiler appends an underscore to a field name that is a C++ keyword, as
        // typeid is, so the setter has to be written this way.
        e1->set_typeid_(1);
        e1->set_count(2);
    }
    {
        auto* e1 = m->add_countinfo();
        e1->set_typeid_(3);
        e1->set_count(4);
    }
    m->set_total(5);
    return message.SerializeAsString();
}

// A bool cannot carry a number but still uses one up: hadread stands for 3 in the first mail, so
// mailid goes on with 4. In the second mail it stands for 9, and empty would be 13.
std::string body131() {
    mail::Rsp_MailsListMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_mail();
        e1->set_content("s1");
        e1->set_typeid_(2);
        e1->set_hadread(true);
        e1->set_mailid(4);
        e1->set_time(5);
        e1->set_subtypeid(6);
    }
    {
        auto* e1 = m->add_mail();
        e1->set_content("s7");
        e1->set_typeid_(8);
        e1->set_hadread(true);
        e1->set_mailid(10);
        e1->set_time(11);
        e1->set_subtypeid(12);
    }
    // True although two mails are in the list, since every field is set. A reader that trusts this
    // flag before looking at the list will ignore both mails.
    m->set_empty(true);
    return message.SerializeAsString();
}

std::string body132() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// Its goods have the same four fields as those of body109, but here they start at 1, since no
// itemid comes first.
std::string body140() {
    tutorial::Ans_QueryTimelimitGoodsList message;
    auto* m = &message;
    {
        auto* e1 = m->add_list();
        e1->set_type(1);
        e1->set_subtype(2);
        e1->set_amount(3);
        e1->set_desc("s4");
    }
    {
        auto* e1 = m->add_list();
        e1->set_type(5);
        e1->set_subtype(6);
        e1->set_amount(7);
        e1->set_desc("s8");
    }
    return message.SerializeAsString();
}

// The same records as in body140, held in a field called goods and not list.
std::string body141() {
    tutorial::Ans_GetTimelimitGoods message;
    auto* m = &message;
    {
        auto* e1 = m->add_goods();
        e1->set_type(1);
        e1->set_subtype(2);
        e1->set_amount(3);
        e1->set_desc("s4");
    }
    {
        auto* e1 = m->add_goods();
        e1->set_type(5);
        e1->set_subtype(6);
        e1->set_amount(7);
        e1->set_desc("s8");
    }
    return message.SerializeAsString();
}

// Its numbers match those of body178: coins 2, points 3 and fare 4 after an id of 1. Only the
// message type tells the two awards apart.
std::string body145() {
    tutorial::Rsp_GetAchieveAward message;
    auto* m = &message;
    m->set_id(1);
    m->set_coins(2);
    m->set_points(3);
    m->set_fare(4);
    return message.SerializeAsString();
}

// The first four values equal those of body115, but the fifth field is giftfetch and not
// givinggold, so a reader using the wrong type would show a gift flag as gold.
std::string body146() {
    proto::Rsp_GetMyPublicTaskMsg message;
    auto* m = &message;
    m->set_playcount(1);
    m->set_playcounter(2);
    m->set_givingcoin(3);
    m->set_givingfare(4);
    m->set_giftfetch(5);
    return message.SerializeAsString();
}

// playcounter pushes the later fields up by one against body116: givingcoin is 3, sceneid 4 and
// fare 5.
std::string body147() {
    proto::Rsp_FinishPublicTaskMsg message;
    auto* m = &message;
    m->set_playcount(1);
    m->set_playcounter(2);
    m->set_givingcoin(3);
    m->set_sceneid(4);
    m->set_fare(5);
    return message.SerializeAsString();
}

// Two boxes, with types 1 and 3 and amounts 2 and 4. body150 carries the same values in its own
// message type.
std::string body148() {
    proto::Rsp_GetMyPublicTaskGoodsMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_boxlist();
        e1->set_goodstype(1);
        e1->set_goodsnum(2);
    }
    {
        auto* e1 = m->add_boxlist();
        e1->set_goodstype(3);
        e1->set_goodsnum(4);
    }
    return message.SerializeAsString();
}

// Only one box belongs to this message, so it is reached through mutable_box() and not added to a
// list. index takes 1, leaving 2 and 3 for the box.
std::string body149() {
    proto::Rsp_GetMyPublicTaskRewardMsg message;
    auto* m = &message;
    m->set_index(1);
    {
        auto* e1 = m->mutable_box();
        e1->set_goodstype(2);
        e1->set_goodsnum(3);
    }
    return message.SerializeAsString();
}

std::string body150() {
    proto::Rsp_GetMyPublicTaskBuyBox message;
    auto* m = &message;
    {
        auto* e1 = m->add_boxlist();
        e1->set_goodstype(1);
        e1->set_goodsnum(2);
    }
    {
        auto* e1 = m->add_boxlist();
        e1->set_goodstype(3);
        e1->set_goodsnum(4);
    }
    return message.SerializeAsString();
}

// The three fields starting with "can" hold 2, 3 and 4, not 0 or 1. Code that tests them for
// non-zero takes them as yes, code that compares them with 1 as no.
std::string body151() {
    proto::Rsp_GetMyFirstPayMsg message;
    auto* m = &message;
    m->set_timetype(1);
    m->set_canfirstpay(2);
    m->set_canclickgiving(3);
    m->set_canautogiving(4);
    m->set_coins(5);
    m->set_points(6);
    m->set_fares(7);
    return message.SerializeAsString();
}

// curnum follows the goods and gets 6, after two records of two fields each. body154 has the same
// retcode and goods but ends there.
std::string body153() {
    proto::Rsp_DoPrayMammon message;
    auto* m = &message;
    m->set_retcode(1);
    {
        auto* e1 = m->add_goods();
        e1->set_goodtype(2);
        e1->set_goodnum(3);
    }
    {
        auto* e1 = m->add_goods();
        e1->set_goodtype(4);
        e1->set_goodnum(5);
    }
    m->set_curnum(6);
    return message.SerializeAsString();
}

std::string body154() {
    proto::Rsp_OpenPushBox message;
    auto* m = &message;
    m->set_retcode(1);
    {
        auto* e1 = m->add_goods();
        e1->set_goodtype(2);
        e1->set_goodnum(3);
    }
    {
        auto* e1 = m->add_goods();
        e1->set_goodtype(4);
        e1->set_goodnum(5);
    }
    return message.SerializeAsString();
}

// Eleven plain numbers, with four coin amounts among them: fruitcoin 2, vipfruitcoin 5,
// curplaycountcoin 8 and nextplaycountcoin 11. Their spread keeps them from being confused.
std::string body155() {
    proto::Ans_QueryMoneyTreeFruitMsg message;
    auto* m = &message;
    m->set_fruitnum(1);
    m->set_fruitcoin(2);
    m->set_remaintime(3);
    m->set_moneytreeiexist(4);
    m->set_vipfruitcoin(5);
    m->set_paymoney(6);
    m->set_moneytreelevel(7);
    m->set_curplaycountcoin(8);
    m->set_curplaycount(9);
    m->set_displaycount(10);
    m->set_nextplaycountcoin(11);
    return message.SerializeAsString();
}

// Each fruit has three coin amounts, 2, 3 and 4 in the first record and 7, 8 and 9 in the second.
// awardfare belongs to the message, not to a fruit, and gets 11.
std::string body156() {
    proto::Ans_GetMoneyTreeFruitAward message;
    auto* m = &message;
    {
        auto* e1 = m->add_fruitlist();
        e1->set_fruitid(1);
        e1->set_fruitcoin(2);
        e1->set_exatecoin(3);
        e1->set_awardcoin(4);
        // isvip is a number here: 5 and, in the second record, 10. Both count as set when tested
        // for non-zero.
        e1->set_isvip(5);
    }
    {
        auto* e1 = m->add_fruitlist();
        e1->set_fruitid(6);
        e1->set_fruitcoin(7);
        e1->set_exatecoin(8);
        e1->set_awardcoin(9);
        e1->set_isvip(10);
    }
    m->set_awardfare(11);
    return message.SerializeAsString();
}

// The repeated field holds records with a single text, not bare strings, so each text is set
// through its record, unlike extra in body107.
std::string body157() {
    proto::Ans_QueryCrazyMoneyTreeMsg message;
    auto* m = &message;
    m->set_todayplaycount(1);
    m->set_crazytreenum(2);
    {
        auto* e1 = m->add_crazyawards();
        e1->set_awardmsg("s3");
    }
    {
        auto* e1 = m->add_crazyawards();
        e1->set_awardmsg("s4");
    }
    return message.SerializeAsString();
}

// Three numbers come first, so the award texts begin at "s4", one later than in body157.
std::string body158() {
    proto::Ans_GetCrazyMoneyTreeAwardMsg message;
    auto* m = &message;
    m->set_crazyaward(1);
    m->set_crazytreeupdatenum(2);
    m->set_crazytype(3);
    {
        auto* e1 = m->add_crazyawards();
        e1->set_awardmsg("s4");
    }
    {
        auto* e1 = m->add_crazyawards();
        e1->set_awardmsg("s5");
    }
    return message.SerializeAsString();
}

std::string body160() {
    proto::rsp_GetMyDiamodMsg message;
    auto* m = &message;
    m->set_exchangenum(1);
    m->set_coins(2);
    return message.SerializeAsString();
}

// The remaining number is a value of its own, 4 and 8, and not what sendnum and receivenum would
// give.
std::string body161() {
    proto::Rsp_GetMyGiftMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_mygiftlist();
        e1->set_id(1);
        e1->set_sendnum(2);
        e1->set_receivenum(3);
        e1->set_remainnum(4);
    }
    {
        auto* e1 = m->add_mygiftlist();
        e1->set_id(5);
        e1->set_sendnum(6);
        e1->set_receivenum(7);
        e1->set_remainnum(8);
    }
    return message.SerializeAsString();
}

// A list of plain numbers, so each add_pubtouserid() call appends a value: the gift goes from user
// 1 to users 4 and 5. The sender must not turn up among the receivers.
std::string body162() {
    tutorial::Ans_Pro_Gift message;
    auto* m = &message;
    m->set_fromuserid(1);
    m->set_id(2);
    m->set_fromnickname("s3");
    m->add_pubtouserid(4);
    m->add_pubtouserid(5);
    return message.SerializeAsString();
}

// Status and star level differ in each stage, 2 and 3, then 5 and 6, so a reader that swaps them
// is found out by either record.
std::string body170() {
    proto::Rsp_GetMyStageMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_stagelist();
        e1->set_id(1);
        e1->set_status(2);
        e1->set_starlevel(3);
    }
    {
        auto* e1 = m->add_stagelist();
        e1->set_id(4);
        e1->set_status(5);
        e1->set_starlevel(6);
    }
    return message.SerializeAsString();
}

// The stage's own id is 1 and its tasks are 2 and 6. playtype and showawardbutton come after the
// list with 10 and 11.
std::string body171() {
    proto::Rsp_GetMyStageInfo message;
    auto* m = &message;
    m->set_id(1);
    {
        auto* e1 = m->add_tasklist();
        e1->set_taskid(2);
        e1->set_descr("s3");
        e1->set_status(4);
        // This field is spelled startlevel, while the stage records of body170 have starlevel. The
        // generated setters follow the spelling, so the two are not interchangeable.
        e1->set_startlevel(5);
    }
    {
        auto* e1 = m->add_tasklist();
        e1->set_taskid(6);
        e1->set_descr("s7");
        e1->set_status(8);
        e1->set_startlevel(9);
    }
    m->set_playtype(10);
    m->set_showawardbutton(11);
    return message.SerializeAsString();
}

std::string body172() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body173() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// Sets no field, so the serialised string is empty. A receiver must take a body of zero bytes as a
// valid message and not as a failure; body181 is the same case.
std::string body174() {
    proto::Rsp_AskOpenStage message;
    return message.SerializeAsString();
}

// isfirst gets 3, so it is true when tested for non-zero but does not equal 1.
std::string body175() {
    proto::Rsp_FinishStage message;
    auto* m = &message;
    m->set_stageid(1);
    m->set_taskid(2);
    m->set_isfirst(3);
    return message.SerializeAsString();
}

// The task just played is 2 and the next one 3, so a screen that moves on to the wrong task shows
// it by its number.
std::string body176() {
    proto::Rsp_NotFinishStage message;
    auto* m = &message;
    m->set_stageid(1);
    m->set_taskid(2);
    m->set_nexttaskid(3);
    m->set_nexttaskstarlevel(4);
    return message.SerializeAsString();
}

std::string body177() {
    proto::Rsp_CurrentTaskInfo message;
    auto* m = &message;
    m->set_taskid(1);
    m->set_descr("s2");
    return message.SerializeAsString();
}

// Differs from body145 in having stageid where that has id, and in the spelling fares.
std::string body178() {
    proto::Rsp_UserAward message;
    auto* m = &message;
    m->set_stageid(1);
    m->set_coins(2);
    m->set_points(3);
    m->set_fares(4);
    return message.SerializeAsString();
}

std::string body179() {
    proto::Rsp_UserStarLevel message;
    auto* m = &message;
    m->set_id(1);
    m->set_starlevel(2);
    return message.SerializeAsString();
}

std::string body181() {
    proto::Rsp_FinishAllStagesMsg message;
    return message.SerializeAsString();
}

// Two separate lists of plain numbers: id holds 1 and 2, stageid 3 and 4. Nothing in the message
// ties the entries together; a reader can pair them only by position.
std::string body182() {
    proto::Rsp_OneKeyUnChain message;
    auto* m = &message;
    m->add_id(1);
    m->add_id(2);
    m->add_stageid(3);
    m->add_stageid(4);
    return message.SerializeAsString();
}

// The count goes two levels deep: task 2 ends with its mytask record at 6 and 7, and task 8 with
// 12 and 13, so playtype continues at 14.
std::string body183() {
    proto::Rsp_NewGetMyStageInfo message;
    auto* m = &message;
    m->set_id(1);
    {
        auto* e1 = m->add_tasklist();
        e1->set_taskid(2);
        // This is 2^32 + 3, the third value with the high part added. Code that cuts it to 32 bits
        // gets 3, so the loss shows up in a comparison.
        e1->set_realitypro(4294967299LL);
        e1->set_targetpro(4294967300LL);
        e1->set_status(5);
        {
            // mytask is a single record inside a list record, so it is reached through the task's
            // own pointer. It lives as long as the message.
            auto* e2 = e1->mutable_mytask();
            e2->set_type(6);
            e2->set_num(4294967303LL);
        }
    }
    {
        auto* e1 = m->add_tasklist();
        e1->set_taskid(8);
        e1->set_realitypro(4294967305LL);
        e1->set_targetpro(4294967306LL);
        e1->set_status(11);
        {
            auto* e2 = e1->mutable_mytask();
            e2->set_type(12);
            // 2^32 + 13. The type just before it is an ordinary 12, so the two widths are mixed
            // within one record.
            e2->set_num(4294967309LL);
        }
    }
    m->set_playtype(14);
    m->set_showawardbutton(15);
    m->set_isfail(16);
    return message.SerializeAsString();
}

std::string body184() {
    proto::Rsp_StageIsOpenMsg message;
    auto* m = &message;
    m->set_isopen(1);
    return message.SerializeAsString();
}

std::string body186() {
    proto::Rsp_GetMyContinueWinMsg message;
    auto* m = &message;
    m->set_times(1);
    return message.SerializeAsString();
}

// Here times is 1, as in body186, and resettimes is 2, so the two messages agree on the field they
// share.
std::string body187() {
    proto::Rsp_SendMyContinueWinPlaySettleMsg message;
    auto* m = &message;
    m->set_times(1);
    m->set_resettimes(2);
    return message.SerializeAsString();
}

// Serialising 1.5f puts zero bytes into the string, so this body must be passed on with its
// length; treating it as a C string would cut it short.
std::string body190() {
    proto::Rsp_GetMyPayAwardMsg message;
    auto* m = &message;
    // The first number plus a half: a reader that turns the sum into an integer gets 1 and loses
    // the half. 1.5 has an exact binary form, so it can be compared for equality.
    m->set_paysum(1.5f);
    {
        auto* e1 = m->add_payaward();
        e1->set_payid(2);
        e1->set_fetchflag(3);
    }
    {
        auto* e1 = m->add_payaward();
        e1->set_payid(4);
        e1->set_fetchflag(5);
    }
    return message.SerializeAsString();
}

// payid is 1 here, while the awards listed in body190 have ids 2 and 4, so this answer matches no
// entry of that list.
std::string body191() {
    proto::Rsp_DoMyPayAwardMsg message;
    auto* m = &message;
    m->set_payid(1);
    m->set_coin(2);
    m->set_point(3);
    m->set_fares(4);
    m->set_gamegold(5);
    return message.SerializeAsString();
}

// Eight numbers, then the two count records with 9 to 12, then nickname "s13" and statusbit 14.
// status 6 and statusbit 14 are separate fields, which their values keep apart.
std::string body192() {
    proto::Rsp_MyPetMsg message;
    auto* m = &message;
    m->set_levelid(1);
    m->set_hunger(2);
    m->set_hungerremaintime(3);
    m->set_areaid(4);
    m->set_searchtime(5);
    m->set_status(6);
    m->set_feedcoin(7);
    m->set_searchcount(8);
    {
        auto* e1 = m->add_countlist();
        e1->set_countindex(9);
        e1->set_fetchflag(10);
    }
    {
        auto* e1 = m->add_countlist();
        e1->set_countindex(11);
        e1->set_fetchflag(12);
    }
    m->set_nickname("s13");
    m->set_statusbit(14);
    return message.SerializeAsString();
}

std::string body193() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// The goods are like those of body109, but the amount field is called num. After areaid 1 and
// awardcoins 2 they run from 3 to "s6" and from 7 to "s10".
std::string body194() {
    proto::Rsp_FetchAwards message;
    auto* m = &message;
    m->set_areaid(1);
    m->set_awardcoins(2);
    {
        auto* e1 = m->add_ggoodsinfos();
        e1->set_type(3);
        e1->set_subtype(4);
        e1->set_num(5);
        e1->set_desc("s6");
    }
    {
        auto* e1 = m->add_ggoodsinfos();
        e1->set_type(7);
        e1->set_subtype(8);
        e1->set_num(9);
        e1->set_desc("s10");
    }
    return message.SerializeAsString();
}

std::string body195() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body196() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body197() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

}  // namespace answer_samples
