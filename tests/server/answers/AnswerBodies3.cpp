/*
 * Builds serialised protobuf bodies from fixed marker values, from messages with no field set up
 * to configurations nested four records deep. A function creates its message locally, walks down
 * through pointers into nested records, and turns the whole tree into bytes in its last statement.
 * The functions neither call each other nor keep state, so each can be used alone and in any
 * order. Repeated fields hold two entries with different numbers, apart from boolean fields, which
 * can't carry a number.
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

// To trace a decoded number back to its section: 3 to 26 ttlist, 27 to 32 ptglist, 33 to 41 bgcfg,
// 42 to 65 fwlist, 66 to 81 ptlist, 82 to 101 gptlist, 102 to 135 dalist, 136 to 171 achievelist,
// 172 to 177 titlelist, 178 to 185 gradelist, 186 to 191 matchpgradelist, 192 to 199 ptask, 200 to
// 261 stagelist, 262 to 268 pmcfg, 269 to 278 giftcfg, 279 to 286 continuewincfg, 287 to 316
// payawardcfg. A field inserted in one section shifts all the later ones.
std::string body315() {
    gamecfg::Ans_GetGameCfg message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_serverid(2);
    {
        auto* e1 = m->add_ttlist();
        // The underscore at the end belongs to the setter's name: typeid is a C++ keyword, and
        // protoc appends an underscore to such field names.
        e1->set_typeid_(3);
        // The numbers mark positions and are not plausible settings. Here the upper bound 4 lies
        // below the lower bound 5, and the coin bounds run the same way, so this record does not
        // suit code that expects lower to be at most upper.
        e1->set_playernumupper(4);
        e1->set_playernumlower(5);
        e1->set_entercoinupper(6);
        e1->set_entercoinlower(7);
        e1->set_sitdowncoinupper(8);
        e1->set_sitdowncoinlower(9);
        e1->set_playcoinupper(10);
        e1->set_playcoinlower(11);
        e1->set_tipcoin(12);
        e1->set_blind(13);
        e1->set_extra("s14");
    }
    {
        auto* e1 = m->add_ttlist();
        e1->set_typeid_(15);
        e1->set_playernumupper(16);
        e1->set_playernumlower(17);
        e1->set_entercoinupper(18);
        e1->set_entercoinlower(19);
        e1->set_sitdowncoinupper(20);
        e1->set_sitdowncoinlower(21);
        e1->set_playcoinupper(22);
        e1->set_playcoinlower(23);
        e1->set_tipcoin(24);
        e1->set_blind(25);
        e1->set_extra("s26");
    }
    {
        // Entries take three numbers each. Seconds and coins lie side by side, 28 and 29, then 31
        // and 32, so reading one for the other is off by one.
        auto* e1 = m->add_ptglist();
        e1->set_typeid_(27);
        e1->set_seconds(28);
        e1->set_coins(29);
    }
    {
        auto* e1 = m->add_ptglist();
        e1->set_typeid_(30);
        e1->set_seconds(31);
        e1->set_coins(32);
    }
    {
        // A single record, so mutable_ is used and not add_; calling it again would go on filling
        // the same record.
        auto* e1 = m->mutable_bgcfg();
        e1->set_triggercoin(33);
        e1->set_coins(34);
        e1->set_fixedcount(35);
        e1->set_extracount(36);
        e1->set_extraplay(37);
        // Both lists hold plain numbers. They are filled one after the other, 38 and 39 here and
        // 40 and 41 for vipdelaytimes, so a reader that mixes them up gets values two off.
        e1->add_delaytimes(38);
        e1->add_delaytimes(39);
        e1->add_vipdelaytimes(40);
        e1->add_vipdelaytimes(41);
    }
    {
        // Four numbers for the entry and four for each of its two packages make twelve, so day is
        // 42 here and 54 in the next entry.
        auto* e1 = m->add_fwlist();
        e1->set_day(42);
        e1->set_coins(43);
        e1->set_fare(44);
        e1->set_gamegold(45);
        {
            // The pointer e2 leads into the entry behind e1, so the package becomes part of that
            // entry and not of the message's own lists.
            auto* e2 = e1->add_package();
            e2->set_type(46);
            e2->set_subtype(47);
            e2->set_num(48);
            e2->set_desc("s49");
        }
        {
            auto* e2 = e1->add_package();
            e2->set_type(50);
            e2->set_subtype(51);
            e2->set_num(52);
            e2->set_desc("s53");
        }
    }
    {
        auto* e1 = m->add_fwlist();
        e1->set_day(54);
        e1->set_coins(55);
        e1->set_fare(56);
        e1->set_gamegold(57);
        {
            auto* e2 = e1->add_package();
            e2->set_type(58);
            e2->set_subtype(59);
            e2->set_num(60);
            e2->set_desc("s61");
        }
        {
            auto* e2 = e1->add_package();
            e2->set_type(62);
            e2->set_subtype(63);
            e2->set_num(64);
            e2->set_desc("s65");
        }
    }
    {
        // The entries are not linked to each other: nexttaskid is 71 here, while the second entry
        // has taskid 75. Code that follows the link finds no entry for it in this body.
        auto* e1 = m->add_ptlist();
        e1->set_sceneid(66);
        e1->set_taskid(67);
        e1->set_playcount(68);
        e1->set_coins(69);
        e1->set_fare(70);
        e1->set_nexttaskid(71);
        e1->set_nextplaycount(72);
        e1->set_gamegold(73);
    }
    {
        auto* e1 = m->add_ptlist();
        e1->set_sceneid(74);
        e1->set_taskid(75);
        e1->set_playcount(76);
        e1->set_coins(77);
        e1->set_fare(78);
        e1->set_nexttaskid(79);
        e1->set_nextplaycount(80);
        e1->set_gamegold(81);
    }
    {
        // Ten values each, of which name, desc and config are texts. Texts use up a number like
        // the other fields, so rate follows "s86" with 87, and config closes the entry with "s91".
        auto* e1 = m->add_gptlist();
        e1->set_sceneid(82);
        e1->set_taskid(83);
        e1->set_tasktype(84);
        e1->set_name("s85");
        e1->set_desc("s86");
        e1->set_rate(87);
        e1->set_coins(88);
        e1->set_points(89);
        e1->set_fare(90);
        e1->set_config("s91");
    }
    {
        auto* e1 = m->add_gptlist();
        e1->set_sceneid(92);
        e1->set_taskid(93);
        e1->set_tasktype(94);
        e1->set_name("s95");
        e1->set_desc("s96");
        e1->set_rate(97);
        e1->set_coins(98);
        e1->set_points(99);
        e1->set_fare(100);
        e1->set_config("s101");
    }
    {
        // An entry takes 17 numbers, nine of its own and eight in the two packages. Each plain
        // amount and its vip counterpart differ: coins is 103 and vipcoins 106, gamegold is 109
        // and vipgamegold 110.
        auto* e1 = m->add_dalist();
        e1->set_attday(102);
        e1->set_coins(103);
        e1->set_points(104);
        e1->set_fare(105);
        e1->set_vipcoins(106);
        e1->set_vippoints(107);
        e1->set_vipfare(108);
        e1->set_gamegold(109);
        e1->set_vipgamegold(110);
        {
            auto* e2 = e1->add_package();
            e2->set_type(111);
            e2->set_subtype(112);
            e2->set_num(113);
            e2->set_desc("s114");
        }
        {
            auto* e2 = e1->add_package();
            e2->set_type(115);
            e2->set_subtype(116);
            e2->set_num(117);
            e2->set_desc("s118");
        }
    }
    {
        auto* e1 = m->add_dalist();
        e1->set_attday(119);
        e1->set_coins(120);
        e1->set_points(121);
        e1->set_fare(122);
        e1->set_vipcoins(123);
        e1->set_vippoints(124);
        e1->set_vipfare(125);
        e1->set_gamegold(126);
        e1->set_vipgamegold(127);
        {
            auto* e2 = e1->add_package();
            e2->set_type(128);
            e2->set_subtype(129);
            e2->set_num(130);
            e2->set_desc("s131");
        }
        {
            auto* e2 = e1->add_package();
            e2->set_type(132);
            e2->set_subtype(133);
            e2->set_num(134);
            e2->set_desc("s135");
        }
    }
    {
        // Entries take 18 numbers, so id goes from 136 to 154 and vipfares from 153 to 171.
        auto* e1 = m->add_achievelist();
        e1->set_id(136);
        e1->set_achievetype(137);
        e1->set_achievesubtype(138);
        e1->set_showtype(139);
        e1->set_name("s140");
        e1->set_desc("s141");
        e1->set_neednum(142);
        // The list depends sits in the middle of the entry and uses up two numbers, which is why
        // isautoaward is 145 and not 144. Neither 143 nor 144 is the id of an entry in
        // achievelist, so looking up these dependencies here finds nothing.
        e1->add_depends(143);
        e1->add_depends(144);
        e1->set_isautoaward(145);
        e1->set_picid("s146");
        e1->set_coins(147);
        e1->set_points(148);
        e1->set_fares(149);
        e1->set_itemid(150);
        e1->set_vipcoins(151);
        e1->set_vippoints(152);
        e1->set_vipfares(153);
    }
    {
        auto* e1 = m->add_achievelist();
        e1->set_id(154);
        e1->set_achievetype(155);
        e1->set_achievesubtype(156);
        e1->set_showtype(157);
        e1->set_name("s158");
        e1->set_desc("s159");
        e1->set_neednum(160);
        e1->add_depends(161);
        e1->add_depends(162);
        e1->set_isautoaward(163);
        e1->set_picid("s164");
        e1->set_coins(165);
        e1->set_points(166);
        e1->set_fares(167);
        e1->set_itemid(168);
        e1->set_vipcoins(169);
        e1->set_vippoints(170);
        e1->set_vipfares(171);
    }
    {
        // Level and points stand on both sides of the name, 172 and 174 around "s173", so the two
        // can't be confused without the value changing.
        auto* e1 = m->add_titlelist();
        e1->set_titlelevel(172);
        e1->set_titlename("s173");
        e1->set_titlepoints(174);
    }
    {
        auto* e1 = m->add_titlelist();
        e1->set_titlelevel(175);
        e1->set_titlename("s176");
        e1->set_titlepoints(177);
    }
    {
        // The entries are ordered by the add_ calls alone. Their levels, 178 and 182, happen to
        // rise because counting does; nothing here sorts them.
        auto* e1 = m->add_gradelist();
        e1->set_activelevel(178);
        e1->set_activeval(179);
        e1->set_activeaward(180);
        e1->set_activename("s181");
    }
    {
        auto* e1 = m->add_gradelist();
        e1->set_activelevel(182);
        e1->set_activeval(183);
        e1->set_activeaward(184);
        e1->set_activename("s185");
    }
    {
        // The field is called level here, where titlelist has titlelevel and gradelist has
        // activelevel. The values 186 and 189 occur in neither of those lists.
        auto* e1 = m->add_matchpgradelist();
        e1->set_level(186);
        e1->set_minpoints(187);
        e1->set_name("s188");
    }
    {
        auto* e1 = m->add_matchpgradelist();
        e1->set_level(189);
        e1->set_minpoints(190);
        e1->set_name("s191");
    }
    {
        // The two play counts, 192 and 193, belong to the record as a whole, while the amounts lie
        // one step deeper in taskgiving, three numbers per entry.
        auto* e1 = m->mutable_ptask();
        e1->set_playcount(192);
        e1->set_vipplaycount(193);
        {
            auto* e2 = e1->add_taskgiving();
            e2->set_sceneid(194);
            e2->set_coins(195);
            e2->set_fare(196);
        }
        {
            auto* e2 = e1->add_taskgiving();
            e2->set_sceneid(197);
            e2->set_coins(198);
            e2->set_fare(199);
        }
    }
    {
        // Two things share this name: the message has one record stagelist, and that record holds
        // a repeated field stagelist. The entries must be added through e1, not through m.
        auto* e1 = m->mutable_stagelist();
        {
            // A stage takes 31 numbers, 200 to 230 here and 231 to 261 in the next, with two
            // awards and two tasks inside it.
            auto* e2 = e1->add_stagelist();
            e2->set_id(200);
            e2->set_stageid(201);
            e2->set_type(202);
            e2->set_name("s203");
            e2->set_isautoaward(204);
            {
                // Awards at this level have only type and num, unlike the package entries
                // elsewhere, which also have subtype and desc. Two of them therefore use up just
                // four numbers, 205 to 208, before nextmainid takes 209.
                auto* e3 = e2->add_award();
                e3->set_type(205);
                e3->set_num(206);
            }
            {
                auto* e3 = e2->add_award();
                e3->set_type(207);
                e3->set_num(208);
            }
            e2->set_nextmainid(209);
            e2->set_nextbranchid(210);
            e2->set_mapid(211);
            {
                // Tasks take nine numbers each. The values of the stage go on only after both
                // tasks are filled, so mapid is 211 and taskawarddesc, the stage's next own field,
                // is "s230".
                auto* e3 = e2->add_tasklist();
                e3->set_taskid(212);
                e3->set_descr("s213");
                e3->set_starlevel(214);
                e3->set_nexttaskid(215);
                // From 256 on, a number no longer fits into eight bits. The coin of the second
                // stage's last task is 256 and would come out as 0 if cut to one byte, so
                // narrowing shows up further down in this body.
                e3->set_coin(216);
                e3->set_point(217);
                e3->set_fare(218);
                e3->set_limits("s219");
                e3->set_targets("s220");
            }
            {
                auto* e3 = e2->add_tasklist();
                e3->set_taskid(221);
                e3->set_descr("s222");
                e3->set_starlevel(223);
                e3->set_nexttaskid(224);
                e3->set_coin(225);
                e3->set_point(226);
                e3->set_fare(227);
                e3->set_limits("s228");
                e3->set_targets("s229");
            }
            e2->set_taskawarddesc("s230");
        }
        {
            auto* e2 = e1->add_stagelist();
            e2->set_id(231);
            e2->set_stageid(232);
            e2->set_type(233);
            e2->set_name("s234");
            e2->set_isautoaward(235);
            {
                auto* e3 = e2->add_award();
                e3->set_type(236);
                e3->set_num(237);
            }
            {
                auto* e3 = e2->add_award();
                e3->set_type(238);
                e3->set_num(239);
            }
            e2->set_nextmainid(240);
            e2->set_nextbranchid(241);
            e2->set_mapid(242);
            {
                auto* e3 = e2->add_tasklist();
                e3->set_taskid(243);
                e3->set_descr("s244");
                e3->set_starlevel(245);
                e3->set_nexttaskid(246);
                e3->set_coin(247);
                e3->set_point(248);
                e3->set_fare(249);
                e3->set_limits("s250");
                e3->set_targets("s251");
            }
            {
                auto* e3 = e2->add_tasklist();
                e3->set_taskid(252);
                e3->set_descr("s253");
                e3->set_starlevel(254);
                e3->set_nexttaskid(255);
                e3->set_coin(256);
                e3->set_point(257);
                e3->set_fare(258);
                e3->set_limits("s259");
                e3->set_targets("s260");
            }
            e2->set_taskawarddesc("s261");
        }
    }
    {
        // The three numbers at the top belong to the record, and each entry of perinfos then takes
        // two. The name num occurs in the entries with 265 and 267, apart from curnum, which is
        // 264.
        auto* e1 = m->mutable_pmcfg();
        e1->set_daymaxnum(262);
        e1->set_lowusercoin(263);
        e1->set_curnum(264);
        {
            auto* e2 = e1->add_perinfos();
            e2->set_num(265);
            e2->set_consume(266);
        }
        {
            auto* e2 = e1->add_perinfos();
            e2->set_num(267);
            e2->set_consume(268);
        }
    }
    {
        // The list sits inside a record of its own, so a reader goes through giftcfg first.
        // Entries take five numbers, which puts id at 269 and 274.
        auto* e1 = m->mutable_giftcfg();
        {
            auto* e2 = e1->add_giftlist();
            e2->set_id(269);
            e2->set_name("s270");
            e2->set_coin(271);
            e2->set_point(272);
            e2->set_fare(273);
        }
        {
            auto* e2 = e1->add_giftlist();
            e2->set_id(274);
            e2->set_name("s275");
            e2->set_coin(276);
            e2->set_point(277);
            e2->set_fare(278);
        }
    }
    {
        // The same shape as giftcfg: a single record whose only content set here is the list. The
        // four numbers per entry make times 279 and then 283.
        auto* e1 = m->mutable_continuewincfg();
        {
            auto* e2 = e1->add_continuewinlist();
            e2->set_times(279);
            e2->set_coin(280);
            e2->set_point(281);
            e2->set_fare(282);
        }
        {
            auto* e2 = e1->add_continuewinlist();
            e2->set_times(283);
            e2->set_coin(284);
            e2->set_point(285);
            e2->set_fare(286);
        }
    }
    {
        // Each entry takes 15 numbers, seven of its own and eight in its packages, so payid goes
        // from 287 to 302.
        auto* e1 = m->mutable_payawardcfg();
        {
            auto* e2 = e1->add_pawardlist();
            e2->set_payid(287);
            e2->set_paynum(288);
            // A boolean can't hold its number, but it still uses one up: 289 is left out between
            // paynum 288 and coin 290, as 304 is in the second entry. Both entries hold true, so
            // this field alone does not show which entry was read.
            e2->set_isfirstpay(true);
            e2->set_coin(290);
            e2->set_point(291);
            e2->set_fares(292);
            e2->set_gamegold(293);
            {
                auto* e3 = e2->add_package();
                e3->set_type(294);
                e3->set_subtype(295);
                e3->set_num(296);
                e3->set_desc("s297");
            }
            {
                auto* e3 = e2->add_package();
                e3->set_type(298);
                e3->set_subtype(299);
                e3->set_num(300);
                e3->set_desc("s301");
            }
        }
        {
            auto* e2 = e1->add_pawardlist();
            e2->set_payid(302);
            e2->set_paynum(303);
            e2->set_isfirstpay(true);
            e2->set_coin(305);
            e2->set_point(306);
            e2->set_fares(307);
            e2->set_gamegold(308);
            {
                auto* e3 = e2->add_package();
                e3->set_type(309);
                e3->set_subtype(310);
                e3->set_num(311);
                e3->set_desc("s312");
            }
            {
                auto* e3 = e2->add_package();
                e3->set_type(313);
                e3->set_subtype(314);
                e3->set_num(315);
                e3->set_desc("s316");
            }
        }
    }
    return message.SerializeAsString();
}

// No field is set, so the serialised string has zero length. SerializeAsString also returns an
// empty string when it fails, so a caller can't take the length alone as a sign of an error.
std::string body316() {
    gamecfg::Notify_GameCfgUpdated message;
    return message.SerializeAsString();
}

// The numbers run from 1 to 100, with 3 to 10 in modulepropcfg and the rest in petcfg, whose four
// sections cover 11 to 31 for levels, 32 to 65 for areas, 66 to 83 for times and 84 to 100 for
// exchanges.
std::string body317() {
    gamecfg::Ans_GetGameV2Cfg message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_serverid(2);
    {
        auto* e1 = m->mutable_modulepropcfg();
        {
            auto* e2 = e1->add_moduleproplist();
            // The entries have a gameid of their own, 3 and 7, which differs from the 1 set on the
            // message. A reader that keeps only entries matching the message's gameid ends up with
            // none.
            e2->set_gameid(3);
            e2->set_moduleid(4);
            e2->set_moduledesc("s5");
            e2->set_config("s6");
        }
        {
            auto* e2 = e1->add_moduleproplist();
            e2->set_gameid(7);
            e2->set_moduleid(8);
            e2->set_moduledesc("s9");
            e2->set_config("s10");
        }
    }
    {
        auto* e1 = m->mutable_petcfg();
        {
            // Each pointer is taken from the one a level above, so e2 hangs below petcfg and e3
            // and e4 below e2. Asking the message m for these records would not reach them.
            auto* e2 = e1->mutable_petlevelcfg();
            {
                auto* e3 = e2->add_petlist();
                e3->set_levelid(11);
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(12);
                    e4->set_subtype(13);
                    e4->set_num(14);
                    e4->set_desc("s15");
                }
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(16);
                    e4->set_subtype(17);
                    e4->set_num(18);
                    e4->set_desc("s19");
                }
                // Set after the nested goods, so that it takes 20, the next free number. The order
                // of the setters matters for the numbering only, as protobuf identifies fields in
                // the bytes by field number. The second level has levelid 21, so this link does
                // not lead to it.
                e3->set_nextlevelid(20);
            }
            {
                auto* e3 = e2->add_petlist();
                e3->set_levelid(21);
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(22);
                    e4->set_subtype(23);
                    e4->set_num(24);
                    e4->set_desc("s25");
                }
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(26);
                    e4->set_subtype(27);
                    e4->set_num(28);
                    e4->set_desc("s29");
                }
                e3->set_nextlevelid(30);
            }
            // Belongs to the section and not to a level, so it follows the second level's last
            // value, 30.
            e2->set_hungerresettime(31);
        }
        {
            auto* e2 = e1->mutable_petareacfg();
            {
                // An area takes 17 numbers: four ahead of its lists, twelve in them and one for
                // its name. The first runs from 32 to "s48" and the second from 49 to "s65".
                auto* e3 = e2->add_petarealist();
                e3->set_areaid(32);
                e3->set_hungeruse(33);
                e3->set_areatime(34);
                e3->set_minlevel(35);
                {
                    // These entries hold a level and an amount, where randomawards holds four
                    // values per entry. The two lists of the first area take 36 to 39 and 40 to
                    // 47.
                    auto* e4 = e3->add_petareafixawardlist();
                    e4->set_levelid(36);
                    e4->set_coins(37);
                }
                {
                    auto* e4 = e3->add_petareafixawardlist();
                    e4->set_levelid(38);
                    e4->set_coins(39);
                }
                {
                    auto* e4 = e3->add_randomawards();
                    e4->set_type(40);
                    e4->set_subtype(41);
                    e4->set_num(42);
                    e4->set_desc("s43");
                }
                {
                    auto* e4 = e3->add_randomawards();
                    e4->set_type(44);
                    e4->set_subtype(45);
                    e4->set_num(46);
                    e4->set_desc("s47");
                }
                e3->set_areaname("s48");
            }
            {
                auto* e3 = e2->add_petarealist();
                e3->set_areaid(49);
                e3->set_hungeruse(50);
                e3->set_areatime(51);
                e3->set_minlevel(52);
                {
                    auto* e4 = e3->add_petareafixawardlist();
                    e4->set_levelid(53);
                    e4->set_coins(54);
                }
                {
                    auto* e4 = e3->add_petareafixawardlist();
                    e4->set_levelid(55);
                    e4->set_coins(56);
                }
                {
                    auto* e4 = e3->add_randomawards();
                    e4->set_type(57);
                    e4->set_subtype(58);
                    e4->set_num(59);
                    e4->set_desc("s60");
                }
                {
                    auto* e4 = e3->add_randomawards();
                    e4->set_type(61);
                    e4->set_subtype(62);
                    e4->set_num(63);
                    e4->set_desc("s64");
                }
                e3->set_areaname("s65");
            }
        }
        {
            auto* e2 = e1->mutable_petsetimesawardcfg();
            {
                // This petlist belongs to petsetimesawardcfg. Its entries take times and awards,
                // while those of the petlist in petlevelcfg take levelid and needgoods, so the
                // parent record decides how an entry is to be read.
                auto* e3 = e2->add_petlist();
                e3->set_times(66);
                {
                    auto* e4 = e3->add_awards();
                    e4->set_type(67);
                    e4->set_subtype(68);
                    e4->set_num(69);
                    e4->set_desc("s70");
                }
                {
                    auto* e4 = e3->add_awards();
                    e4->set_type(71);
                    e4->set_subtype(72);
                    e4->set_num(73);
                    e4->set_desc("s74");
                }
            }
            {
                auto* e3 = e2->add_petlist();
                e3->set_times(75);
                {
                    auto* e4 = e3->add_awards();
                    e4->set_type(76);
                    e4->set_subtype(77);
                    e4->set_num(78);
                    e4->set_desc("s79");
                }
                {
                    auto* e4 = e3->add_awards();
                    e4->set_type(80);
                    e4->set_subtype(81);
                    e4->set_num(82);
                    e4->set_desc("s83");
                }
            }
        }
        {
            auto* e2 = e1->mutable_petexchagecfg();
            // One number for the whole section, ahead of the list. It is set on e2, so it is not
            // repeated in the entries.
            e2->set_needfare(84);
            {
                // No value is set on the entry itself, only the list needgoods inside it. An entry
                // is therefore known just by its position and its goods: 85 to 92 in the first, 93
                // to 100 in the second.
                auto* e3 = e2->add_exchagegoods();
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(85);
                    e4->set_subtype(86);
                    e4->set_num(87);
                    e4->set_desc("s88");
                }
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(89);
                    e4->set_subtype(90);
                    e4->set_num(91);
                    e4->set_desc("s92");
                }
            }
            {
                auto* e3 = e2->add_exchagegoods();
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(93);
                    e4->set_subtype(94);
                    e4->set_num(95);
                    e4->set_desc("s96");
                }
                {
                    auto* e4 = e3->add_needgoods();
                    e4->set_type(97);
                    e4->set_subtype(98);
                    e4->set_num(99);
                    e4->set_desc("s100");
                }
            }
        }
    }
    return message.SerializeAsString();
}

// Like body316, this yields zero bytes because nothing is set. The two can't be told apart by
// content, although their types differ.
std::string body318() {
    gamecfg::Notify_Game_V2_CfgUpdated message;
    return message.SerializeAsString();
}

std::string body319() {
    tutorial::Ans_NotifyReady message;
    auto* m = &message;
    m->set_userid(1);
    return message.SerializeAsString();
}

// Without the room and table numbers that body302 sets first, gamecmdid is 1 here and not 3.
std::string body320() {
    tutorial::GamePrivateMsg message;
    auto* m = &message;
    m->set_gamecmdid(1);
    // Two characters that do not form a valid protobuf message: "s" (0x73) opens a group, and "2"
    // (0x32) announces a length-delimited field whose length is missing. It has to be handled as
    // raw content.
    m->set_parambytes("s2");
    return message.SerializeAsString();
}

// The prefix test is the namespace of the generated message class, not a helper for testing.
// protoc derives it from the package of the schema, as it does for tutorial, gamecfg and act.
std::string body321() {
    test::Ans_RecommendServer message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_recommendserverid(2);
    return message.SerializeAsString();
}

// The list is the only content, so the decoded result is two items, 1 and then 2. A reader that
// keeps just the last value would end up with 2.
std::string body322() {
    tutorial::Ans_LimitItem message;
    auto* m = &message;
    m->add_showitems(1);
    m->add_showitems(2);
    return message.SerializeAsString();
}

// Gives the same bytes as body100002, and as body203 with its equals, since type and values agree.
std::string body600() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// Four plain numbers in setter order. Givingcoin is 2 and nextgivingtimecfg is 3, so an amount
// taken for a time shows at once.
std::string body605() {
    test::Rsp_GameFriendGiving message;
    auto* m = &message;
    m->set_touserid(1);
    m->set_givingcoin(2);
    m->set_nextgivingtimecfg(3);
    m->set_notifytype(4);
    return message.SerializeAsString();
}

// The three numbers differ, so fare, 2, can't pass for daychangecount, 3, or for gameid, 1.
std::string body100001() {
    tutorial::Ans_SearchMyFare message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_fare(2);
    m->set_daychangecount(3);
    return message.SerializeAsString();
}

std::string body100002() {
    tutorial::Ans_NormalReturn message;
    auto* m = &message;
    m->set_retcode(1);
    m->set_retmsg("s2");
    return message.SerializeAsString();
}

// After the gameid, each entry takes four numbers, 2 to 5 and 6 to 9. Remain and total are
// neighbours, 3 and 4 in the first entry and 7 and 8 in the second.
std::string body100003() {
    tutorial::Ans_SearchGameRemainFare message;
    auto* m = &message;
    m->set_gameid(1);
    {
        auto* e1 = m->add_list();
        e1->set_sceneid(2);
        e1->set_remain(3);
        e1->set_total(4);
        e1->set_nexttime(5);
    }
    {
        auto* e1 = m->add_list();
        e1->set_sceneid(6);
        e1->set_remain(7);
        e1->set_total(8);
        e1->set_nexttime(9);
    }
    return message.SerializeAsString();
}

// The two amounts differ by one, getfare 3 and nowfare 4, which keeps them apart after decoding.
std::string body100004() {
    tutorial::Ans_GetStarFare message;
    auto* m = &message;
    m->set_gameid(1);
    m->set_type(2);
    m->set_getfare(3);
    m->set_nowfare(4);
    return message.SerializeAsString();
}

// Sets the same type and values as body100012, so both give equal content. Rows take six numbers,
// which makes day 1 and then 7.
std::string body100010() {
    act::QueryMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_row();
        e1->set_day(1);
        e1->set_giving(2);
        e1->set_state(3);
        e1->set_points(4);
        e1->set_fare(5);
        e1->set_givinggold(6);
    }
    {
        auto* e1 = m->add_row();
        e1->set_day(7);
        e1->set_giving(8);
        e1->set_state(9);
        e1->set_points(10);
        e1->set_fare(11);
        e1->set_givinggold(12);
    }
    // Set on the message and not on a row, so it holds for both rows together. As a boolean it
    // carries true in place of the next number, 13.
    m->set_disabled(true);
    return message.SerializeAsString();
}

// The same kind of values as one row of body100010, but set directly on the message and without
// state. The later numbers are therefore one lower than in the first row: points is 3 instead of 4
// and givinggold 5 instead of 6.
std::string body100011() {
    act::GetMsg message;
    auto* m = &message;
    m->set_day(1);
    m->set_giving(2);
    m->set_points(3);
    m->set_fare(4);
    m->set_givinggold(5);
    return message.SerializeAsString();
}

std::string body100012() {
    act::QueryMsg message;
    auto* m = &message;
    {
        auto* e1 = m->add_row();
        e1->set_day(1);
        e1->set_giving(2);
        e1->set_state(3);
        e1->set_points(4);
        e1->set_fare(5);
        e1->set_givinggold(6);
    }
    {
        auto* e1 = m->add_row();
        e1->set_day(7);
        e1->set_giving(8);
        e1->set_state(9);
        e1->set_points(10);
        e1->set_fare(11);
        e1->set_givinggold(12);
    }
    m->set_disabled(true);
    return message.SerializeAsString();
}

}  // namespace answer_samples
