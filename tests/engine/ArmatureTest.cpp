/*
 * Plays armature movements from a small JSON description and checks which events reach a listener
 * and when. The fixture writes and registers the description before each test; an armature created
 * by name then finds its movements there, and step() moves them on. A watcher notes each event and
 * starts the second movement when the first completes, so one play call leads through both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Armature.h"
#include "ArmatureDataManager.h"
#include "EngineFixture.h"

namespace {

using namespace engine;

// The order of the movements matters: index 0 is "loading", index 1 is "idle". Only "idle" loops,
// so "loading" ends with a completion while "idle" reports the end of each turn.
const char* kDescription = R"({"armatures": [
  {"name": "GameLoading", "movements": [
    {"name": "loading", "duration": 0.5},
    {"name": "idle", "duration": 0.25, "loop": true}]}]})";

// Records the movement events; on the first completion it plays index 1, as
// the loading screen does.
class Watcher : public Ref {
public:
    void onMovement(Armature* armature, MovementEventType type, const std::string& name) {
        // Notes an event as name and type number, such as "loading:1" for a completion. In the
        // lists below 0 is the start and 2 the end of a loop.
        events.push_back(name + ":" + std::to_string(static_cast<int>(type)));
        // Starts a new movement from inside the event of the old one. Loop ends have another type,
        // so "idle" is not started again on each turn.
        if (type == MovementEventType::COMPLETE) armature->getAnimation()->playByIndex(1);
    }
    std::vector<std::string> events;
};

class ArmatureTest : public engine_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        writeAsset("Animation/GameLoading.ExportJson", kDescription);
        // SetUp writes only the JSON description, and registration is expected to succeed with
        // that.
        ASSERT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo(
            "Animation/GameLoading0.png", "Animation/GameLoading0.plist",
            "Animation/GameLoading.ExportJson"));
        m_scene = runScene();
    }
    Scene* m_scene = nullptr;
};

TEST_F(ArmatureTest, MovementsReportStartCompleteAndLoopComplete) {
    Armature* armature = Armature::create("GameLoading");
    Watcher watcher;
    armature->getAnimation()->setMovementEventCallFunc(&watcher,
                                                       movementEventSelector(&Watcher::onMovement));
    armature->getAnimation()->setSpeedScale(2.0f);
    m_scene->addChild(armature);
    armature->getAnimation()->playByIndex(0);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "loading");
    // Playing sets the current movement at once, but the start event waits for the next step.
    EXPECT_TRUE(watcher.events.empty());

    step(1, 0.125f);  // started; 0.25 of 0.5 at double speed
    EXPECT_EQ(watcher.events, (std::vector<std::string>{"loading:0"}));
    step(1, 0.125f);  // complete, then the loop movement is played
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "idle");
    step(1, 0.0625f);  // started; 0.125 of 0.25
    step(1, 0.0625f);  // one loop
    step(2, 0.0625f);  // another
    // The speed scale also holds for the movement started by the watcher. Each 0.0625 s step
    // counts as 0.125 s, so two steps make one 0.25 s loop and four steps give two loop events.
    EXPECT_EQ(watcher.events,
              (std::vector<std::string>{"loading:0", "loading:1", "idle:0", "idle:2", "idle:2"}));
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, MissingDescriptionsAndMovementsPlayNothing) {
    testing_support::LogCapture logs;
    // An unknown name still gives an armature with a usable animation object, so callers need no
    // null check before playing.
    Armature* coin = Armature::create("goldcoins");
    Watcher watcher;
    coin->getAnimation()->setMovementEventCallFunc(&watcher,
                                                   movementEventSelector(&Watcher::onMovement));
    m_scene->addChild(coin);
    coin->getAnimation()->play("gold coins03");
    coin->getAnimation()->playByIndex(0);
    step(10);
    EXPECT_TRUE(watcher.events.empty());
    EXPECT_FALSE(coin->getAnimation()->isPlaying());
    EXPECT_TRUE(logs.contains("movement not found: gold coins03"));
    EXPECT_FALSE(
        ArmatureDataManager::getInstance().addArmatureFileInfo("Animation/none.ExportJson"));
}

TEST_F(ArmatureTest, AnArmatureOutlivesItsDescriptions) {
    Armature* armature = Armature::create("GameLoading");
    m_scene->addChild(armature);
    // Removed after the armature was created but before it plays, so "idle" can only be found
    // through data the armature holds itself.
    ArmatureDataManager::getInstance().removeAll();
    armature->getAnimation()->play("idle");
    step(2, 0.25f);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "idle");
}

}  // namespace
