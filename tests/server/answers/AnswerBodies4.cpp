/*
 * Builds filled protobuf messages and returns each one as serialized bytes, with one function per
 * numbered answer. A function creates a local message, sets its scalars through m and its nested
 * records through e1 and e2, then serializes it into the returned string. The functions neither
 * call one another nor share state, so they can run in any order and repeat calls build the same
 * content. Counting restarts at 1 in each function, so a value identifies a field only within its
 * own body. Since values do not repeat inside a body, a field decoded into the wrong place shows
 * up as a wrong number or text.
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

// Flat message with 50 scalars in three runs: 1 to 21, then the same 21 fields again with the yday
// suffix as 22 to 42, then 43 to 50 without counterparts. Inserting a field means renumbering
// everything after it, and any expected values checked against this body move with it.
std::string body100020() {
    rank::Rsp_MyRankMsg message;
    // The pointer only gives the top level a short name; the message stays a local object. Deeper
    // levels follow the same scheme, e1 for a record inside m and e2 for a record inside e1.
    auto* m = &message;
    // Counting begins at 1, not 0, so no number here equals the protobuf default. Under proto3
    // rules a plain scalar set to 0 is left out of the bytes and could not be told from a field
    // that was never set.
    m->set_pointsrank(1);
    m->set_pointsrankup(2);
    m->set_coinrank(3);
    m->set_coinrankup(4);
    m->set_viplv(5);
    m->set_titlename("s6");
    m->set_points(7);
    m->set_coins(8);
    m->set_paycoinrank(9);
    m->set_paycoinrankup(10);
    m->set_paycoin(11);
    m->set_wincoinrank(12);
    m->set_wincoinrankup(13);
    m->set_wincoin(14);
    m->set_playcardcountrank(15);
    m->set_playcardcountrankup(16);
    m->set_playcardcount(17);
    m->set_gradeactiverank(18);
    m->set_gradeactiverankup(19);
    m->set_activeval(20);
    m->set_gradelevel("s21");
    // Each yday value is its counterpart plus 21: pointsrank 1 pairs with 22, titlename s6 with
    // s27, gradelevel s21 with s42. A mix-up of the two runs is therefore off by exactly 21.
    m->set_pointsrankyday(22);
    m->set_pointsrankupyday(23);
    m->set_coinrankyday(24);
    m->set_coinrankupyday(25);
    m->set_viplvyday(26);
    m->set_titlenameyday("s27");
    m->set_pointsyday(28);
    m->set_coinsyday(29);
    m->set_paycoinrankyday(30);
    m->set_paycoinrankupyday(31);
    m->set_paycoinyday(32);
    m->set_wincoinrankyday(33);
    m->set_wincoinrankupyday(34);
    m->set_wincoinyday(35);
    m->set_playcardcountrankyday(36);
    m->set_playcardcountrankupyday(37);
    m->set_playcardcountyday(38);
    m->set_gradeactiverankyday(39);
    m->set_gradeactiverankupyday(40);
    m->set_activevalyday(41);
    m->set_gradelevelyday("s42");
    // These last eight fields have no yday twin, so the plus 21 relation ends at 42.
    m->set_matchpointrank(43);
    m->set_matchweekrank(44);
    m->set_userglmoursrank(45);
    m->set_getuserglmoursval(46);
    m->set_userglmoursup(47);
    m->set_paymoneyrank(48);
    m->set_paymoneyrankup(49);
    m->set_paymoney(50);
    // The string is returned by value and holds its own copy of the data, so it outlives the local
    // message. SerializeAsString reports failure only as an empty string, so an empty result from
    // a body with fields set means that serialization failed.
    return message.SerializeAsString();
}

// Two parallel sets of fields, suffixed cz and yq, held flat in one message instead of as two
// records. The numbering follows the order of the fields, so the distance between partners changes
// partway through.
std::string body100021() {
    rank::Rsp_jinrizhixingMsg message;
    auto* m = &message;
    m->set_nicknamecz("s1");
    m->set_picurlcz("s2");
    m->set_coincz(3);
    m->set_pointscz(4);
    m->set_wincz(5);
    m->set_losscz(6);
    m->set_equalcz(7);
    m->set_achieveidcz(8);
    m->set_sexcz(9);
    // The first nine yq fields sit nine above their cz partners: nicknamecz is s1 and nicknameyq
    // s10, sexcz is 9 and sexyq 18.
    m->set_nicknameyq("s10");
    m->set_picurlyq("s11");
    m->set_coinyq(12);
    m->set_pointsyq(13);
    m->set_winyq(14);
    m->set_lossyq(15);
    m->set_equalyq(16);
    m->set_achieveidyq(17);
    m->set_sexyq(18);
    // From here the two sets alternate, so partners are neighbours: userid 19 and 20, viplv 21 and
    // 22, up to openid s27 and s28.
    m->set_useridcz(19);
    m->set_useridyq(20);
    m->set_viplvcz(21);
    m->set_viplvyq(22);
    m->set_picurl2cz("s23");
    m->set_picurl2yq("s24");
    m->set_thirdintextracz(25);
    m->set_thirdintextrayq(26);
    m->set_openidcz("s27");
    m->set_openidyq("s28");
    return message.SerializeAsString();
}

// Two lists of two records with 15 fields each, counted straight through: the records start at 1,
// 16, 31 and 46, and the last value is s60. The count does not restart at the second list, so a
// record placed in the wrong list can be recognised by its values.
std::string body100022() {
    rank::Rsp_CoinRankList message;
    auto* m = &message;
    {
        // add_msg appends an empty record and returns a pointer to it; the message owns the
        // record, so nothing is freed here. The braces limit e1 to one record, which lets the next
        // block reuse the name without writing to this one.
        auto* e1 = m->add_msg();
        e1->set_nickname("s1");
        e1->set_picurl("s2");
        e1->set_points(3);
        e1->set_coin(4);
        e1->set_up(5);
        e1->set_userid(6);
        e1->set_win(7);
        e1->set_loss(8);
        e1->set_equal(9);
        e1->set_achieveid(10);
        e1->set_sex(11);
        e1->set_viplv(12);
        e1->set_picurl2("s13");
        e1->set_thirdintextra(14);
        e1->set_openid("s15");
    }
    {
        // A second element makes order and count visible: a reader that keeps just the first or
        // the last record of a list loses values. Elements of one repeated field are serialized in
        // the order they were added, so swapping these blocks would change the bytes.
        auto* e1 = m->add_msg();
        e1->set_nickname("s16");
        e1->set_picurl("s17");
        e1->set_points(18);
        e1->set_coin(19);
        e1->set_up(20);
        e1->set_userid(21);
        e1->set_win(22);
        e1->set_loss(23);
        e1->set_equal(24);
        e1->set_achieveid(25);
        e1->set_sex(26);
        e1->set_viplv(27);
        e1->set_picurl2("s28");
        e1->set_thirdintextra(29);
        e1->set_openid("s30");
    }
    {
        // Another repeated field of the same message. The serializer writes fields by field
        // number, so the place of this block relative to the msg blocks affects the numbering of
        // values but not the layout of the bytes.
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s31");
        e1->set_picurl("s32");
        e1->set_points(33);
        e1->set_coin(34);
        e1->set_up(35);
        e1->set_userid(36);
        e1->set_win(37);
        e1->set_loss(38);
        e1->set_equal(39);
        e1->set_achieveid(40);
        e1->set_sex(41);
        e1->set_viplv(42);
        e1->set_picurl2("s43");
        e1->set_thirdintextra(44);
        e1->set_openid("s45");
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s46");
        e1->set_picurl("s47");
        e1->set_points(48);
        e1->set_coin(49);
        e1->set_up(50);
        e1->set_userid(51);
        e1->set_win(52);
        e1->set_loss(53);
        e1->set_equal(54);
        e1->set_achieveid(55);
        e1->set_sex(56);
        e1->set_viplv(57);
        e1->set_picurl2("s58");
        e1->set_thirdintextra(59);
        e1->set_openid("s60");
    }
    return message.SerializeAsString();
}

// Same shape as body100022, but each record has 16 fields because titlename comes in between viplv
// and picurl2. The records start at 1, 17, 33 and 49 and the last value is s64.
std::string body100023() {
    rank::Rsp_PointsRankList message;
    auto* m = &message;
    {
        auto* e1 = m->add_msg();
        e1->set_nickname("s1");
        e1->set_picurl("s2");
        e1->set_points(3);
        e1->set_coin(4);
        e1->set_up(5);
        e1->set_userid(6);
        e1->set_win(7);
        e1->set_loss(8);
        e1->set_equal(9);
        e1->set_achieveid(10);
        e1->set_sex(11);
        e1->set_viplv(12);
        // The additional field shifts the rest of the record by one against body100022: picurl2 is
        // s14 here and s13 there.
        e1->set_titlename("s13");
        e1->set_picurl2("s14");
        e1->set_thirdintextra(15);
        e1->set_openid("s16");
    }
    {
        auto* e1 = m->add_msg();
        e1->set_nickname("s17");
        e1->set_picurl("s18");
        e1->set_points(19);
        e1->set_coin(20);
        e1->set_up(21);
        e1->set_userid(22);
        e1->set_win(23);
        e1->set_loss(24);
        e1->set_equal(25);
        e1->set_achieveid(26);
        e1->set_sex(27);
        e1->set_viplv(28);
        e1->set_titlename("s29");
        e1->set_picurl2("s30");
        e1->set_thirdintextra(31);
        e1->set_openid("s32");
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s33");
        e1->set_picurl("s34");
        e1->set_points(35);
        e1->set_coin(36);
        e1->set_up(37);
        e1->set_userid(38);
        e1->set_win(39);
        e1->set_loss(40);
        e1->set_equal(41);
        e1->set_achieveid(42);
        e1->set_sex(43);
        e1->set_viplv(44);
        e1->set_titlename("s45");
        e1->set_picurl2("s46");
        e1->set_thirdintextra(47);
        e1->set_openid("s48");
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s49");
        e1->set_picurl("s50");
        e1->set_points(51);
        e1->set_coin(52);
        e1->set_up(53);
        e1->set_userid(54);
        e1->set_win(55);
        e1->set_loss(56);
        e1->set_equal(57);
        e1->set_achieveid(58);
        e1->set_sex(59);
        e1->set_viplv(60);
        e1->set_titlename("s61");
        e1->set_picurl2("s62");
        e1->set_thirdintextra(63);
        e1->set_openid("s64");
    }
    return message.SerializeAsString();
}

// Fills a single list, with records of 14 fields that end at thirdintextra and have no openid. The
// second record starts at s15 and the body ends at 28.
std::string body100024() {
    rank::Rsp_AchieveRankList message;
    auto* m = &message;
    {
        auto* e1 = m->add_msg();
        e1->set_nickname("s1");
        e1->set_picurl("s2");
        e1->set_points(3);
        e1->set_coin(4);
        e1->set_up(5);
        e1->set_userid(6);
        e1->set_win(7);
        e1->set_loss(8);
        e1->set_equal(9);
        e1->set_achieveid(10);
        e1->set_sex(11);
        e1->set_viplv(12);
        e1->set_picurl2("s13");
        e1->set_thirdintextra(14);
    }
    {
        auto* e1 = m->add_msg();
        e1->set_nickname("s15");
        e1->set_picurl("s16");
        e1->set_points(17);
        e1->set_coin(18);
        e1->set_up(19);
        e1->set_userid(20);
        e1->set_win(21);
        e1->set_loss(22);
        e1->set_equal(23);
        e1->set_achieveid(24);
        e1->set_sex(25);
        e1->set_viplv(26);
        e1->set_picurl2("s27");
        e1->set_thirdintextra(28);
    }
    return message.SerializeAsString();
}

// Short records of four fields in two lists, with the first list filled through add_msgtoday and
// not add_msg. Record n, counted from 0 over both lists, starts at 4n + 1, so the first
// msgyesterday record begins at s9.
std::string body100025() {
    rank::Rsp_PlayCardCountList message;
    auto* m = &message;
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s1");
        e1->set_playcardcount(2);
        e1->set_up(3);
        e1->set_userid(4);
    }
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s5");
        e1->set_playcardcount(6);
        e1->set_up(7);
        e1->set_userid(8);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s9");
        e1->set_playcardcount(10);
        e1->set_up(11);
        e1->set_userid(12);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s13");
        e1->set_playcardcount(14);
        e1->set_up(15);
        e1->set_userid(16);
    }
    return message.SerializeAsString();
}

// Five fields per record, two of them texts, over two lists of two. The records start at s1, s6,
// s11 and s16, and the count ends at 20.
std::string body100026() {
    rank::Rsp_GradeActiveList message;
    auto* m = &message;
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s1");
        e1->set_gradelevel("s2");
        e1->set_activeval(3);
        e1->set_up(4);
        e1->set_userid(5);
    }
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s6");
        e1->set_gradelevel("s7");
        e1->set_activeval(8);
        e1->set_up(9);
        e1->set_userid(10);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s11");
        e1->set_gradelevel("s12");
        e1->set_activeval(13);
        e1->set_up(14);
        e1->set_userid(15);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s16");
        e1->set_gradelevel("s17");
        e1->set_activeval(18);
        e1->set_up(19);
        e1->set_userid(20);
    }
    return message.SerializeAsString();
}

// Three lists with two kinds of record: four records of seven fields use up 1 to 28, then two
// award records of two fields take 29 to 32. Here picurl follows userid, unlike body100022 where
// it follows nickname, so blocks cannot be copied between the two without renumbering.
std::string body100027() {
    rank::Rsp_PayCoinRankList message;
    auto* m = &message;
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s1");
        e1->set_paycoin(2);
        e1->set_up(3);
        e1->set_userid(4);
        e1->set_picurl("s5");
        e1->set_picurl2("s6");
        e1->set_thirdintextra(7);
    }
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s8");
        e1->set_paycoin(9);
        e1->set_up(10);
        e1->set_userid(11);
        e1->set_picurl("s12");
        e1->set_picurl2("s13");
        e1->set_thirdintextra(14);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s15");
        e1->set_paycoin(16);
        e1->set_up(17);
        e1->set_userid(18);
        e1->set_picurl("s19");
        e1->set_picurl2("s20");
        e1->set_thirdintextra(21);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s22");
        e1->set_paycoin(23);
        e1->set_up(24);
        e1->set_userid(25);
        e1->set_picurl("s26");
        e1->set_picurl2("s27");
        e1->set_thirdintextra(28);
    }
    {
        // The count carries on from the rank records although this record type is different, so
        // rank starts at 29 and not at 1.
        auto* e1 = m->add_msgawardcfg();
        e1->set_rank(29);
        e1->set_awardpercent(30);
    }
    {
        auto* e1 = m->add_msgawardcfg();
        e1->set_rank(31);
        e1->set_awardpercent(32);
    }
    return message.SerializeAsString();
}

// Has the same layout and the same values as body100025, with wincoin where that one has
// playcardcount. The values alone therefore do not tell the two bodies apart; the message type has
// to be known.
std::string body100028() {
    rank::Rsp_WinCoinRankList message;
    auto* m = &message;
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s1");
        e1->set_wincoin(2);
        e1->set_up(3);
        e1->set_userid(4);
    }
    {
        auto* e1 = m->add_msgtoday();
        e1->set_nickname("s5");
        e1->set_wincoin(6);
        e1->set_up(7);
        e1->set_userid(8);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s9");
        e1->set_wincoin(10);
        e1->set_up(11);
        e1->set_userid(12);
    }
    {
        auto* e1 = m->add_msgyesterday();
        e1->set_nickname("s13");
        e1->set_wincoin(14);
        e1->set_up(15);
        e1->set_userid(16);
    }
    return message.SerializeAsString();
}

// Scalars come first and take 1 to 3, so the list begins at 4. With five fields per record the
// second one starts at 9 and the body ends at 13.
std::string body100029() {
    rank::Ans_TotalMatchPointsRank message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_mytotalmatchpoints(2);
    m->set_mytotalmatchrank(3);
    {
        auto* e1 = m->add_list();
        e1->set_userid(4);
        e1->set_nickname("s5");
        e1->set_matchpoints(6);
        // Set from a number despite its name, so it takes a plain 7 and not s7.
        e1->set_gradename(7);
        e1->set_up(8);
    }
    {
        auto* e1 = m->add_list();
        e1->set_userid(9);
        e1->set_nickname("s10");
        e1->set_matchpoints(11);
        e1->set_gradename(12);
        e1->set_up(13);
    }
    return message.SerializeAsString();
}

// Mirrors body100029 value for value, with week fields in place of the total ones. A change to the
// record type used by one list has to be checked against the other as well.
std::string body100030() {
    rank::Ans_WeekMatchPointsRank message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_myweekmatchpoints(2);
    m->set_myweekmatchrank(3);
    {
        auto* e1 = m->add_list();
        e1->set_userid(4);
        e1->set_nickname("s5");
        e1->set_matchpoints(6);
        e1->set_gradename(7);
        e1->set_up(8);
    }
    {
        auto* e1 = m->add_list();
        e1->set_userid(9);
        e1->set_nickname("s10");
        e1->set_matchpoints(11);
        e1->set_gradename(12);
        e1->set_up(13);
    }
    return message.SerializeAsString();
}

// One list of two records with nine fields each: 1 to 9, then 10 to 18. Both records go through
// add_userglamourmsg, so they are separate elements and the second does not overwrite the first.
std::string body100031() {
    rank::Rsp_GetGlamourVal message;
    auto* m = &message;
    {
        auto* e1 = m->add_userglamourmsg();
        e1->set_userid(1);
        e1->set_nickname("s2");
        e1->set_picurl("s3");
        e1->set_userglamourval(4);
        e1->set_up(5);
        e1->set_picurl2("s6");
        e1->set_thirdintextra(7);
        e1->set_viplv(8);
        e1->set_onlineflag(9);
    }
    {
        auto* e1 = m->add_userglamourmsg();
        e1->set_userid(10);
        e1->set_nickname("s11");
        e1->set_picurl("s12");
        e1->set_userglamourval(13);
        e1->set_up(14);
        e1->set_picurl2("s15");
        e1->set_thirdintextra(16);
        e1->set_viplv(17);
        e1->set_onlineflag(18);
    }
    return message.SerializeAsString();
}

// A single scalar is the whole body, so the result is just a few bytes long and still not empty.
std::string body100032() {
    rank::Rsp_PayCoinAwardMsg message;
    auto* m = &message;
    m->set_fetchflag(1);
    return message.SerializeAsString();
}

// Eight fields per record, so a field of the second record is its partner in the first plus 8:
// petlevel 2 and 10, fetchdesc s4 and s12.
std::string body100033() {
    rank::Rsp_PetFetchNumMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_userpetfetchlist();
        e1->set_nickname("s1");
        e1->set_petlevel(2);
        e1->set_fetchnum(3);
        e1->set_fetchdesc("s4");
        e1->set_picurl("s5");
        e1->set_picurl2("s6");
        e1->set_thirdintextra(7);
        e1->set_viplv(8);
    }
    {
        auto* e1 = m->add_userpetfetchlist();
        e1->set_nickname("s9");
        e1->set_petlevel(10);
        e1->set_fetchnum(11);
        e1->set_fetchdesc("s12");
        e1->set_picurl("s13");
        e1->set_picurl2("s14");
        e1->set_thirdintextra(15);
        e1->set_viplv(16);
    }
    return message.SerializeAsString();
}

// Ten fields per record, so partners differ by 10: userid 1 and 11, devicetoken s10 and s20. In
// this record nickname is ninth and not near the start, which is why it holds s9.
std::string body100034() {
    rank::Rsp_GameFriend message;
    auto* m = &message;
    {
        auto* e1 = m->add_myfriendinfo();
        e1->set_userid(1);
        e1->set_coin(2);
        e1->set_win(3);
        e1->set_openid("s4");
        e1->set_picurl("s5");
        e1->set_picurl2("s6");
        e1->set_nextgivingtime(7);
        e1->set_viplv(8);
        e1->set_nickname("s9");
        e1->set_devicetoken("s10");
    }
    {
        auto* e1 = m->add_myfriendinfo();
        e1->set_userid(11);
        e1->set_coin(12);
        e1->set_win(13);
        e1->set_openid("s14");
        e1->set_picurl("s15");
        e1->set_picurl2("s16");
        e1->set_nextgivingtime(17);
        e1->set_viplv(18);
        e1->set_nickname("s19");
        e1->set_devicetoken("s20");
    }
    return message.SerializeAsString();
}

// Flat body of two numbers. Its message comes from the act namespace, whereas the bodies before it
// use rank.
std::string body100050() {
    act::Ans_QueryVipDailyGiving message;
    auto* m = &message;
    m->set_canget(1);
    m->set_givingcoin(2);
    return message.SerializeAsString();
}

// The three amounts get different values, so swapping any two of them on reading gives a visible
// mismatch.
std::string body100051() {
    act::Ans_GetVipDailyGiving message;
    auto* m = &message;
    m->set_coins(1);
    m->set_points(2);
    m->set_fare(3);
    return message.SerializeAsString();
}

// Holds values for a current and a next step side by side: curactivegrade 2 and curgradeaward 3
// against nextactivegrade 4 and nextactiveawrad 6, with disactiveval 5 in between.
std::string body100060() {
    test::Ans_QueryActiveGradeGiving message;
    auto* m = &message;
    m->set_canget(1);
    m->set_curactivegrade(2);
    m->set_curgradeaward(3);
    m->set_nextactivegrade(4);
    m->set_disactiveval(5);
    m->set_nextactiveawrad(6);
    return message.SerializeAsString();
}

std::string body100061() {
    test::Ans_GetActiveGradeGiving message;
    auto* m = &message;
    m->set_coins(1);
    return message.SerializeAsString();
}

// Each record has three numbers, so canget is 1 in the first and 4 in the second. These are
// markers, not realistic flag values, and code under test should not be expected to accept them as
// meaningful input.
std::string body100070() {
    rank::Ans_QueryRankAward message;
    auto* m = &message;
    {
        auto* e1 = m->add_rankawardmsg();
        e1->set_canget(1);
        e1->set_rankaward(2);
        e1->set_ranktype(3);
    }
    {
        auto* e1 = m->add_rankawardmsg();
        e1->set_canget(4);
        e1->set_rankaward(5);
        e1->set_ranktype(6);
    }
    return message.SerializeAsString();
}

// Has rankaward and ranktype in the same order as the records of body100070, but without canget in
// front, so they are 1 and 2 here and not 2 and 3.
std::string body100071() {
    rank::Ans_GetRankAward message;
    auto* m = &message;
    m->set_rankaward(1);
    m->set_ranktype(2);
    return message.SerializeAsString();
}

// The next two functions use this same type with these same values, so all three return equal
// content. Protobuf bytes do not name their message type, so only the answer number tells which
// one a body belongs to.
std::string body200001() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// Kept as a function of its own so that this answer number has its own body; a later change to its
// message type then leaves body200001 and body200003 alone.
std::string body200002() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body200003() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// Each record has seven numbers, 1 to 7 and then 8 to 14. body200005 and body200010 set the same
// seven fields, but in a single nested record and not in a list.
std::string body200004() {
    match::Ans_MyApplyMatchInfo message;
    auto* m = &message;
    {
        auto* e1 = m->add_reglist();
        e1->set_gameid(1);
        e1->set_matchid(2);
        e1->set_serverid(3);
        e1->set_sceneid(4);
        e1->set_timestart(5);
        e1->set_timeend(6);
        e1->set_numapply(7);
    }
    {
        auto* e1 = m->add_reglist();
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

std::string body200005() {
    match::Ans_MatchStart message;
    auto* m = &message;
    {
        // mutable_matchinfo creates the nested record on first use and marks it as present.
        // Calling it again returns the same record, so a second block like this would overwrite
        // these values where an add_ call would append.
        auto* e1 = m->mutable_matchinfo();
        e1->set_gameid(1);
        e1->set_matchid(2);
        e1->set_serverid(3);
        e1->set_sceneid(4);
        e1->set_timestart(5);
        e1->set_timeend(6);
        e1->set_numapply(7);
    }
    return message.SerializeAsString();
}

// One nested record and no scalars of its own, so the inner fields take 1 to 5 directly.
std::string body200006() {
    match::Ans_UserMatchRecord message;
    auto* m = &message;
    {
        auto* e1 = m->mutable_recordinfo();
        e1->set_matchid(1);
        e1->set_playtime(2);
        e1->set_bestrank(3);
        e1->set_wincount(4);
        e1->set_winplayer(5);
    }
    return message.SerializeAsString();
}

// A list with scalars on both sides: 1 to 3 before it, two records of seven fields as 4 to 10 and
// 11 to 17, then endindex as 18.
std::string body200007() {
    match::Ans_GetMatchPlayerList message;
    auto* m = &message;
    m->set_matchid(1);
    m->set_startindex(2);
    m->set_totalplayernum(3);
    {
        auto* e1 = m->add_playlist();
        e1->set_userid(4);
        e1->set_nickname("s5");
        e1->set_sex(6);
        e1->set_coin(7);
        e1->set_point(8);
        e1->set_rank(9);
        e1->set_status(10);
    }
    {
        auto* e1 = m->add_playlist();
        e1->set_userid(11);
        e1->set_nickname("s12");
        e1->set_sex(13);
        e1->set_coin(14);
        e1->set_point(15);
        e1->set_rank(16);
        e1->set_status(17);
    }
    // Set after the list because the count follows the field order of the message. Moving it up
    // beside startindex would break the sequence, though the bytes would stay the same as long as
    // the value does.
    m->set_endindex(18);
    return message.SerializeAsString();
}

// The nested record uses 1 to 5, and the outer scalar that follows continues with 6.
std::string body200008() {
    match::Ans_MyMatchResult message;
    auto* m = &message;
    {
        auto* e1 = m->mutable_result();
        e1->set_userid(1);
        e1->set_nickname("s2");
        e1->set_rank(3);
        e1->set_score(4);
        e1->set_picurl("s5");
    }
    m->set_isrise(6);
    return message.SerializeAsString();
}

// Combines a singular record and a list whose records have the same five fields. After the scalars
// 1 and 2, myresults holds 3 to 7 and the two userresults hold 8 to 12 and 13 to 17, so the values
// show which field a record was read from.
std::string body200009() {
    match::Ans_MatchResult message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_matchid(2);
    {
        // Despite its plural name this is a singular field, reached through mutable_ and not add_,
        // so it holds one record.
        auto* e1 = m->mutable_myresults();
        e1->set_userid(3);
        e1->set_nickname("s4");
        e1->set_rank(5);
        e1->set_score(6);
        e1->set_picurl("s7");
    }
    {
        auto* e1 = m->add_userresults();
        e1->set_userid(8);
        e1->set_nickname("s9");
        e1->set_rank(10);
        e1->set_score(11);
        e1->set_picurl("s12");
    }
    {
        auto* e1 = m->add_userresults();
        e1->set_userid(13);
        e1->set_nickname("s14");
        e1->set_rank(15);
        e1->set_score(16);
        e1->set_picurl("s17");
    }
    return message.SerializeAsString();
}

// Sets the same nested fields to the same values as body200005, but in a different message type.
// The two have to be kept in step if the nested record gains a field.
std::string body200010() {
    match::Ans_MatchInfo message;
    auto* m = &message;
    {
        auto* e1 = m->mutable_matchinfo();
        e1->set_gameid(1);
        e1->set_matchid(2);
        e1->set_serverid(3);
        e1->set_sceneid(4);
        e1->set_timestart(5);
        e1->set_timeend(6);
        e1->set_numapply(7);
    }
    return message.SerializeAsString();
}

// The deepest nesting here: a list of configurations, each with a list of rewards, each with a
// list of texts. One configuration uses 15 values: eight scalars, two rewards of three values
// each, and desc. The first spans 1 to 15 and the second 16 to 30.
std::string body200011() {
    match::Ans_MatchCfg message;
    auto* m = &message;
    {
        auto* e1 = m->add_matchcfglist();
        e1->set_matchid(1);
        e1->set_serverid(2);
        e1->set_sceneid(3);
        e1->set_minplayer(4);
        e1->set_maxplayer(5);
        e1->set_apllycoin(6);
        e1->set_entercoinlower(7);
        e1->set_entercoinupper(8);
        {
            // e2 belongs to the configuration that e1 points to, so this block must stay inside
            // the braces of that configuration. Moved out, it would not compile or would attach
            // the reward to another record.
            auto* e2 = e1->add_rewardarr();
            e2->set_rankto(9);
            // info is a repeated text, so add_info appends one entry and each entry takes a number
            // of its own: rankto is 9, the texts are s10 and s11.
            e2->add_info("s10");
            e2->add_info("s11");
        }
        {
            auto* e2 = e1->add_rewardarr();
            e2->set_rankto(12);
            e2->add_info("s13");
            e2->add_info("s14");
        }
        // Comes after both rewards in the count, so it is s15 and not s9. Adding a third reward of
        // this shape would push it to s18.
        e1->set_desc("s15");
    }
    {
        // Same shape as the first configuration with 15 added throughout: matchid 1 becomes 16,
        // the first rankto 9 becomes 24, desc s15 becomes s30.
        auto* e1 = m->add_matchcfglist();
        e1->set_matchid(16);
        e1->set_serverid(17);
        e1->set_sceneid(18);
        e1->set_minplayer(19);
        e1->set_maxplayer(20);
        e1->set_apllycoin(21);
        e1->set_entercoinlower(22);
        e1->set_entercoinupper(23);
        {
            auto* e2 = e1->add_rewardarr();
            e2->set_rankto(24);
            e2->add_info("s25");
            e2->add_info("s26");
        }
        {
            auto* e2 = e1->add_rewardarr();
            e2->set_rankto(27);
            e2->add_info("s28");
            e2->add_info("s29");
        }
        e1->set_desc("s30");
    }
    return message.SerializeAsString();
}

// Scalars surround the list again: 1 to 3 first, two records of seven fields as 4 to 17, then five
// more scalars as 18 to 22.
std::string body200012() {
    match::Ans_UserCurMatchingInfo message;
    auto* m = &message;
    m->set_curturn(1);
    m->set_curpockround(2);
    m->set_maxpockround(3);
    {
        auto* e1 = m->add_usermatchinfo();
        e1->set_userid(4);
        e1->set_nickname("s5");
        e1->set_rank(6);
        e1->set_score(7);
        e1->set_turnscore(8);
        e1->set_isout(9);
        e1->set_status(10);
    }
    {
        auto* e1 = m->add_usermatchinfo();
        e1->set_userid(11);
        e1->set_nickname("s12");
        e1->set_rank(13);
        e1->set_score(14);
        e1->set_turnscore(15);
        e1->set_isout(16);
        e1->set_status(17);
    }
    // Continues from the last record, whose status is 17. A change in the size or number of
    // records above shifts these five values too.
    m->set_matchperiod(18);
    m->set_curoutnum(19);
    m->set_matchid(20);
    m->set_curtrunlivenum(21);
    m->set_curturnjoinnum(22);
    return message.SerializeAsString();
}

// Unlike the record lists, tablelist is a repeated number, so it is filled by passing each value
// to add_tablelist and there is no element pointer to work with.
std::string body200013() {
    match::Ans_TurnRemain message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_matchid(2);
    m->set_remaintable(3);
    m->set_isfinal(4);
    // Two entries, 5 and 6, so that the order and the length of the list can both be checked after
    // decoding.
    m->add_tablelist(5);
    m->add_tablelist(6);
    return message.SerializeAsString();
}

}  // namespace answer_samples
