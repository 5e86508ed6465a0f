#include "BodyBounds.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ListBounds.h"

namespace platmsg {

extern const unsigned char kSchemaDescriptors[];
extern const std::size_t kSchemaDescriptorsSize;

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;

// The lists that have a kind of their own. A name ending in "." stands for
// every list of that package.
struct NamedBound {
    const char* name;
    int bound;
};
constexpr NamedBound kNamedBounds[] = {
    {"tutorial.Ans_Pro_OnEnterTable.Players", ListBounds::kTableSeats},
    {"tutorial.Ans_Pro_OnEnterTable.Lookers", ListBounds::kTableLookers},
    {"tutorial.Ans_Pro_Chat.PubToUserID", ListBounds::kTablePeople},
    {"tutorial.Ans_Pro_Gift.PubToUserID", ListBounds::kTablePeople},
    {"tutorial.Ans_TablePlayerInfo.MyGiftList", ListBounds::kGiftKinds},
    {"proto.Rsp_GetMyGiftMsg.MyGiftList", ListBounds::kGiftKinds},
    {"rank.Rsp_CoinRankList.Msg", ListBounds::kRankRows},
    {"rank.Rsp_CoinRankList.MsgYesterday", ListBounds::kRankRows},
    {"rank.Rsp_PointsRankList.Msg", ListBounds::kRankRows},
    {"rank.Rsp_PointsRankList.MsgYesterday", ListBounds::kRankRows},
    {"rank.Rsp_AchieveRankList.Msg", ListBounds::kRankRows},
    {"rank.Rsp_PlayCardCountList.MsgToday", ListBounds::kRankRows},
    {"rank.Rsp_PlayCardCountList.MsgYesterday", ListBounds::kRankRows},
    {"rank.Rsp_GradeActiveList.MsgToday", ListBounds::kRankRows},
    {"rank.Rsp_GradeActiveList.MsgYesterday", ListBounds::kRankRows},
    {"rank.Rsp_PayCoinRankList.MsgToday", ListBounds::kRankRows},
    {"rank.Rsp_PayCoinRankList.MsgYesterday", ListBounds::kRankRows},
    {"rank.Rsp_WinCoinRankList.MsgToday", ListBounds::kRankRows},
    {"rank.Rsp_WinCoinRankList.MsgYesterday", ListBounds::kRankRows},
    {"rank.Ans_TotalMatchPointsRank.List", ListBounds::kRankRows},
    {"rank.Ans_WeekMatchPointsRank.List", ListBounds::kRankRows},
    {"rank.Rsp_GetGlamourVal.UserGlamourMsg", ListBounds::kRankRows},
    {"rank.Rsp_PetFetchNumMsg.UserPetFetchList", ListBounds::kRankRows},
    {"rank.Rsp_GameFriend.MyFriendInfo", ListBounds::kRankRows},
    {"match.Ans_GetMatchPlayerList.PlayList", ListBounds::kRankRows},
    {"match.Ans_MatchResult.UserResults", ListBounds::kRankRows},
    {"match.Ans_UserCurMatchingInfo.UserMatchInfo", ListBounds::kRankRows},
    {"tutorial.Ans_Pro_GetTableListInfo.Infos", ListBounds::kTables},
    {"mail.Rsp_MailsListMsg.Mail", ListBounds::kMails},
    {"tutorial.Ans_ItemList.List", ListBounds::kItems},
    {"tutorial.Ans_UpdateItem.List", ListBounds::kItems},
    {"tutorial.Ans_UseItem.Goods", ListBounds::kItems},
    {"tutorial.Ans_HadBoughtItems.List", ListBounds::kItems},
    {"tutorial.Ans_ItemEffectList.List", ListBounds::kItems},
    {"tutorial.Ans_LimitItem.ShowItems", ListBounds::kItems},
    {"tutorial.Ans_QueryTimelimitGoodsList.List", ListBounds::kItems},
    {"tutorial.Ans_GetTimelimitGoods.Goods", ListBounds::kItems},
    {"proto.Rsp_DoPrayMammon.Goods", ListBounds::kItems},
    {"proto.Rsp_OpenPushBox.Goods", ListBounds::kItems},
    {"proto.Rsp_GetMyPublicTaskGoodsMsg.BoxList", ListBounds::kItems},
    {"proto.Rsp_GetMyPublicTaskBuyBox.BoxList", ListBounds::kItems},
    {"proto.Rsp_FetchAwards.GGoodsInfos", ListBounds::kItems},
    {"proto.Rsp_SearchCountAwards.CountAwards", ListBounds::kItems},
    {"tutorial.Ans_GetPlayerNum.SenceIDs", ListBounds::kScenes},
    {"tutorial.Ans_GetPlayerNum.Nums", ListBounds::kScenes},
    {"tutorial.Ans_SearchGameRemainFare.List", ListBounds::kScenes},
    {"tutorial.Ans_PushDialogBoxMsg.Extra", ListBounds::kTexts},
    {"tutorial.GameNotifyMsg.Param", ListBounds::kTexts},
    {"match.MatchRewardCfg.Info", ListBounds::kTexts},
    {"gamecfg.", ListBounds::kConfigEntries},
};

class Schemas {
public:
    Schemas() {
        google::protobuf::FileDescriptorSet set;
        if (!set.ParseFromArray(kSchemaDescriptors, static_cast<int>(kSchemaDescriptorsSize))) {
            GOOGLE_LOG(ERROR) << "list bounds: the built-in schemas do not read";
            return;
        }
        // --include_imports writes every file after the files it imports.
        for (const auto& file : set.file()) m_pool.BuildFile(file);
        for (const NamedBound& named : kNamedBounds) {
            std::string name = named.name;
            if (name.back() == '.') {
                name.pop_back();
                m_byPackage.emplace(name, named.bound);
                if (m_pool.FindFileContainingSymbol(name) == nullptr) m_unresolved.push_back(name);
            } else if (const FieldDescriptor* field = m_pool.FindFieldByName(name);
                       field != nullptr && field->is_repeated()) {
                m_byField.emplace(field, named.bound);
            } else {
                m_unresolved.push_back(name);
            }
        }
    }

