/*
 * Fills protobuf messages with marker values and returns each one as its serialised bytes. Every
 * function stands alone: it makes local messages, fills them through setters and through the
 * pointers that the add_ and mutable_ calls hand out, and serialises the outermost one last.
 * Nothing is shared between the functions, so they can run in any order and hold the same values
 * each time. Repeated fields get two entries with different values, so a swapped, dropped or
 * doubled entry shows up after decoding.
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

// Each entry takes four numbers, so a field of the second entry lies four above the same field of
// the first: type is 2 and then 6, desc "s5" and then "s9".
std::string body198() {
    proto::Rsp_SearchCountAwards message;
    auto* m = &message;
    m->set_countindex(1);
    {
        // The pointer refers to the new entry inside the message, not to a copy, so the setters
        // below fill the message itself. The braces end its scope, which lets the next entry use
        // the name e1 again. Entries reach the reader in the order of the add_ calls.
        auto* e1 = m->add_countawards();
        e1->set_type(2);
        e1->set_subtype(3);
        e1->set_num(4);
        e1->set_desc("s5");
    }
    {
        auto* e1 = m->add_countawards();
        e1->set_type(6);
        e1->set_subtype(7);
        e1->set_num(8);
        e1->set_desc("s9");
    }
    // The string is a snapshot that outlives the local message. This has to come after the last
    // setter, since later changes would not reach the bytes.
    return message.SerializeAsString();
}

// Six numbers go to the table itself and 34 to each of the four records, so seatid is 7, 41, 75
// and 109 and the last value is 6 + 4 * 34 = 142. One more field in that record moves the later
// numbers by one per record, and the last becomes 146.
std::string body200() {
    tutorial::Ans_Pro_OnEnterTable message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_senceid(2);
    m->set_roomid(3);
    m->set_tableid(4);
    m->set_tablename("s5");
    m->set_tabletype(6);
    {
        auto* e1 = m->add_players();
        e1->set_seatid(7);
        e1->set_userid(8);
        e1->set_nickname("s9");
        e1->set_headurl("s10");
        e1->set_isadmin(11);
        e1->set_win(12);
        e1->set_loss(13);
        e1->set_equal(14);
        e1->set_esc(15);
        e1->set_coin(16);
        e1->set_points(17);
        e1->set_sex(18);
        e1->set_achieveid(19);
        e1->set_gameboxid(20);
        e1->set_viplv(21);
        e1->set_gradelv(22);
        e1->set_curacitveval(23);
        e1->set_matchpoints(24);
        e1->set_matchrank(25);
        e1->set_matchweekrank(26);
        e1->set_gamegold(27);
        {
            // Counting steps into the nested list at the place where it stands among the setters:
            // gamegold is 27, the two entries take 28 to 35, and picurl2 goes on with "s36".
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(28);
            e2->set_sendnum(29);
            e2->set_receivenum(30);
            e2->set_remainnum(31);
        }
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(32);
            e2->set_sendnum(33);
            e2->set_receivenum(34);
            e2->set_remainnum(35);
        }
        e1->set_picurl2("s36");
        e1->set_thirdintextra(37);
        e1->set_glamourval(38);
        e1->set_openid("s39");
        e1->set_plattype(40);
    }
    {
        auto* e1 = m->add_players();
        e1->set_seatid(41);
        e1->set_userid(42);
        e1->set_nickname("s43");
        e1->set_headurl("s44");
        e1->set_isadmin(45);
        e1->set_win(46);
        e1->set_loss(47);
        e1->set_equal(48);
        e1->set_esc(49);
        e1->set_coin(50);
        e1->set_points(51);
        e1->set_sex(52);
        e1->set_achieveid(53);
        e1->set_gameboxid(54);
        e1->set_viplv(55);
        e1->set_gradelv(56);
        e1->set_curacitveval(57);
        e1->set_matchpoints(58);
        e1->set_matchrank(59);
        e1->set_matchweekrank(60);
        e1->set_gamegold(61);
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(62);
            e2->set_sendnum(63);
            e2->set_receivenum(64);
            e2->set_remainnum(65);
        }
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(66);
            e2->set_sendnum(67);
            e2->set_receivenum(68);
            e2->set_remainnum(69);
        }
        e1->set_picurl2("s70");
        e1->set_thirdintextra(71);
        e1->set_glamourval(72);
        e1->set_openid("s73");
        e1->set_plattype(74);
    }
    {
        // The list lookers takes the same setters as players, and counting goes on from 74 instead
        // of starting again. A record decoded into the wrong list can thus be told by its seatid:
        // 7 and 41 belong to players, 75 and 109 to lookers.
        auto* e1 = m->add_lookers();
        e1->set_seatid(75);
        e1->set_userid(76);
        e1->set_nickname("s77");
        e1->set_headurl("s78");
        e1->set_isadmin(79);
        e1->set_win(80);
        e1->set_loss(81);
        e1->set_equal(82);
        e1->set_esc(83);
        e1->set_coin(84);
        e1->set_points(85);
        e1->set_sex(86);
        e1->set_achieveid(87);
        e1->set_gameboxid(88);
        e1->set_viplv(89);
        e1->set_gradelv(90);
        e1->set_curacitveval(91);
        e1->set_matchpoints(92);
        e1->set_matchrank(93);
        e1->set_matchweekrank(94);
        e1->set_gamegold(95);
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(96);
            e2->set_sendnum(97);
            e2->set_receivenum(98);
            e2->set_remainnum(99);
        }
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(100);
            e2->set_sendnum(101);
            e2->set_receivenum(102);
            e2->set_remainnum(103);
        }
        e1->set_picurl2("s104");
        e1->set_thirdintextra(105);
        e1->set_glamourval(106);
        e1->set_openid("s107");
        e1->set_plattype(108);
    }
    {
        auto* e1 = m->add_lookers();
        e1->set_seatid(109);
        e1->set_userid(110);
        e1->set_nickname("s111");
        e1->set_headurl("s112");
        e1->set_isadmin(113);
        e1->set_win(114);
        e1->set_loss(115);
        e1->set_equal(116);
        e1->set_esc(117);
        e1->set_coin(118);
        e1->set_points(119);
        e1->set_sex(120);
        e1->set_achieveid(121);
        e1->set_gameboxid(122);
        e1->set_viplv(123);
        e1->set_gradelv(124);
        e1->set_curacitveval(125);
        e1->set_matchpoints(126);
        e1->set_matchrank(127);
        e1->set_matchweekrank(128);
        e1->set_gamegold(129);
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(130);
            e2->set_sendnum(131);
            e2->set_receivenum(132);
            e2->set_remainnum(133);
        }
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(134);
            e2->set_sendnum(135);
            e2->set_receivenum(136);
            e2->set_remainnum(137);
        }
        e1->set_picurl2("s138");
        e1->set_thirdintextra(139);
        e1->set_glamourval(140);
        e1->set_openid("s141");
        e1->set_plattype(142);
    }
    return message.SerializeAsString();
}

// The two numbers at the top belong to the whole list; each entry then takes six, 3 to 8 and 9 to
// 14. A playernum of 13 therefore comes from the second entry, and a 14 in its place is standnum.
std::string body201() {
    tutorial::Ans_Pro_GetTableListInfo message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_senceid(2);
    {
        auto* e1 = m->add_infos();
        e1->set_roomid(3);
        e1->set_tableid(4);
        e1->set_tablename("s5");
        e1->set_propid(6);
        e1->set_playernum(7);
        e1->set_standnum(8);
    }
    {
        auto* e1 = m->add_infos();
        e1->set_roomid(9);
        e1->set_tableid(10);
        e1->set_tablename("s11");
        e1->set_propid(12);
        e1->set_playernum(13);
        e1->set_standnum(14);
    }
    return message.SerializeAsString();
}

std::string body202() {
    tutorial::Ans_Pro_Chat message;
    auto* m = &message;
    m->set_fromuserid(1);
    m->set_msg("s2");
    m->set_fromnickname("s3");
    m->set_dmsg("s4");
    // On a repeated scalar, add_ appends a value and does not replace the earlier one. The list
    // holds 5 and then 6, each using up a number, so chatcoin goes on at 7.
    m->add_pubtouserid(5);
    m->add_pubtouserid(6);
    m->set_chatcoin(7);
    return message.SerializeAsString();
}

// Sets the same two values on the same type as body204, body207, body208 and body303. The bytes
// can't tell these five apart, so a mix-up among them has to be caught by something other than the
// content.
std::string body203() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body204() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body207() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body208() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// The record takes the same setters as an entry of players in body200, but counting starts at 1,
// so each number is six lower than in the first entry there: seatid is 1 against 7, plattype 34
// against 40.
std::string body210() {
    tutorial::Ans_Pro_AddTablePlayer message;
    auto* m = &message;
    {
        // The first mutable_ call creates the nested record and marks it as present. A second call
        // would return the same record, where add_ would append another.
        auto* e1 = m->mutable_player();
        e1->set_seatid(1);
        e1->set_userid(2);
        e1->set_nickname("s3");
        e1->set_headurl("s4");
        e1->set_isadmin(5);
        e1->set_win(6);
        e1->set_loss(7);
        e1->set_equal(8);
        e1->set_esc(9);
        e1->set_coin(10);
        e1->set_points(11);
        e1->set_sex(12);
        e1->set_achieveid(13);
        e1->set_gameboxid(14);
        e1->set_viplv(15);
        e1->set_gradelv(16);
        e1->set_curacitveval(17);
        e1->set_matchpoints(18);
        e1->set_matchrank(19);
        e1->set_matchweekrank(20);
        e1->set_gamegold(21);
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(22);
            e2->set_sendnum(23);
            e2->set_receivenum(24);
            e2->set_remainnum(25);
        }
        {
            auto* e2 = e1->add_mygiftlist();
            e2->set_id(26);
            e2->set_sendnum(27);
            e2->set_receivenum(28);
            e2->set_remainnum(29);
        }
        e1->set_picurl2("s30");
        e1->set_thirdintextra(31);
        e1->set_glamourval(32);
        e1->set_openid("s33");
        e1->set_plattype(34);
    }
    return message.SerializeAsString();
}

// Departs from the counting used elsewhere: a record with coin alone set is serialised by itself,
// and its bytes become the field infos of the outer message. A reader has to parse twice, first
// the outer message and then infos as Ans_TablePlayerInfo, unlike body210, where the record is a
// nested message.
std::string body211() {
    tutorial::Ans_TablePlayerInfo delta;
    delta.set_coin(999);
    tutorial::Ans_Pro_TablePlayerInfoChange m;
    m.set_userid(2);
    // Takes the bytes of delta as they are now, so coin must be set before this line; a later
    // change to delta would not show in m.
    m.set_infos(delta.SerializeAsString());
    return m.SerializeAsString();
}

std::string body212() {
    tutorial::Ans_Pro_DelTablePlayer message;
    auto* m = &message;
    m->set_userid(1);
    return message.SerializeAsString();
}

std::string body213() {
    tutorial::Ans_Pro_NotifySitDown message;
    auto* m = &message;
    m->set_userid(1);
    m->set_seatid(2);
    return message.SerializeAsString();
}

std::string body214() {
    tutorial::Ans_Pro_NotifyStandUp message;
    auto* m = &message;
    m->set_userid(1);
    return message.SerializeAsString();
}

// Holds a single record under info, with the setters that body201 uses for its list entries. With
// only senceid ahead of it, roomid starts at 2 and standnum ends at 7.
std::string body215() {
    tutorial::Ans_Pro_SearchTable message;
    auto* m = &message;
    m->set_senceid(1);
    {
        auto* e1 = m->mutable_info();
        e1->set_roomid(2);
        e1->set_tableid(3);
        e1->set_tablename("s4");
        e1->set_propid(5);
        e1->set_playernum(6);
        e1->set_standnum(7);
    }
    return message.SerializeAsString();
}

// These are two separate lists, not one list of records, so counting runs through the first before
// it enters the second. Code that pairs them by index gets 1 with 3 and 2 with 4, which needs both
// lists to keep the same length.
std::string body216() {
    tutorial::Ans_GetPlayerNum message;
    auto* m = &message;
    m->add_senceids(1);
    m->add_senceids(2);
    m->add_nums(3);
    m->add_nums(4);
    return message.SerializeAsString();
}

std::string body218() {
    tutorial::Ans_NotifyTrusteeship message;
    auto* m = &message;
    m->set_userid(1);
    m->set_sign(2);
    return message.SerializeAsString();
}

// Despite the name of its type, this body is not zero bytes long, because option is set to 1.
// body305 builds the same content.
std::string body300() {
    tutorial::EmptyBody message;
    auto* m = &message;
    m->set_option(1);
    return message.SerializeAsString();
}

std::string body302() {
    tutorial::Pro_GameMsg message;
    auto* m = &message;
    m->set_roomid(1);
    m->set_tableid(2);
    m->set_gamecmdid(3);
    // A plain two-character text, not a serialised message like infos in body211. Parsing it as
    // protobuf fails: "s" (0x73) opens a group for field 14, and "4" (0x34) closes one for field
    // 6.
    m->set_parambytes("s4");
    return message.SerializeAsString();
}

std::string body303() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

std::string body305() {
    tutorial::EmptyBody message;
    auto* m = &message;
    m->set_option(1);
    return message.SerializeAsString();
}

std::string body308() {
    tutorial::GameNotifyMsg message;
    auto* m = &message;
    m->set_type(1);
    m->set_subtype(2);
    m->set_sendtype(3);
    m->set_msg("s4");
    // The single text msg is "s4"; the list param follows with "s5" and "s6". The order matters to
    // a reader that takes the parameters by position.
    m->add_param("s5");
    m->add_param("s6");
    return message.SerializeAsString();
}

// With no nested records, each value equals the place of its setter. A reader that reports 4 for
// curkeep has in fact taken maxkeep.
std::string body312() {
    tutorial::Ans_GetDailyAttStatus message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_att(2);
    m->set_curkeep(3);
    m->set_maxkeep(4);
    m->set_time(5);
    m->set_canget(6);
    m->set_reserve(7);
    return message.SerializeAsString();
}

// The four amounts differ, 2 to 5, so reading one under the name of another changes the result:
// points is 3 and fare is 4.
std::string body313() {
    tutorial::Ans_DoDailyAtt message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_coins(2);
    m->set_points(3);
    m->set_fare(4);
    m->set_givinggold(5);
    return message.SerializeAsString();
}

}  // namespace answer_samples
