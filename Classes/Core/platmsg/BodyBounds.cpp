/*
 * Counts the list entries in a message's wire bytes and compares them with bounds, without
 * building the message. Schemas turns the built-in descriptor set and the bound table into one
 * Plan per message type, and Walk follows those plans through the bytes. withinListBounds joins
 * the two and walks only when the type holds a list and the body is long enough to pass a bound.
 * Plans point at one another and into the descriptor pool, so all of them live in one static
 * object that is const once built.
 */
#include "BodyBounds.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <typeindex>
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
// When a name stands here twice the first entry holds, since emplace does not overwrite. A name
// that does not resolve stops nothing: it is kept in m_unresolved, and the list it was meant for
// gets its package's bound or the general one.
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

// All the work is done in the constructor, whose steps depend on each other: pool, bounds, empty
// plans, filled plans, smallest bounds. Nothing changes afterwards, which is what lets threads
// share the object without a lock.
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
        // The bounds first: a plan reads them as it is made.
        for (const NamedBound& named : kNamedBounds) {
            // The name must not be empty, since back() reads its last character.
            std::string name = named.name;
            if (name.back() == '.') {
                // Without its dot the name has the form that file()->package() returns, which is
                // the key bound() looks up: "gamecfg." is stored as "gamecfg".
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
        // Every plan is created, still empty, before the first is filled. A field may refer to a
        // type of another file, a type declared later or its own type, and fillPlan needs the
        // address of that plan.
        for (const auto& file : set.file())
            if (const auto* built = m_pool.FindFileByName(file.name()))
                for (int i = 0; i < built->message_type_count(); ++i)
                    addPlans(built->message_type(i));
        // Filling adds no plan to the map, so the iteration stays valid, and the unique_ptr keeps
        // each plan at a fixed address for the sub pointers.
        for (auto& [descriptor, plan] : m_plans) fillPlan(descriptor, *plan);
        // A type's smallest bound is the least of its lists' bounds and of
        // the smallest bounds of its message fields' types; schemas may refer
        // to themselves, so until nothing changes.
        for (bool changed = true; changed;) {
            // The map has no useful order, so a bound may need several rounds to travel up. If A
            // has a list bounded at 1024 and a field of type B, and B has one bounded at 16, A
            // ends at 16 even when it is visited before B. Values only fall, and only to bounds
            // that exist, so the loop ends even for types that contain themselves.
            changed = false;
            for (auto& entry : m_plans) {
                Plan& plan = *entry.second;
                const int before = plan.smallestBound;
                // A message field counts even when it is not repeated, because lists inside it are
                // walked too. A repeated message field gives both its own bound and that of its
                // type.
                auto lower = [&plan](const FieldPlan& f) {
                    if (f.repeated) plan.smallestBound = std::min(plan.smallestBound, f.bound);
                    if (f.sub) plan.smallestBound = std::min(plan.smallestBound, f.sub->smallestBound);
                };
                // Slots without a field are numbers the message does not use.
                for (const FieldPlan& f : plan.fields)
                    if (f.field) lower(f);
                for (const auto& far : plan.far) lower(far.second);
                changed = changed || plan.smallestBound != before;
            }
        }
    }

    // What the walk needs of one message type, made once: its fields by
    // number, each with its bound and the plan of its message type.
    static constexpr int kNoList = INT32_MAX;
    struct Plan;
    struct FieldPlan {
        const FieldDescriptor* field = nullptr;  // null: no field of that number
        const Plan* sub = nullptr;               // a message field's type
        // Set only for repeated fields; for others it stays 0 and must not be read as a bound.
        int bound = 0;
        bool repeated = false;
        bool packed = false;  // a list of numbers, which may come packed
    };
    struct Plan {
        std::vector<FieldPlan> fields;  // by field number
        std::unordered_map<int, FieldPlan> far;  // numbers too large for the vector
        // The least bound of a list in a message of this type, at any depth;
        // kNoList when it holds none.
        int smallestBound = kNoList;
        bool hasLists() const { return smallestBound != kNoList; }
        // Null means the type has no field of that number. Numbers past the end of the vector go
        // to the map, and one that is in neither simply misses there.
        const FieldPlan* find(int number) const {
            const auto at = static_cast<std::size_t>(number);
            if (at < fields.size()) return fields[at].field ? &fields[at] : nullptr;
            auto it = far.find(number);
            return it == far.end() ? nullptr : &it->second;
        }
    };

    // The pointer stays valid as long as this object. During the build it may lead to a plan not
    // yet filled, so fillPlan stores it without reading through it.
    const Plan* plan(const Descriptor* descriptor) const {
        auto it = m_plans.find(descriptor);
        return it == m_plans.end() ? nullptr : it->second.get();
    }

    const std::vector<std::string>& unresolved() const { return m_unresolved; }

    const Descriptor* type(const std::string& fullName) const {
        return m_pool.FindMessageTypeByName(fullName);
    }
    const FieldDescriptor* field(const std::string& fullName) const {
        return m_pool.FindFieldByName(fullName);
    }

    // The most specific bound wins: the field's own entry, then its package's, then the general
    // one. An unnamed list of package "gamecfg" thus gets 2048, and one of a package without an
    // entry 1024. The package must match exactly; a package nested below it does not inherit the
    // bound.
    int bound(const FieldDescriptor* field) const {
        auto named = m_byField.find(field);
        if (named != m_byField.end()) return named->second;
        auto package = m_byPackage.find(field->file()->package());
        if (package != m_byPackage.end()) return package->second;
        return ListBounds::kListEntries;
    }

private:
    // Fields numbered below this are found by index. Higher ones go to the map, so that a single
    // field numbered 50000 does not cost 50000 slots.
    static constexpr int kDirectNumbers = 256;

    // Nested types need plans of their own, as fields can refer to them. They include the entry
    // types that protobuf generates for map fields.
    void addPlans(const Descriptor* descriptor) {
        m_plans.emplace(descriptor, std::make_unique<Plan>());
        for (int i = 0; i < descriptor->nested_type_count(); ++i)
            addPlans(descriptor->nested_type(i));
    }

    void fillPlan(const Descriptor* descriptor, Plan& into) {
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const FieldDescriptor* field = descriptor->field(i);
            FieldPlan f;
            f.field = field;
            f.repeated = field->is_repeated();
            // This goes by the value type and not by the schema's packed option, since protobuf
            // parsers accept both encodings for repeated numbers, enums and bools. Bytes fields
            // have the string C++ type and are left out with the strings.
            f.packed = f.repeated && field->cpp_type() != FieldDescriptor::CPPTYPE_STRING &&
                       field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
            if (f.repeated) f.bound = bound(field);
            if (field->type() == FieldDescriptor::TYPE_MESSAGE) f.sub = plan(field->message_type());
            // The vector grows to the highest number seen so far. Skipped numbers keep a default
            // FieldPlan, whose null field marks them as unused.
            if (field->number() < kDirectNumbers) {
                if (into.fields.size() <= static_cast<std::size_t>(field->number()))
                    into.fields.resize(static_cast<std::size_t>(field->number()) + 1);
                into.fields[static_cast<std::size_t>(field->number())] = f;
            } else {
                into.far.emplace(field->number(), f);
            }
        }
    }

    // Owns every descriptor that the maps below use as a key or that a plan points to, so it is
    // declared first and destroyed last.
    DescriptorPool m_pool;
    std::unordered_map<const Descriptor*, std::unique_ptr<Plan>> m_plans;
    std::unordered_map<const FieldDescriptor*, int> m_byField;
    std::unordered_map<std::string, int> m_byPackage;
    std::vector<std::string> m_unresolved;
};

