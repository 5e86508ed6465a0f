#pragma once

#include <string>

// What the writer program writes in round r, shared with the test that reads
// it back, so a value read after a kill can be told whole or not.
namespace kill_rounds {

// A settings value long enough that its write is more than one page:
// "r:<round>:" and a pattern of the round.
inline std::string settingValue(long round) {
    std::string value = "r:" + std::to_string(round) + ":";
    const size_t length = 6000 + static_cast<size_t>(round % 997);
    for (size_t i = 0; value.size() < length; ++i)
        value += static_cast<char>('a' + (round + static_cast<long>(i)) % 26);
    return value;
}

// The decimal number from the third character to the next ":", -1 when
// there is none.
inline long numberAfterTag(const std::string& text) {
    if (text.size() < 3 || text[1] != ':') return -1;
    size_t colon = text.find(':', 2);
    if (colon == std::string::npos || colon == 2 || colon > 20) return -1;
    long number = 0;
    for (size_t i = 2; i < colon; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// The round of a whole setting value, -1 for anything else.
inline long settingRound(const std::string& value) {
    const long round = value.compare(0, 2, "r:") == 0 ? numberAfterTag(value) : -1;
    return round >= 0 && settingValue(round) == value ? round : -1;
}

// The entries of resource pack version v: two files of a pattern of v.
inline std::string packEntry(long version, char which) {
    std::string text = std::string(1, which) + ":" + std::to_string(version) + ":";
    const size_t length = 200000 + static_cast<size_t>(version % 1009);
    text.reserve(length);
    for (size_t i = 0; text.size() < length; ++i)
        text += static_cast<char>('A' + (version * 7 + static_cast<long>(i) / 13) % 26);
    return text;
}

// The version of a whole pack entry, -1 for anything else.
inline long packEntryVersion(const std::string& text) {
    const long version = numberAfterTag(text);
    return version >= 0 && packEntry(version, text[0]) == text ? version : -1;
}

// The game id of the packs and the replays' user.
constexpr int kGameId = 7;
constexpr int kUserId = 42;

}  // namespace kill_rounds
