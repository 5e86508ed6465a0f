// The runtime helpers: the partial merge with its clear flag, the gzip body
// parse and the request serialisation.
#include "ProtoUtil.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "EmptyBodyProto.pb.h"
#include "Mail.pb.h"
#include "Rank.pb.h"
#include "Table.pb.h"
#include "WireBytes.h"

using platmsg::kMaxInflatedBodySize;
using platmsg::parseGzipBody;
using platmsg::parsePartialFromString;
using platmsg::serializeRequest;
using platmsg_test::bytes;
using platmsg_test::Factory;
using platmsg_test::hex;
using platmsg_test::make;

namespace {

// ---------------------------------------------------------------------------
// Partial merge. Each case starts from a message that may already hold fields,
// merges `data` and shows the result and what the message holds afterwards.

struct PartialCase {
    const char* what;
    // Called once per run to build the starting message, so a row cannot see changes made by
    // another.
    Factory start;
    std::string data;
    bool clear;
    // The expected return value. The message is compared with the last column even when this is
    // false, since a failed merge has a defined outcome too.
    bool ok;
    std::string holds;  // the message serialised afterwards
};

const auto holdsMail1 = [](mail::Req_DelMail& m) { m.add_mailids(1); };
const auto coinAndName = [](tutorial::Ans_TablePlayerInfo& m) {
    m.set_coin(5);
    m.set_nickname("a");
};
// Generic, so the same starter fits any message type and leaves it empty.
const auto nothing = [](auto&) {};

std::vector<PartialCase> partialCases() {
    using tutorial::Ans_TablePlayerInfo;
    // On failure, fields read completely before the bad spot stay: "08 02 00 08 03" merged into a
    // held 1 gives 1 and 2, and the 3 behind the zero tag is not reached. An element that breaks
    // off is not added at all. In "B2 01 02 08 80 50 01" the element is two bytes long and its
    // varint is unfinished; the parser must stop at that limit rather than take 50 as the next
    // varint byte, so nothing is held. F4 03 is 116 + 3 * 128 = 500.
    return {
        {"clear false appends to a repeated field", make<mail::Req_DelMail>(holdsMail1), "08 02",
         false, true, "08 01 08 02"},
        {"clear true drops the old elements first", make<mail::Req_DelMail>(holdsMail1), "08 02",
         true, true, "08 02"},
        {"clear false keeps absent fields, replaces present ones",
         make<Ans_TablePlayerInfo>(coinAndName), "50 F4 03", false, true, "1A 01 61 50 F4 03"},
        {"clear true forgets absent fields", make<Ans_TablePlayerInfo>(coinAndName), "50 F4 03",
         true, true, "50 F4 03"},
        {"empty data merges nothing", make<Ans_TablePlayerInfo>(coinAndName), "", false, true,
         "1A 01 61 50 05"},
        {"required field of an element not checked", make<Ans_TablePlayerInfo>(nothing),
         "B2 01 06 08 01 10 02 18 03", true, true, "B2 01 06 08 01 10 02 18 03"},
        {"zero tag stops early", make<mail::Req_DelMail>(holdsMail1), "08 02 00 08 03", false,
         false, "08 01 08 02"},
        {"end-group tag stops early", make<mail::Req_DelMail>(nothing), "08 02 0C", true, false,
         "08 02"},
        {"end-group tag of an unknown field", make<mail::Req_DelMail>(nothing), "08 02 7C", true,
         false, "08 02"},
        {"zero tag inside an element", make<Ans_TablePlayerInfo>(nothing),
         "50 01 B2 01 03 08 01 00", true, false, "50 01"},
        {"end-group tag inside an element", make<Ans_TablePlayerInfo>(nothing),
         "50 01 B2 01 03 08 01 0C", true, false, "50 01"},
        {"cut varint inside an element reads nothing past it", make<Ans_TablePlayerInfo>(nothing),
         "B2 01 02 08 80 50 01", true, false, ""},
        {"failure keeps what was held and the whole fields before it",
         make<mail::Req_DelMail>(holdsMail1), "08 02 08", false, false, "08 01 08 02"},
        {"truncated varint", make<Ans_TablePlayerInfo>(nothing), "50 01 08 80", true, false,
         "50 01"},
        {"truncated tag", make<Ans_TablePlayerInfo>(nothing), "50 01 80", true, false, "50 01"},
        {"length past the end", make<Ans_TablePlayerInfo>(nothing), "50 01 1A 05 61 62", true,
         false, "50 01"},
    };
}

TEST(ProtoUtil, PartialParseRules) {
    for (const PartialCase& c : partialCases()) {
        SCOPED_TRACE(c.what);
        const auto msg = c.start();
        EXPECT_EQ(parsePartialFromString(*msg, bytes(c.data), c.clear), c.ok);
        // serializeRequest writes messages with required fields unset, so incomplete results can
        // be compared as bytes too.
        EXPECT_EQ(hex(serializeRequest(*msg)), hex(bytes(c.holds)));
    }
}

TEST(ProtoUtil, PartialParseOfAGiftDeltaReplacesTheListOnlyWhenItHoldsOne) {
    // The table keeps a player's record and merges deltas into it; a delta with
    // a gift element is first seen on a fresh record, then the list is emptied
    // and the delta merged.
    tutorial::Ans_TablePlayerInfo cached;
    cached.set_userid(11);
    for (int id : {1, 2, 3}) {
        auto* gift = cached.add_mygiftlist();
        gift->set_id(id);
        gift->set_sendnum(0);
        gift->set_receivenum(0);
        gift->set_remainnum(1);
    }
    tutorial::Ans_TablePlayerInfo delta;
    auto* gift = delta.add_mygiftlist();
    gift->set_id(9);
    gift->set_sendnum(1);
    gift->set_receivenum(1);
    gift->set_remainnum(0);
    const std::string infos = serializeRequest(delta);

    tutorial::Ans_TablePlayerInfo probe;
    // The probe only answers whether the delta has a gift element. The cached record cannot answer
    // that after a merge, as its old gifts would be counted with the new ones.
    ASSERT_TRUE(parsePartialFromString(probe, infos, true));
    ASSERT_GT(probe.mygiftlist_size(), 0);
    // Merging appends to repeated fields, so without this the list would end with four gifts: 1,
    // 2, 3 and 9.
    cached.clear_mygiftlist();
    // The clear flag must be false here, or the user id, which the delta does not carry, would be
    // lost.
    ASSERT_TRUE(parsePartialFromString(cached, infos, false));
    ASSERT_EQ(cached.mygiftlist_size(), 1);
    EXPECT_EQ(cached.mygiftlist(0).id(), 9);
    EXPECT_EQ(cached.userid(), 11);
}

// ---------------------------------------------------------------------------
// Gzip bodies.

// windowBits: 31 gzip, 15 zlib, -15 raw deflate.
std::string compress(const std::string& data, int windowBits) {
    // Zeroing the struct leaves the allocator hooks null, which makes zlib use its default ones.
    z_stream zs{};
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a string.
    EXPECT_EQ(deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives an upper limit for the compressed size, so one deflate call with Z_FINISH
    // can complete the stream.
    std::string out(deflateBound(&zs, data.size()) + 32, '\0');
    // zlib declares next_in without const in its default build, but deflate only reads from it.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // Drops the unused tail of the buffer. Left in place, its zero bytes would follow the stream,
    // and a gzip body with trailing zeros is expected to be refused.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::string gzip(const std::string& data) {
    // Adding 16 to the window size of 15 asks zlib for a gzip header and trailer.
    return compress(data, 31);
}

// The up value cycles through -1, 0 and 1, so the rows include negative numbers and explicit
// zeros. The picture address is set to an empty string, which makes it present though empty.
rank::Rsp_CoinRankList coinRanking(int rows) {
    rank::Rsp_CoinRankList list;
    for (int i = 0; i < rows; ++i) {
        auto* row = list.add_msg();
        row->set_nickname("player" + std::to_string(i));
        row->set_picurl("");
        row->set_points(i);
        row->set_coin(1000 - i);
        row->set_up(i % 3 - 1);
    }
    return list;
}

bool parseGz(google::protobuf::MessageLite& msg, const std::string& body,
             std::size_t cap = kMaxInflatedBodySize) {
    return parseGzipBody(msg, body.data(), body.size(), cap);
}

TEST(ProtoUtil, GzipBodyParsesWhole) {
    const std::string plain = serializeRequest(coinRanking(20));
    rank::Rsp_CoinRankList list;
    ASSERT_TRUE(parseGz(list, gzip(plain)));
    EXPECT_EQ(serializeRequest(list), plain);

    rank::Rsp_MyRankMsg empty;  // a stream of nothing is a valid empty body
    // Even with no content this body has a gzip header and trailer. A body of zero bytes is a
    // different case and is refused further down.
    EXPECT_TRUE(parseGz(empty, gzip("")));
}

TEST(ProtoUtil, GzipBodyRequiresEveryRequiredField) {
    rank::Rsp_CoinRankList list = coinRanking(3);
    // Only the last of three rows lacks the field, so the requirement has to be checked inside
    // each element. serializeRequest still writes the incomplete list, which lets it reach the
    // parser.
    list.mutable_msg(2)->clear_up();
    platmsg_test::RuntimeLogCapture quiet;
    rank::Rsp_CoinRankList received;
    EXPECT_FALSE(parseGz(received, gzip(serializeRequest(list))));
}

TEST(ProtoUtil, BadGzipBodiesAreDecodeErrorsEvenForAllOptionalMessages) {
    rank::Rsp_MyRankMsg full;  // every field optional: any byte string would parse
    full.set_pointsrank(3);
    full.set_titlename(std::string(300, 'x'));
    const std::string plain = serializeRequest(full);
    const std::string good = gzip(plain);

    std::string corrupt = good;
    // Flips bits in the middle byte of the stream, between the header and the trailer.
    corrupt[good.size() / 2] ^= 0x5A;
    std::string badCrc = good;
    // The trailer is four bytes of CRC-32 followed by four of length, so the sixth byte from the
    // end belongs to the checksum. The compressed data itself stays intact.
    badCrc[good.size() - 6] ^= 0x01;

    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"not compressed at all", plain},
        {"zlib format", compress(plain, 15)},
        {"raw deflate", compress(plain, -15)},
        {"truncated in the data", good.substr(0, good.size() / 2)},
        {"truncated in the trailer", good.substr(0, good.size() - 3)},
        {"header only", good.substr(0, 10)},
        {"corrupt data", corrupt},
        {"wrong checksum", badCrc},
        {"bytes after the end of the stream", good + "xyz"},
        {"zeros after the end of the stream", good + std::string(8, '\0')},
        {"a second member cut short", good + good.substr(0, good.size() - 3)},
        {"a zlib stream after the member", good + compress(plain, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rank::Rsp_MyRankMsg msg;
        EXPECT_FALSE(parseGz(msg, c.body));
        // Several bodies, such as the one with a wrong checksum, still inflate to the full content
        // with rank 3. The message must stay unset all the same, so a caller does not see fields
        // from a refused body.
        EXPECT_FALSE(msg.has_pointsrank());
    }
}

// Several gzip members in a row are one valid gzip body: their contents join.
TEST(ProtoUtil, ConcatenatedGzipMembersJoinWithinTheCap) {
    const std::string plain = serializeRequest(coinRanking(20));
    // The third piece runs from 2 * cut to the end and takes up the remainder of the division. An
    // empty member sits between the first two pieces and must not end the reading early.
    const size_t cut = plain.size() / 3;  // members need not end on a field
    const std::string members = gzip(plain.substr(0, cut)) + gzip("") +
                                gzip(plain.substr(cut, cut)) + gzip(plain.substr(2 * cut));
    rank::Rsp_CoinRankList list;
    ASSERT_TRUE(parseGz(list, members));
    EXPECT_EQ(serializeRequest(list), plain);

    rank::Rsp_CoinRankList capped;
    // The cap is inclusive: content of exactly that size passes, and one byte less refuses it.
    EXPECT_TRUE(parseGz(capped, members, plain.size()));
    EXPECT_FALSE(parseGz(capped, members, plain.size() - 1)) << "the cap counts every member";
    // Each copy alone fits well under this cap and only their sum exceeds it by one byte, so a
    // limit applied per member would wrongly accept the body.
    EXPECT_FALSE(parseGz(capped, gzip(plain) + gzip(plain), plain.size() * 2 - 1));
}

TEST(ProtoUtil, GzipBodyOverTheCapIsRefused) {
    rank::Rsp_MyRankMsg msg;
    msg.set_titlename(std::string(1000, 'x'));
    const std::string plain = serializeRequest(msg);
    const std::string body = gzip(plain);

    rank::Rsp_MyRankMsg received;
    EXPECT_TRUE(parseGz(received, body, plain.size()));
    EXPECT_FALSE(parseGz(received, body, plain.size() - 1));

    // The default cap holds a few megabytes, not more.
    msg.set_titlename(std::string(kMaxInflatedBodySize, '\0'));
    EXPECT_FALSE(parseGz(received, gzip(serializeRequest(msg))));
    // Sixteen bytes less leaves room for the tag and the length prefix, so the whole message fits
    // under the default cap.
    msg.set_titlename(std::string(kMaxInflatedBodySize - 16, '\0'));
    EXPECT_TRUE(parseGz(received, gzip(serializeRequest(msg))));
}

// ---------------------------------------------------------------------------
// Request serialisation.

TEST(ProtoUtil, RequestSerialisationMatchesTheCheckedFormWhenComplete) {
    tutorial::Req_Pro_Chat chat;
    chat.set_roomid(2);
    chat.set_tableid(7);
    chat.set_msg("hi");
    // With the required fields set, skipping the check must not change a single byte.
    EXPECT_EQ(serializeRequest(chat), chat.SerializeAsString());

    tutorial::EmptyBody body;  // Option never set: no abort, no bytes
    EXPECT_EQ(serializeRequest(body), "");
    // An explicit zero counts as present and is written, unlike the unset field above, which
    // produces no bytes.
    body.set_option(0);
    EXPECT_EQ(hex(serializeRequest(body)), "08 00");
}

}  // namespace
