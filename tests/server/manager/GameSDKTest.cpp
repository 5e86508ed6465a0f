/*
 * Checks that the SDK object passes start-up, listener changes and the per-frame pump on to the
 * one manager it holds.
 */
#include <string>
#include <vector>

#include "ManagerFixture.h"

namespace {

class GameSDKTest : public ManagerFixture {};

TEST_F(GameSDKTest, ForwardsToItsOneManager) {
    EXPECT_EQ(sdk->getGameManager(), static_cast<IGameManager*>(&sdk->manager()));
    EXPECT_EQ(sdk->getGamePlat(), nullptr) << "none until one is attached";
    // With an empty server list, init has nothing to connect to and reports event 208 straight
    // away, without a frame being stepped.
    configure({});
    PlatUserInfo user = hostUser(9);
    sdk->init(12, &user);
    EXPECT_EQ(sdk->gameId(), 12);
    EXPECT_EQ(sdk->getGameManager()->getUserId(), 9);
    EXPECT_EQ(seen.count(208), 1u) << "no configured server";

    // A listener removed no longer hears the manager; one added twice hears once.
    EventRecorder other;
    sdk->addListener(&other);
    sdk->addListener(&other);
    sdk->removeListener(&seen);
    sdk->manager().onError(1, -3, "");
    EXPECT_EQ(other.count(107), 1u);
    EXPECT_EQ(seen.count(107), 0u);
    // `other` is a local that dies before TearDown frees the SDK, so it has to leave the listener
    // list first.
    sdk->removeListener(&other);
}

TEST_F(GameSDKTest, ThePumpDeliversQueuedEventsThroughTheSdk) {
    sdk->manager().pushManagerMsg(ManagerMessage::ofText(205, 0, "done"));
    EXPECT_TRUE(seen.events.empty());
    sdk->onGameSDKUpdate();
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].text, "done");
}

}  // namespace
