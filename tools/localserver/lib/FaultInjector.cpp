/*
 * Draws random faults for a server's writes and logins at set rates. parse fills the rates from a
 * text list, with kRates as the one table that ties each name to its field. The constructor seeds
 * a single generator, which onWrite and refuseLogin share, so the same seed gives the same faults
 * only if the calls come in the same order with the same frame sizes.
 */
#include "FaultInjector.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace localserver {
namespace {

struct Rate {
    const char* name;
    double FaultInjector::Options::*rate;
    // Rates marked true share one draw in onWrite, so their sum is held to 1; a login has a draw
    // of its own.
    bool perFrame;
};

const Rate kRates[] = {
    {"drop", &FaultInjector::Options::drop, true},
    {"stall", &FaultInjector::Options::stall, true},
    {"split", &FaultInjector::Options::split, true},
    {"merge", &FaultInjector::Options::merge, true},
    {"delay", &FaultInjector::Options::delay, true},
    {"error", &FaultInjector::Options::error, true},
    {"refuse-login", &FaultInjector::Options::refuseLogin, false},
};

constexpr int kMergeMillis = 200;
constexpr int kDelayLowMillis = 500;
constexpr int kDelayHighMillis = 3000;
constexpr int kSplitGapLowMillis = 10;
constexpr int kSplitGapHighMillis = 150;
constexpr int kMostPieces = 4;

}  // namespace

bool FaultInjector::Options::on() const {
    for (const Rate& r : kRates)
        if (this->*r.rate > 0) return true;
    return false;
}

bool FaultInjector::parse(const std::string& list, Options* options, std::string* error) {
    std::set<std::string> seen;
    size_t at = 0;
    // The end position still counts as an item, so an empty list or a trailing comma yields an
    // empty name and is refused. After the last item, at is size + 1 and the loop ends.
    while (at <= list.size()) {
        size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        at = comma + 1;
        const size_t equals = item.find('=');
        const std::string name = item.substr(0, equals);
        const Rate* rate = nullptr;
        for (const Rate& r : kRates)
            if (name == r.name) rate = &r;
        if (!rate || equals == std::string::npos || !seen.insert(name).second) {
            *error = "fault \"" + item + "\": expected NAME=RATE once per name, NAME one of "
                     "drop, stall, split, merge, delay, error, refuse-login";
            return false;
        }
        const std::string text = item.substr(equals + 1);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Text after the number is refused through *end, and the negated range test also catches
        // NaN, which fails both comparisons.
        if (text.empty() || *end || !(value >= 0 && value <= 1)) {
            *error = "fault \"" + item + "\": the rate is a number from 0 to 1";
            return false;
        }
        // Stored at once: when a later item fails, the earlier rates are already in *options.
        // Names not listed keep the value they had.
        options->*rate->rate = value;
    }
    double perFrame = 0;
    for (const Rate& r : kRates)
        if (r.perFrame) perFrame += options->*r.rate;
    // drop=0.6,split=0.5 adds up to 1.1 and is refused; drop=0.6,refuse-login=1 passes.
    if (perFrame > 1) {
        *error = "faults: the rates per frame add up to more than 1";
        return false;
    }
    return true;
}

std::string FaultInjector::describe(const Options& options) {
    std::string text = "seed " + std::to_string(options.seed);
    for (const Rate& r : kRates)
        if (options.*r.rate > 0) text += ", " + std::string(r.name) + "=" + std::to_string(options.*r.rate);
    return text;
}

FaultInjector::FaultInjector(const Options& options) : m_options(options), m_random(options.seed) {}

const char* FaultInjector::name(Write::Kind kind) {
    switch (kind) {
        case Write::Drop: return "drop";
        case Write::Stall: return "stall";
        case Write::Split: return "split";
        case Write::Merge: return "merge";
        case Write::Delay: return "delay";
        case Write::Error: return "error";
        case Write::None: break;
    }
    return "none";
}

FaultInjector::Write FaultInjector::onWrite(size_t bytes) {
    Write w;
    // One roll is laid against the rates end to end. With drop 0.1 and stall 0.2, a roll of 0.25
    // misses drop, becomes 0.15 and picks stall; a roll beyond the sum of all rates leaves None.
    double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
    const std::pair<Write::Kind, double> kinds[] = {
        {Write::Drop, m_options.drop},   {Write::Stall, m_options.stall},
        {Write::Split, m_options.split}, {Write::Merge, m_options.merge},
        {Write::Delay, m_options.delay}, {Write::Error, m_options.error},
    };
    for (const auto& [kind, rate] : kinds) {
        if (roll < rate) {
            w.kind = kind;
            break;
        }
        roll -= rate;
    }
    auto between = [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    };
    switch (w.kind) {
        case Write::Stall: w.millis = m_options.stallMillis; break;
        case Write::Merge: w.millis = kMergeMillis; break;
        case Write::Delay: w.millis = between(kDelayLowMillis, kDelayHighMillis); break;
        case Write::Split: {
            // A cut needs a byte on either side, so a shorter frame goes out whole.
            if (bytes < 2) {
                w.kind = Write::None;
                break;
            }
            const int pieces = between(2, static_cast<int>(std::min<size_t>(kMostPieces, bytes)));
            std::set<size_t> cuts;
            // The set swallows repeated offsets, so this draws until enough distinct ones exist.
            // It ends because pieces is at most bytes: 3 bytes offer the offsets 1 and 2, enough
            // for three pieces.
            while (cuts.size() + 1 < static_cast<size_t>(pieces))
                cuts.insert(static_cast<size_t>(between(1, static_cast<int>(bytes) - 1)));
            w.cuts.assign(cuts.begin(), cuts.end());
            for (size_t i = 0; i < w.cuts.size(); ++i)
                w.gaps.push_back(between(kSplitGapLowMillis, kSplitGapHighMillis));
            break;
        }
        default: break;
    }
    return w;
}

bool FaultInjector::refuseLogin() {
    // At rate 0 nothing is drawn, which leaves the sequence for onWrite untouched.
    return m_options.refuseLogin > 0 &&
           std::uniform_real_distribution<double>(0, 1)(m_random) < m_options.refuseLogin;
}

}  // namespace localserver
