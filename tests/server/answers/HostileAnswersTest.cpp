#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "AnswerContext.h"
#include "AnswerSamples.h"
#include "CommandTable.h"
#include "RecordingSinks.h"
#include "Table.h"

namespace {

// A game that takes everything the table tells it.
struct AnyGame : IGame {
    int calls = 0;
    void onPlayerEnter(bool, PlayerInfo) override { ++calls; }
    void onGameMessage(int, int, std::string) override { ++calls; }
    void onPlayerUpdate(const PlayerInfo*) override { ++calls; }
};

// Whatever a server sends, the handlers, the caches and the table keep going:
// every handled command gets its sample mangled (bytes flipped, cut, grown)
// and parsed partially, so that bodies with missing, wild or repeated fields
// reach the handlers, in a random order over one link's caches.
TEST(HostileAnswers, NoAnswerStopsTheLinkOrTheTable) {
    RecordingSinks listener;
    Table table;
    AnyGame game;
    table.setUserId(8);
    table.setTableCount(2);
    table.regGame(&game);
    LinkCaches caches;
    AnswerContext context;
    context.serverId = 1;
    context.listener = &listener;
    context.table = &table;
    context.caches = &caches;

    std::mt19937 random(20261229);
    const auto& samples = answerSamples();
    for (int round = 0; round < 4000; ++round) {
        const AnswerSample& sample = samples[random() % samples.size()];
        std::string body = sample.body;
        switch (random() % 4) {
            case 0:
                if (!body.empty()) body[random() % body.size()] ^= static_cast<char>(1 + random() % 255);
                break;
            case 1:
                body.resize(random() % (body.size() + 1));
                break;
            case 2:
                body += body;
                break;
            default:
                break;
        }
        auto message = CommandTable::newAnswer(sample.cmdId);
        ASSERT_NE(message, nullptr);
        message->ParsePartialFromString(body);
        context.extra = static_cast<int>(random());
        CommandTable::dispatch(context, sample.cmdId, *message);
        listener.clear();
    }
    EXPECT_GT(game.calls, 0);
    // Whatever happened, the cache holds one record per user.
    std::vector<int> users;
    for (const auto& p : caches.players()) users.push_back(p.userid());
    std::sort(users.begin(), users.end());
    EXPECT_EQ(std::adjacent_find(users.begin(), users.end()), users.end());
}

}  // namespace
