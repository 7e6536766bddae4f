/*
 * Loads scenes and configuration from JSON text and checks that the objects they describe are
 * wired together as written. One test raises event channels and follows them through the listeners
 * to a component in the scene. The other starts the managers from a scene and reads back what they
 * took from their assets and the saved data. In both, files and saved data are put in place before
 * the scene that uses them is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/PushNotificationManager.h"
#include "game/events/listeners/BoolEventListener.h"
#include "game/events/listeners/VoidEventListener.h"
#include "game/events/so/BoolEvent.h"
#include "game/events/so/VoidEvent.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// A scene object the channel responses are wired to.
class Lamp : public engine::Behaviour {
public:
    // One list takes the calls from both channels, so the test can check their order across
    // channels as well.
    std::vector<std::string> heard;
    void Switch(bool on) { heard.push_back(on ? "on" : "off"); }
    void Blink() { heard.push_back("blink"); }
};
// The scene text names the component and its operations as strings, so they must be registered
// under these names before the scene is loaded.
LUMORA_REGISTER_COMPONENT(Lamp);
LUMORA_REGISTER_OPERATION(Lamp, Switch);
LUMORA_REGISTER_OPERATION(Lamp, Blink);

// The switch object holds one listener for each channel, and each response names the lamp by its
// object id and the operation to call on it.
const char* kRoom = R"({"objects": [
    {"id": "lamp", "name": "Lamp", "components": [{"type": "Lamp"}]},
    {"id": "switch", "name": "WallSwitch", "components": [
        {"type": "BoolEventListener", "eventChannel": {"asset": "config/Channels.json#power"},
         "onEventRaised": [{"target": "lamp", "call": "Switch"}]},
        {"type": "VoidEventListener", "eventChannel": {"asset": "config/Channels.json#dig"},
         "onEventRaised": [{"target": "lamp", "call": "Blink"}]}]}]})";

const char* kChannels = R"({"assets": [
    {"id": "power", "type": "BoolEvent"},
    {"id": "dig", "type": "VoidEvent"}]})";

class AuthoredContentTest : public testing::PrefsFixture {};

TEST_F(AuthoredContentTest, ChannelsReachTheResponsesWiredInAScene) {
    world.content().AddFile("config/Channels.json", kChannels);
    world.content().AddFile("scenes/Room.json", kRoom);
    auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();

    // Loading the path again yields the same channel the scene's listener registered with, as the
    // count of one shows. A separate copy would have no listeners, and raising it would never
    // reach the lamp.
    auto power = world.content().Load<BoolEvent>("config/Channels.json#power");
    auto dig = world.content().Load<VoidEvent>("config/Channels.json#dig");
    ASSERT_TRUE(power.ok() && dig.ok());
    EXPECT_EQ(power.value->ListenerCount(), 1);

    power.value->RaiseEvent(true);
    dig.value->RaiseEvent();
    power.value->RaiseEvent(false);
    auto* lamp = engine::GameObject::Find("Lamp")->GetComponent<Lamp>();
    EXPECT_EQ(lamp->heard, (std::vector<std::string>{"on", "blink", "off"}));

    // Leaving the scene unregisters its listeners.
    engine::GameObject::Find("WallSwitch")->SetActive(false);
    EXPECT_EQ(power.value->ListenerCount(), 0);
    EXPECT_EQ(dig.value->ListenerCount(), 0);
}

TEST_F(AuthoredContentTest, TheStartSceneManagersReadTheirAuthoredConfiguration) {
    world.content().AddFile("config/Game.json",
                            R"({"type": "GameConfig", "maxOfflineRemindMinute": 60})");
    world.content().AddFile("config/GameSetting.json",
                            R"({"type": "LMGameSetting", "appstoreId": "id123"})");
    world.content().AddFile("scenes/Splash.json", R"({"objects": [
        {"id": "managers", "name": "Managers", "components": [
            {"type": "ConfigManager", "gameCfg": {"asset": "config/Game.json"}},
            {"type": "GameManager", "gameSetting": {"asset": "config/GameSetting.json"}}]}]})");
    GameData saved;
    // Both settings are on, which leads to the one scheduled notification checked at the end. They
    // are stored before the scene loads so that the managers find them when they start.
    saved.setting.requestedPn = true;
    saved.setting.enablePn = true;
    Store(saved);

    auto loaded = world.content().LoadObjects("scenes/Splash.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();

    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // The object's name proves that the instance is the one from the scene, not one made on demand
    // by the call to Instance.
    EXPECT_EQ(gm->gameObject()->name(), "Managers");
    EXPECT_EQ(gm->SecondToRemindComeback(), 5400);
    ASSERT_TRUE(gm->gameSetting);
    EXPECT_EQ(gm->gameSetting->appstoreId, "id123");
    // Fields the file leaves out keep the asset's defaults.
    EXPECT_EQ(gm->gameSetting->gameName, "Prototype");
    EXPECT_EQ(gm->gameSetting->packageName, "com.lumora.prototype");
    ASSERT_EQ(PushNotificationManager::Instance()->Scheduled().size(), 1u);
}

}  // namespace
}  // namespace game