// The language makes the first call build the object exactly once; threads that arrive meanwhile
// wait for it.
const Schemas& schemas() {
    static const Schemas built;
    return built;
}

// Deeper than any schema here; the runtime's own parse stops at 100.
constexpr int kMaxDepth = 100;

// Reads seven bits per byte, lowest first, until a byte has its top bit clear: AC 02 gives 0x2C +
// (2 << 7) = 300. It fails when the input ends first or when ten bytes all ask for another. p has
// moved even on failure, so the caller must give up then.
bool readVarint(const uint8_t*& p, const uint8_t* end, uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 70 && p < end; shift += 7) {
        const uint8_t byte = *p++;
        if (shift < 64) value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

// Compares with the bytes left instead of computing p + bytes, which could pass the end of the
// buffer before it is tested. Requires p <= end.
bool skip(const uint8_t*& p, const uint8_t* end, std::size_t bytes) {
    if (static_cast<std::size_t>(end - p) < bytes) return false;
    p += bytes;
    return true;
}

// How many numbers a packed list holds.
uint64_t packedCount(const FieldDescriptor* field, const uint8_t* p, const uint8_t* end) {
    // Fixed-width types are counted by division, so 10 bytes of fixed32 count as 2 and the odd
    // rest is left for the parse to judge.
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
            // Each varint has exactly one byte with the top bit clear, its last, so counting those
            // counts the numbers without decoding them: AC 02 05 holds two.
            uint64_t count = 0;
            for (; p < end; ++p)
                if ((*p & 0x80) == 0) ++count;
            return count;
        }
    }
}

