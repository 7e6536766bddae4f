// Systems of one stage run in the order of their declared slots, not the order they were made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {
namespace {

std::vector<std::string>* gLog = nullptr;

// Writes "<name> <stage>" for the stages it is asked to note.
template <SystemSlot Slot>
struct Noter : System {
    static constexpr SystemSlot kSlot = Slot;
    void OnStage(FrameStage stage, World&) override {
        if (stage == FrameStage::AfterLateUpdate || stage == FrameStage::EndOfFrame)
            gLog->push_back(std::to_string(int(Slot)) +
                            (stage == FrameStage::EndOfFrame ? "e" : ""));
    }
};

// Makes a system of a later slot while it runs, and one of an earlier slot.
struct Maker : System {
    static constexpr SystemSlot kSlot = SystemSlot::Cameras;
    void OnStage(FrameStage stage, World& world) override {
        if (stage != FrameStage::AfterLateUpdate) return;
        gLog->push_back("maker");
        world.GetSystem<Noter<SystemSlot::Audio>>();
        world.GetSystem<Noter<SystemSlot::Physics>>();
    }
};

struct Keeper : System {  // state only: runs in no stage
    int value = 7;
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
    engine::testing::TestWorld world;
};

std::string Slot(SystemSlot s) {
    return std::to_string(int(s));
}

TEST_F(FrameOrderTest, SystemsMadeInReverseRunInTheDeclaredOrder) {
    world.GetSystem<Noter<SystemSlot::Render>>();
    world.GetSystem<Noter<SystemSlot::UI>>();
    world.GetSystem<Noter<SystemSlot::Cameras>>();
    world.GetSystem<Noter<SystemSlot::Navigation>>();
    world.GetSystem<Keeper>();
    world.GetSystem<Noter<SystemSlot::InputDevices>>();
    world.Step(1.0f / 60.0f);
    const std::vector<std::string> frame = {
        Slot(SystemSlot::InputDevices),     Slot(SystemSlot::Navigation),
        Slot(SystemSlot::Cameras),          Slot(SystemSlot::UI),
        Slot(SystemSlot::Render),           Slot(SystemSlot::InputDevices) + "e",
        Slot(SystemSlot::Navigation) + "e", Slot(SystemSlot::Cameras) + "e",
        Slot(SystemSlot::UI) + "e",         Slot(SystemSlot::Render) + "e"};
    EXPECT_EQ(log, frame);
    EXPECT_EQ(world.FindSystem<Keeper>()->value, 7);
    EXPECT_EQ(world.FindSystem<Noter<SystemSlot::Audio>>(), nullptr);
}

TEST_F(FrameOrderTest, ASystemMadeDuringAStageRunsInItWhenItsSlotIsStillToCome) {
    world.GetSystem<Noter<SystemSlot::UI>>();
    world.GetSystem<Maker>();
    world.Step(1.0f / 60.0f);
    // Audio comes after the maker's slot and runs at once; Physics waits for the next stage.
    const std::vector<std::string> frame = {"maker",
                                            Slot(SystemSlot::UI),
                                            Slot(SystemSlot::Audio),
                                            Slot(SystemSlot::Physics) + "e",
                                            Slot(SystemSlot::UI) + "e",
                                            Slot(SystemSlot::Audio) + "e"};
    EXPECT_EQ(log, frame);
}

}  // namespace
}  // namespace engine
