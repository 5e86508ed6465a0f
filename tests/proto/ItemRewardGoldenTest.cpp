// Wire bytes of the item, reward, task and activity messages as the game servers send and
// expect them.
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Achieve.pb.h"
#include "DailyAtt.pb.h"
#include "First7DayGiving.pb.h"
#include "GamblingPartyTask.pb.h"
#include "GameItem.pb.h"
#include "Goods.pb.h"
#include "ItemRewardWire.h"
#include "MoneyTreeFruit.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "WinFare.pb.h"

namespace {

using google::protobuf::MessageLite;
using item_reward_test::bytes;
using item_reward_test::hex;
using item_reward_test::make;

struct Golden {
    const char* what;
    std::shared_ptr<const MessageLite> message;
    const char* wire;
};

void fillRow(tutorial::AchieveRow& r, int type, int id, int count, int counter, int time) {
    r.set_type(type);
    r.set_id(id);
    r.set_count(count);
    r.set_counter(counter);
    r.set_lastupdatetime(time);
}

TEST(ItemRewardGolden, WritesTheGivenBytesAndReadsThemBack) {
    const std::vector<Golden> table = {
        {"list request without user", make<tutorial::Req_AchieveList>([](auto&) {}), ""},
        {"user set to its default is still written",
         make<tutorial::Req_AchieveList>([](auto& m) { m.set_userid(-1); }),
         "08 ff ff ff ff ff ff ff ff ff 01"},
        {"negative status takes ten bytes", make<tutorial::AchieveRow>([](auto& m) {
             fillRow(m, 1, 2, 3, 4, 5);
             m.set_status(-1);
         }),
         "08 01 10 02 18 03 20 04 28 05 30 ff ff ff ff ff ff ff ff ff 01"},
        {"lists and the user in field order", make<tutorial::Rsp_AchieveList>([](auto& m) {
             fillRow(*m.add_rows(), 1, 2, 3, 4, 5);
             fillRow(*m.add_dailyrows(), 2, 9, 1, 1, 100);
             m.set_userid(7);
         }),
         "0a 0a 08 01 10 02 18 03 20 04 28 05 10 07 1a 0a 08 02 10 09 18 01 20 01 28 64"},
        {"achievement award", make<tutorial::Rsp_GetAchieveAward>([](auto& m) {
             m.set_fare(1);
             m.set_points(5);
             m.set_coins(100);
             m.set_id(12);
         }),
         "08 0c 10 64 18 05 20 01"},
        {"title request without its id", make<tutorial::Req_SetMyAchieveTitle>([](auto&) {}), ""},
        {"sign-in as the client sends it",
         make<tutorial::Req_DoDailyAtt>([](auto& m) { m.set_gameid(1); }), "08 01"},
        {"disabled flag after the rows", make<act::QueryMsg>([](auto& m) {
             auto* row = m.add_row();
             row->set_day(1);
             row->set_giving(100);
             row->set_state(0);
             m.set_disabled(true);
         }),
         "0a 06 08 01 10 64 18 00 10 01"},
        {"taken days one tag each, times beyond 32 bits",
         make<act::UserGivingJedisMsg>([](auto& m) {
             m.add_hadget(1);
             m.add_hadget(2);
             m.add_hadget(3);
             m.set_lastloginseconds(8589934592LL);
             m.set_createtime(5000000000LL);
         }),
         "08 01 08 02 08 03 18 80 80 80 80 20 20 80 e4 97 d0 12"},
        {"task name empty but present, description of raw bytes",
         make<tutorial::Ans_GamblingPartyTask>([](auto& m) {
             m.set_tableid(1);
             m.set_taskid(2);
             m.set_taskname("");
             m.set_desc(std::string("\xff\xfe\x00\x80", 4));
         }),
         "08 01 10 02 1a 00 22 04 ff fe 00 80"},
        {"item ids to show: one tag per id, duplicates kept",
         make<tutorial::Ans_LimitItem>([](auto& m) {
             m.add_showitems(5);
             m.add_showitems(5);
             m.add_showitems(300);
         }),
         "08 05 08 05 08 ac 02"},
        {"goods claim without ticket",
         make<tutorial::Req_GetTimelimitGoods>([](auto& m) { m.set_gameid(3); }), "08 03"},
        {"goods claim with ticket -1", make<tutorial::Req_GetTimelimitGoods>([](auto& m) {
             m.set_gameid(3);
             m.set_ticket(-1);
         }),
         "08 03 10 ff ff ff ff ff ff ff ff ff 01"},
        {"money tree: fields 10 and 11 have one-byte tags",
         make<proto::Ans_QueryMoneyTreeFruitMsg>([](auto& m) {
             m.set_fruitnum(1);
             m.set_fruitcoin(2);
             m.set_remaintime(3);
             m.set_moneytreeiexist(4);
             m.set_vipfruitcoin(5);
             m.set_paymoney(6);
             m.set_moneytreelevel(7);
             m.set_curplaycountcoin(8);
             m.set_curplaycount(9);
             m.set_displaycount(10);
             m.set_nextplaycountcoin(11);
         }),
         "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 50 0a 58 0b"},
        {"fruits picked start at field 4", make<proto::Ans_GetMoneyTreeFruitAward>([](auto& m) {
             auto* f = m.add_fruitlist();
             f->set_fruitid(1);
             f->set_fruitcoin(100);
             f->set_exatecoin(0);
             f->set_awardcoin(20);
             f->set_isvip(1);
             m.set_awardfare(2);
         }),
         "22 0a 08 01 10 64 18 00 20 14 28 01 28 02"},
        {"sum paid as a little-endian float", make<proto::Rsp_GetMyPayAwardMsg>([](auto& m) {
             m.set_paysum(6.0f);
             auto* p = m.add_payaward();
             p->set_payid(3);
             p->set_fetchflag(0);
         }),
         "0d 00 00 c0 40 12 04 08 03 10 00"},
        {"search count award without goods",
         make<proto::Rsp_SearchCountAwards>([](auto& m) { m.set_countindex(2); }), "08 02"},
        {"pet name", make<proto::Req_AlterNickName>([](auto& m) { m.set_name("ab"); }),
         "0a 02 61 62"},
        {"negative return code", make<proto::Rsp_DoPrayMammon>([](auto& m) { m.set_retcode(-2); }),
         "08 fe ff ff ff ff ff ff ff ff 01"},
        {"play time", make<tutorial::PlayTimeGiftBagQueryMsg>([](auto& m) {
             m.set_total(3600);
             m.set_passed(60);
         }),
         "08 90 1c 10 3c"},
        {"reward box is one sub-message", make<proto::Rsp_GetMyPublicTaskRewardMsg>([](auto& m) {
             m.set_index(1);
             m.mutable_box()->set_goodstype(2);
             m.mutable_box()->set_goodsnum(3);
         }),
         "08 01 12 04 08 02 10 03"},
        {"two independent id lists", make<proto::Rsp_OneKeyUnChain>([](auto& m) {
             m.add_id(1);
             m.add_id(2);
             m.add_stageid(3);
         }),
         "08 01 08 02 10 03"},
        {"task progress beyond 32 bits", make<proto::Rsp_NewGetMyStageInfo>([](auto& m) {
             m.set_id(1);
             auto* t = m.add_tasklist();
             t->set_taskid(4);
             t->set_realitypro(2147483648LL);
             t->set_targetpro(1099511627776LL);
             t->set_status(0);
             t->mutable_mytask()->set_type(2);
             t->mutable_mytask()->set_num(4294967301LL);
             m.set_playtype(0);
             m.set_showawardbutton(1);
             m.set_isfail(0);
         }),
         "08 01 12 1b 08 04 10 80 80 80 80 08 18 80 80 80 80 80 20 20 00 2a 08 08 02 10 85 80 80 "
         "80 10 18 00 20 01 28 00"},
        {"fare application without item", make<tutorial::Req_ApllyForFare>([](auto& m) {
             m.set_gameid(1);
             m.set_ukey("k");
             m.set_chgkey(2);
         }),
         "08 01 12 01 6b 18 02"},
        {"fare application with item", make<tutorial::Req_ApllyForFare>([](auto& m) {
             m.set_gameid(1);
             m.set_ukey("k");
             m.set_chgkey(2);
             m.set_itemid(9);
         }),
         "08 01 12 01 6b 18 02 20 09"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const std::string wire = bytes(row.wire);
        EXPECT_EQ(hex(row.message->SerializePartialAsString()), hex(wire));

        std::unique_ptr<MessageLite> back(row.message->New());
        if (row.message->IsInitialized())
            ASSERT_TRUE(back->ParseFromString(wire));
        else
            ASSERT_TRUE(back->ParsePartialFromString(wire));
        EXPECT_EQ(hex(back->SerializePartialAsString()), hex(wire));
    }
}

struct Reading {
    const char* what;
    const MessageLite* prototype;
    std::string (*known)(const MessageLite&);
    const char* received;
    const char* written;
};

template <class T>
Reading reading(const char* what, const char* received, const char* written) {
    return {what, &T::default_instance(), &item_reward_test::knownBytes<T>, received, written};
}

TEST(ItemRewardGolden, ReadsAnyOrderAndFormAndWritesTheCanonicalBytes) {
    const std::vector<Reading> table = {
        reading<tutorial::Rsp_GetAchieveAward>(
            "fields in the order 4, 3, 2, 1", "20 01 18 05 10 64 08 0c", "08 0c 10 64 18 05 20 01"),
        reading<tutorial::Rsp_GetAchieveAward>("a field read twice keeps the last value",
                                               "08 01 10 64 18 05 20 01 08 0c",
                                               "08 0c 10 64 18 05 20 01"),
        reading<tutorial::Rsp_AchieveList>("list elements appended in the order read",
                                           "1a 0a 08 02 10 09 18 01 20 01 28 64 "
                                           "0a 0a 08 01 10 02 18 03 20 04 28 05 "
                                           "1a 0a 08 03 10 09 18 01 20 01 28 64",
                                           "0a 0a 08 01 10 02 18 03 20 04 28 05 "
                                           "1a 0a 08 02 10 09 18 01 20 01 28 64 "
                                           "1a 0a 08 03 10 09 18 01 20 01 28 64"),
        reading<tutorial::AchieveRow>("unknown field 9 as a varint",
                                      "08 01 10 02 48 05 18 03 20 04 28 05",
                                      "08 01 10 02 18 03 20 04 28 05"),
        reading<tutorial::AchieveRow>("unknown field 9 as fixed 32 bits",
                                      "08 01 10 02 4d 01 02 03 04 18 03 20 04 28 05",
                                      "08 01 10 02 18 03 20 04 28 05"),
        reading<tutorial::AchieveRow>("unknown field 9 as fixed 64 bits",
                                      "08 01 10 02 49 01 02 03 04 05 06 07 08 18 03 20 04 28 05",
                                      "08 01 10 02 18 03 20 04 28 05"),
        reading<tutorial::AchieveRow>("unknown field 9 as a length-delimited run",
                                      "08 01 10 02 4a 02 aa bb 18 03 20 04 28 05",
                                      "08 01 10 02 18 03 20 04 28 05"),
        reading<proto::Rsp_GetMyPayAwardMsg>("float sum sent as a varint is skipped", "08 06", ""),
        reading<tutorial::Rsp_AchieveList>("list element sent as a varint is skipped", "08 05", ""),
        reading<tutorial::GoodsInfo>("string sent as a varint is skipped",
                                     "08 01 10 02 18 03 20 05", "08 01 10 02 18 03"),
        reading<proto::Ans_GetMoneyTreeFruitAward>("numbers 1 to 3 are not part of the answer",
                                                   "08 01 10 02 1a 01 00 28 02", "28 02"),
        reading<tutorial::Ans_LimitItem>("packed ids", "0a 03 01 02 03", "08 01 08 02 08 03"),
        reading<tutorial::Ans_LimitItem>("packed and unpacked ids mixed",
                                         "08 07 0a 02 01 02 08 09 0a 00",
                                         "08 07 08 01 08 02 08 09"),
        reading<act::UserGivingJedisMsg>("packed taken days", "0a 03 01 02 03 18 01 20 01",
                                         "08 01 08 02 08 03 18 01 20 01"),
        reading<proto::Rsp_OneKeyUnChain>("both lists packed", "0a 02 01 02 12 01 03",
                                          "08 01 08 02 10 03"),
        reading<proto::Rsp_OneKeyUnChain>("lists interleaved", "10 03 08 01 12 01 04 08 02",
                                          "08 01 08 02 10 03 10 04"),
        reading<proto::Rsp_GetMyPublicTaskRewardMsg>("a second box merges into the first",
                                                     "08 01 12 02 08 02 12 02 10 03",
                                                     "08 01 12 04 08 02 10 03"),
        reading<proto::MyNewTaskkList>("a second task kind merges into the first",
                                       "08 04 10 00 18 00 20 00 2a 02 08 02 2a 02 10 05 "
                                       "2a 02 08 03",
                                       "08 04 10 00 18 00 20 00 2a 04 08 03 10 05"),
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<MessageLite> m(row.prototype->New());
        ASSERT_TRUE(m->ParseFromString(bytes(row.received)));
        EXPECT_EQ(hex(row.known(*m)), hex(bytes(row.written)));
    }
}

struct Malformed {
    const char* what;
    const MessageLite* prototype;
    const char* received;
};

TEST(ItemRewardGolden, MalformedInputFailsBothParses) {
    google::protobuf::LogSilencer quiet;  // each expected parse failure logs a line
    const std::string award = "08 0c 10 64 18 05 20 01";
    const std::vector<Malformed> table = {
        {"a zero byte after a complete message", &tutorial::Rsp_GetAchieveAward::default_instance(),
         "08 0c 10 64 18 05 20 01 00"},
        {"ends inside a varint", &tutorial::Rsp_GetAchieveAward::default_instance(),
         "08 0c 10 64 18 05 20 81"},
        {"ends after a tag", &tutorial::Rsp_GetAchieveAward::default_instance(),
         "08 0c 10 64 18 05 20"},
        {"end-group tag", &tutorial::Rsp_GetAchieveAward::default_instance(),
         "08 0c 10 64 18 05 20 01 0c"},
        {"wire type 6", &tutorial::AchieveRow::default_instance(),
         "08 01 10 02 18 03 20 04 28 05 4e 00"},
        {"wire type 7", &tutorial::AchieveRow::default_instance(),
         "08 01 10 02 18 03 20 04 28 05 4f 00"},
        {"length beyond the end", &tutorial::Rsp_AchieveList::default_instance(),
         "0a 0b 08 01 10 02 18 03 20 04 28 05"},
        {"element ends inside a varint", &tutorial::Rsp_AchieveList::default_instance(),
         "0a 0a 08 01 10 02 18 03 20 04 28 85 10 07"},
        {"zero tag inside an element", &tutorial::Rsp_AchieveList::default_instance(),
         "0a 0c 08 01 10 02 18 03 20 04 28 05 00 00"},
        {"end-group tag inside an element", &tutorial::Rsp_AchieveList::default_instance(),
         "0a 0b 08 01 10 02 18 03 20 04 28 05 0c"},
        {"zero tag inside a single sub-message",
         &proto::Rsp_GetMyPublicTaskRewardMsg::default_instance(), "08 01 12 05 08 02 10 03 00"},
        {"packed run ends inside a varint", &tutorial::Ans_LimitItem::default_instance(),
         "0a 02 01 81"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const std::string wire = bytes(row.received);
        std::unique_ptr<MessageLite> full(row.prototype->New());
        EXPECT_FALSE(full->ParseFromString(wire));
        std::unique_ptr<MessageLite> partial(row.prototype->New());
        EXPECT_FALSE(partial->ParsePartialFromString(wire));
    }
}

}  // namespace