// One pass over a body: counts the entries of each list of each message read
// (entries of a list may come in any order on the wire) and of all lists. A
// message whose type holds no list at any depth is stepped over whole: its
// bytes are the parse's to judge.
class Walk {
public:
    using Plan = Schemas::Plan;
    using FieldPlan = Schemas::FieldPlan;

    explicit Walk(const Descriptor* body) : m_body(body) {}

    // Both TooMany and Malformed make the check fail, but only TooMany is logged.
    enum class Result { Fits, TooMany, Malformed };

    // Walks one message and calls itself for nested ones. Counts is new for each call because a
    // list's bound applies per message, while m_total runs on through the whole body: two nested
    // messages with 600 entries each stay within 1024 apiece but add 1200 to the total.
    Result message(const Plan& type, const uint8_t* p, const uint8_t* end, int depth) {
        if (depth > kMaxDepth) return Result::Malformed;
        Counts counts;
        while (p < end) {
            uint64_t tag = 0;
            // Field number 0 is not valid on the wire, and the upper limit makes the cast to int
            // below lossless.
            if (!readVarint(p, end, tag) || (tag >> 3) == 0 || (tag >> 3) > INT32_MAX)
                return Result::Malformed;
            const int number = static_cast<int>(tag >> 3);
            const FieldPlan* field = type.find(number);
            // An unpacked entry has a tag of its own and counts as one. Only a packed list
            // replaces this value.
            uint64_t entries = 1;
            // The wire type alone decides how many bytes to step over. An unpacked entry is
            // counted by its field number, without comparing its wire type with the schema's.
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
                    // The length is checked against the bytes left before p moves. The nested walk
                    // gets only the range from inner to p, so it cannot read into the fields that
                    // follow.
                    uint64_t length = 0;
                    if (!readVarint(p, end, length) ||
                        length > static_cast<uint64_t>(end - p))
                        return Result::Malformed;
                    const uint8_t* inner = p;
                    p += length;
                    // Leaves the switch only. The unknown field has been stepped over already and
                    // is not counted.
                    if (field == nullptr) break;
                    if (field->packed) {
                        entries = packedCount(field->field, inner, p);
                    } else if (field->sub != nullptr && field->sub->hasLists()) {
                        // The nested result is passed up unchanged, so the first failure at any
                        // depth ends the whole walk.
                        Result r = message(*field->sub, inner, p, depth + 1);
                        if (r != Result::Fits) return r;
                    }
                    break;
                }
                case 3:
                    // A group is no field of these schemas; the parse keeps it
                    // as unknown bytes.
                    if (!skipGroup(p, end, number, depth + 1)) return Result::Malformed;
                    // Keeps the group from being counted as an entry when its number happens to be
                    // that of a list.
                    field = nullptr;
                    break;
                // Reached by an end-group tag with no open group at this level and by wire types 6
                // and 7, which protobuf does not define.
                default:
                    return Result::Malformed;
            }
            if (field == nullptr || !field->repeated) continue;
            if (!count(counts, field, entries)) return Result::TooMany;
        }
        return Result::Fits;
    }