    const std::vector<std::string>& unresolved() const { return m_unresolved; }

    const Descriptor* type(const std::string& fullName) const {
        return m_pool.FindMessageTypeByName(fullName);
    }
    const FieldDescriptor* field(const std::string& fullName) const {
        return m_pool.FindFieldByName(fullName);
    }

    int bound(const FieldDescriptor* field) const {
        auto named = m_byField.find(field);
        if (named != m_byField.end()) return named->second;
        auto package = m_byPackage.find(field->file()->package());
        if (package != m_byPackage.end()) return package->second;
        return ListBounds::kListEntries;
    }

private:
    DescriptorPool m_pool;
    std::unordered_map<const FieldDescriptor*, int> m_byField;
    std::unordered_map<std::string, int> m_byPackage;
    std::vector<std::string> m_unresolved;
};

const Schemas& schemas() {
    static const Schemas built;
    return built;
}

// Deeper than any schema here; the runtime's own parse stops at 100.
constexpr int kMaxDepth = 100;

bool readVarint(const uint8_t*& p, const uint8_t* end, uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 70 && p < end; shift += 7) {
        const uint8_t byte = *p++;
        if (shift < 64) value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

bool skip(const uint8_t*& p, const uint8_t* end, std::size_t bytes) {
    if (static_cast<std::size_t>(end - p) < bytes) return false;
    p += bytes;
    return true;
}

// How many numbers a packed list holds.
uint64_t packedCount(const FieldDescriptor* field, const uint8_t* p, const uint8_t* end) {
    switch (field->type()) {
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32:
        case FieldDescriptor::TYPE_FLOAT:
            return static_cast<uint64_t>(end - p) / 4;
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64:
        case FieldDescriptor::TYPE_DOUBLE:
            return static_cast<uint64_t>(end - p) / 8;
        default: {
            uint64_t count = 0;
            for (; p < end; ++p)
                if ((*p & 0x80) == 0) ++count;
            return count;
        }
    }
}

bool isPacked(const FieldDescriptor* field) {
    return field->cpp_type() != FieldDescriptor::CPPTYPE_STRING &&
           field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
}

// One pass over a body: counts the entries of each list of each message read
// (entries of a list may come in any order on the wire) and of all lists.
class Walk {
public:
    Walk(const Schemas& schemas, const Descriptor* body) : m_schemas(schemas), m_body(body) {}

    enum class Result { Fits, TooMany, Malformed };

    Result message(const Descriptor* type, const uint8_t* p, const uint8_t* end, int depth) {
        if (depth > kMaxDepth) return Result::Malformed;
        std::vector<std::pair<const FieldDescriptor*, uint64_t>> counts;
        while (p < end) {
            uint64_t tag = 0;
            if (!readVarint(p, end, tag) || (tag >> 3) == 0 || (tag >> 3) > INT32_MAX)
                return Result::Malformed;
            const int number = static_cast<int>(tag >> 3);
            const FieldDescriptor* field = type->FindFieldByNumber(number);
            uint64_t entries = 1;
            switch (tag & 7) {
                case 0: {
                    uint64_t ignored = 0;
                    if (!readVarint(p, end, ignored)) return Result::Malformed;
                    break;
                }
                case 1:
                    if (!skip(p, end, 8)) return Result::Malformed;
                    break;
                case 5:
                    if (!skip(p, end, 4)) return Result::Malformed;
                    break;
                case 2: {
                    uint64_t length = 0;
                    if (!readVarint(p, end, length) ||
                        length > static_cast<uint64_t>(end - p))
                        return Result::Malformed;
                    const uint8_t* inner = p;
                    p += length;
                    if (field == nullptr) break;
                    if (field->is_repeated() && isPacked(field)) {
                        entries = packedCount(field, inner, p);
                    } else if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
                        Result r = message(field->message_type(), inner, p, depth + 1);
                        if (r != Result::Fits) return r;
                    }
                    break;
                }
                case 3:
                    // A group is no field of these schemas; the parse keeps it
                    // as unknown bytes.
                    if (!skipGroup(p, end, number, depth + 1)) return Result::Malformed;
                    field = nullptr;
                    break;
                default:
                    return Result::Malformed;
            }
            if (field == nullptr || !field->is_repeated()) continue;
            if (!count(counts, field, entries)) return Result::TooMany;
        }
        return Result::Fits;
    }

private:
    bool count(std::vector<std::pair<const FieldDescriptor*, uint64_t>>& counts,
               const FieldDescriptor* field, uint64_t entries) {
        auto it = counts.begin();
        while (it != counts.end() && it->first != field) ++it;
        if (it == counts.end()) it = counts.insert(counts.end(), {field, 0});
        it->second += entries;
        m_total += entries;
        const int bound = m_schemas.bound(field);
        if (it->second > static_cast<uint64_t>(bound)) {
            GOOGLE_LOG(WARNING) << field->full_name() << ": more than " << bound
                                << " entries, body refused";
            return false;
        }
        if (m_total > static_cast<uint64_t>(ListBounds::kEntriesPerBody)) {
            GOOGLE_LOG(WARNING) << m_body->full_name() << ": lists of more than "
                                << ListBounds::kEntriesPerBody
                                << " entries in all, body refused";
            return false;
        }
        return true;
    }

    bool skipGroup(const uint8_t*& p, const uint8_t* end, int number, int depth) {
        if (depth > kMaxDepth) return false;
        while (p < end) {
            uint64_t tag = 0;
            if (!readVarint(p, end, tag) || (tag >> 3) == 0) return false;
            uint64_t length = 0;
            switch (tag & 7) {
                case 0:
                    if (!readVarint(p, end, length)) return false;
                    break;
                case 1:
                    if (!skip(p, end, 8)) return false;
                    break;
                case 5:
                    if (!skip(p, end, 4)) return false;
                    break;
                case 2:
                    if (!readVarint(p, end, length) || !skip(p, end, length)) return false;
                    break;
                case 3:
                    if (!skipGroup(p, end, static_cast<int>(tag >> 3), depth + 1)) return false;
                    break;
                case 4:
                    return static_cast<int>(tag >> 3) == number;
                default:
                    return false;
            }
        }
        return false;
    }

    const Schemas& m_schemas;
    const Descriptor* m_body;  // the type of the whole body
    uint64_t m_total = 0;
};

}  // namespace

bool withinListBounds(const google::protobuf::MessageLite& type, const void* data,
                      std::size_t size) {
    const Schemas& all = schemas();
    const Descriptor* descriptor = all.type(type.GetTypeName());
    if (descriptor == nullptr) return true;
    const auto* begin = static_cast<const uint8_t*>(data);
    Walk walk(all, descriptor);
    return walk.message(descriptor, begin, begin + size, 0) == Walk::Result::Fits;
}

int listBound(const std::string& fieldFullName) {
    const Schemas& all = schemas();
    const FieldDescriptor* field = all.field(fieldFullName);
    if (field == nullptr || !field->is_repeated()) return -1;
    return all.bound(field);
}

std::vector<std::string> unresolvedListNames() {
    return schemas().unresolved();
}

}  // namespace platmsg
