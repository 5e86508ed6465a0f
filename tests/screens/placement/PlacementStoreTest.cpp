// The placement store's formats, without a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlacementStore.h"

namespace {

// One list text and the entries it must split into, in order.
struct SplitCase {
    const char* text;
    std::vector<std::string> entries;
};

// An entry's position is its slot number, so a reader that dropped empty entries would turn "a |
// | c | " into slots 1 and 2 and give slot 3's name to slot 2.
TEST(PlacementStoreFormat, ListsAreReadByPosition) {
    const SplitCase cases[] = {
        {"1 | 0 | 1 | ", {"1", "0", "1"}},  // flags of slots 1 and 3 in use, 2 deleted
        {"abc | ", {"abc"}},
        {"my name | b | ", {"myname", "b"}},  // blanks inside a name are lost
        {"a |  | c | ", {"a", "", "c"}},      // an empty entry keeps its place
        {"a | b", {"a", "b"}},                // a last entry without a bar
        {"\t | a | ", {"", "a"}},
        {"", {}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(PlacementStore::splitList(c.text), c.entries) << '"' << c.text << '"';
}

// One entry over the limit empties the whole result; the list is not cut to its first kMaxEntries
// entries.
TEST(PlacementStoreFormat, AnOverlongListIsRefused) {
    std::string longest, tooLong;
    // Each pass adds one entry with its separator, so the text holds exactly kMaxEntries entries,
    // the longest list still accepted.
    for (size_t i = 0; i < PlacementStore::kMaxEntries; ++i) longest += "0 | ";
    tooLong = longest + "1 | ";
    EXPECT_EQ(PlacementStore::splitList(longest).size(), PlacementStore::kMaxEntries);
    EXPECT_TRUE(PlacementStore::splitList(tooLong).empty());
}

TEST(PlacementStoreFormat, ListsAreWrittenWithASeparatorAfterEachEntry) {
    EXPECT_EQ(PlacementStore::joinList({"1", "0", "1"}), "1 | 0 | 1 | ");
    EXPECT_EQ(PlacementStore::joinList({}), "");
    // The empty middle entry is written as nothing between two separators, and must come back as
    // an entry of its own.
    EXPECT_EQ(PlacementStore::splitList(PlacementStore::joinList({"a", "", "c"})),
              (std::vector<std::string>{"a", "", "c"}));
}

TEST(PlacementStoreFormat, SystemPlacementIsTheBoardCoreDefault) {
    int codes[PlacementStore::kEntries];
    PlacementStore::systemCodes(codes);
    // The first twelve entries are the columns x 0 and x 1, six cells each from the back row
    // forward. The zeros at entries 8 and 10 are cells without a piece.
    const std::string start = "6 | 10 | 9 | 11 | 7 | 8 | 3 | 2 | 0 | 5 | 0 | 2 | ";
    EXPECT_EQ(PlacementStore::piecesText(codes).substr(0, start.size()), start);
    int parsed[PlacementStore::kEntries];
    // Asserted, because the loop below would otherwise compare values that a failed parse never
    // set.
    ASSERT_TRUE(PlacementStore::parsePieces(PlacementStore::piecesText(codes), parsed));
    for (int i = 0; i < PlacementStore::kEntries; ++i) EXPECT_EQ(parsed[i], codes[i]) << i;
}

TEST(PlacementStoreFormat, OnlyAWholePieceSetInItsCellsIsRead) {
    int system[PlacementStore::kEntries];
    PlacementStore::systemCodes(system);
    std::string whole = PlacementStore::piecesText(system);
    std::vector<std::string> entries = PlacementStore::splitList(whole);
    auto text = [](std::vector<std::string> e) { return PlacementStore::joinList(e); };
    // Changes one entry in a fresh copy of the whole placement, so the faults of different cases
    // never add up.
    auto with = [&](int at, const char* code) {
        std::vector<std::string> e = entries;
        e[at] = code;
        return text(e);
    };
    std::vector<std::string> shorter(entries.begin(), entries.end() - 1);
    std::vector<std::string> longer = entries;
    // A zero adds no piece, so only the number of entries, 31 where 30 are wanted, is wrong.
    longer.push_back("0");
    const std::pair<std::string, const char*> refused[] = {
        {text(shorter), "29 entries"},
        {text(longer), "31 entries"},
        {"", "empty"},
        {with(0, "3"), "a marshal short, a captain too many"},
        {with(0, "x"), "not a number"},
        {with(0, "-6"), "negative"},
        {with(0, "13"), "no such code"},
        {with(0, "06x"), "trailing text"},
        {with(8, "6"), "a piece in a camp, one piece twice"},
        {with(0, "0"), "a piece missing"},
    };
    // Starts as zeros so that the check after the loop can show that a refused text writes nothing
    // to the output, not even the entries read before the fault.
    int codes[PlacementStore::kEntries] = {};
    for (const auto& r : refused)
        EXPECT_FALSE(PlacementStore::parsePieces(r.first, codes)) << r.second;
    for (int i = 0; i < PlacementStore::kEntries; ++i) EXPECT_EQ(codes[i], 0) << "left alone";
    EXPECT_TRUE(PlacementStore::parsePieces(whole, codes));
}

// Lengths from 2 to 18 pass. The bar is refused because it separates list entries, and a name of
// blanks would be read back empty. "a b" is valid although the list reader returns it as "ab".
TEST(PlacementStoreFormat, NamesWithABarOrOnlyBlanksAreRefused) {
    const std::pair<const char*, bool> names[] = {
        {"ab", true},
        {"a b", true},
        {"123456789012345678", true},
        {"a", false},
        {"1234567890123456789", false},
        {"a|b", false},
        {"|ab", false},
        {"   ", false},
        {" \t ", false},
        {"", false},
    };
    for (const auto& n : names)
        EXPECT_EQ(PlacementStore::isValidName(n.first), n.second) << '"' << n.first << '"';
}

// The keys are spelled out here because saved placements are found by them: a changed spelling
// would leave earlier saves unread.
TEST(PlacementStoreFormat, Keys) {
    EXPECT_STREQ(PlacementStore::kStructKey, "user_placement_struct");
    EXPECT_STREQ(PlacementStore::kNameKey, "user_placement_name");
    EXPECT_EQ(PlacementStore::chessKey(3), "user_placement_chess_3");
    EXPECT_EQ(PlacementStore::normalKey(77), "user_placement_normal_77");
}

}  // namespace