private:
    // The entries of each list of one message so far; a message has few
    // lists, so they sit on the stack until there are more.
    struct Counts {
        static constexpr std::size_t kInline = 8;
        std::pair<const FieldPlan*, uint64_t> inline_[kInline];
        std::size_t used = 0;
        std::vector<std::pair<const FieldPlan*, uint64_t>> more;

        // Finds the counter by the address of the FieldPlan, which is fixed once the schemas are
        // built, and starts a new one at 0. The first eight lists met take the inline slots and
        // the ninth goes to the vector. Use the reference before the next call: a push_back may
        // move the vector's entries.
        uint64_t& of(const FieldPlan* field) {
            for (std::size_t i = 0; i < used; ++i)
                if (inline_[i].first == field) return inline_[i].second;
            for (auto& entry : more)
                if (entry.first == field) return entry.second;
            if (used < kInline) {
                inline_[used] = {field, 0};
                return inline_[used++].second;
            }
            more.push_back({field, 0});
            return more.back().second;
        }
    };

    // Adds first and compares after, with "greater than", so a list of exactly its bound passes:
    // with a bound of 16 the 17th entry is refused. A packed list adds all its numbers at once.
    // The walk stops at the first false, hence a single log line for a refused body.
    bool count(Counts& counts, const FieldPlan* field, uint64_t entries) {
        uint64_t& listed = counts.of(field);
        listed += entries;
        m_total += entries;
        if (listed > static_cast<uint64_t>(field->bound)) {
            GOOGLE_LOG(WARNING) << field->field->full_name() << ": more than " << field->bound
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

    // Moves p past the end tag that closes the group. Entries inside are not counted. Nested
    // groups add to the same depth as nested messages, so kMaxDepth limits the recursion of both
    // together.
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
                    // The end tag must carry the number of the group it closes; a different one
                    // means the groups overlap.
                    return static_cast<int>(tag >> 3) == number;
                default:
                    return false;
            }
        }
        // The input ended before the group was closed.
        return false;
    }

    const Descriptor* m_body;  // the type of the whole body
    // Never reset, so each body needs a Walk of its own.
    uint64_t m_total = 0;
};

// The type's descriptor, looked up by name once per type and thread.
const Descriptor* descriptorOf(const google::protobuf::MessageLite& type) {
    // One map per thread needs no lock. An unknown type is stored as null too, so it costs the
    // name lookup only once.
    thread_local std::unordered_map<std::type_index, const Descriptor*> known;
    auto it = known.find(typeid(type));
    if (it != known.end()) return it->second;
    const Descriptor* descriptor = schemas().type(type.GetTypeName());
    known.emplace(typeid(type), descriptor);
    return descriptor;
}

}  // namespace

bool withinListBounds(const google::protobuf::MessageLite& type, const void* data,
                      std::size_t size) {
    const Descriptor* descriptor = descriptorOf(type);
    if (descriptor == nullptr) return true;
    const Schemas::Plan* plan = schemas().plan(descriptor);
    if (plan == nullptr || !plan->hasLists()) return true;
    // Every entry of a list takes at least a byte on the wire, so a body no
    // longer than its smallest bound (and than the bound of all lists of a
    // body) keeps every list within bounds: most answers are that short.
    if (size <= static_cast<std::size_t>(
                    std::min(plan->smallestBound, static_cast<int>(ListBounds::kEntriesPerBody))))
        return true;
    // The body is now longer than the smallest bound that applies, so only counting can tell
    // whether it fits.
    const auto* begin = static_cast<const uint8_t*>(data);
    Walk walk(descriptor);
    return walk.message(*plan, begin, begin + size, 0) == Walk::Result::Fits;
}

int listBound(const std::string& fieldFullName) {
    // Reads the same bound() that fills the plans, so the answer is the number the walk enforces.
    const Schemas& all = schemas();
    const FieldDescriptor* field = all.field(fieldFullName);
    if (field == nullptr || !field->is_repeated()) return -1;
    return all.bound(field);
}

std::vector<std::string> unresolvedListNames() {
    return schemas().unresolved();
}

}  // namespace platmsg
