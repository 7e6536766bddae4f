/*
 * Checks application messages, settable device state and repeatable test worlds. Each test builds
 * its own TestWorld as a local, and the static Application, Screen, Device, Random and DateTime
 * calls act on it, so the third test can end one world before starting another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

struct AppListener : Behaviour {
    std::vector<std::string> heard;
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST(PlatformTest, PauseFocusAndQuitReachActiveBehaviours) {
    engine::testing::TestWorld world;
    auto* on = GameObject::Create("On")->AddComponent<AppListener>();
    GameObject* offObject = GameObject::Create("Off");
    auto* off = offObject->AddComponent<AppListener>();
    offObject->SetActive(false);
    world.SetPaused(true);
    world.SetPaused(true);  // no change, no message
    world.SetPaused(false);
    world.SetFocus(false);
    EXPECT_FALSE(Application::isQuitting());
    // Both quit calls are made, yet the listener hears a single quit.
    Application::Quit();
    world.Quit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(on->heard, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_TRUE(off->heard.empty());
}

TEST(PlatformTest, SettableApplicationScreenAndDeviceState) {
    engine::testing::TestWorld world;
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Screen::SetResolution(1280, 720);
    // The height is 720 in both calls, so the width staying 1280 is what shows the refusal.
    Screen::SetResolution(0, 720);  // refused
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
    std::string opened;
    world.platform().urlOpened.Add(&opened, [&](const std::string& u) { opened = u; });
    Application::OpenURL("https://example.invalid/help");
    EXPECT_EQ(opened, "https://example.invalid/help");
}

TEST(PlatformTest, TestWorldsShareASeedAndAManualClock) {
    std::vector<int> a, b;
    {
        engine::testing::TestWorld world;
        for (int i = 0; i < 5; ++i)
            a.push_back(Random::Range(0, 1000));
        const DateTime before = DateTime::UtcNow();
        // Five seconds of game time pass here and the wall clock stays put until clock().Advance
        // moves it.
        world.Step(5);
        EXPECT_EQ(DateTime::UtcNow(), before);  // only the test moves the wall clock
        world.clock().Advance(TimeSpan::FromHours(1));
        EXPECT_EQ(DateTime::UtcNow(), before + TimeSpan::FromHours(1));
    }
    {
        // The first world is gone by now, and the new one starts from the same seed, so its five
        // numbers repeat the first five.
        engine::testing::TestWorld world;
        for (int i = 0; i < 5; ++i)
            b.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(a, b);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
