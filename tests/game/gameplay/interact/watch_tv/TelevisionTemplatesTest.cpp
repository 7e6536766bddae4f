// The shipped television and remote: loaded from the repository's assets and wired to the
// shipped channels.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "game/gameplay/interact/interact_items/watch_tv/RemoteControl.h"
#include "game/gameplay/interact/interact_items/watch_tv/Television.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class TelevisionTemplatesTest : public interact_testing::InteractFixture {};

// Checks the wiring of the two templates together: the set with its screens, then the remote that
// makes the set usable.
TEST_F(TelevisionTemplatesTest, TheSetShowsEachShippedChannelOnItsScreen) {
    MakePlayer();
    GameObject* tvGo = Place("templates/watch_tv/Television.json", {0, 1.2f, 2});
    ASSERT_NE(tvGo, nullptr);
    auto* tv = tvGo->GetComponent<Television>();
    ASSERT_NE(tv, nullptr);
    EXPECT_NE(tv->highlight.get(), nullptr);
    // Fatal, because entry 1 is indexed below. The loop then makes sure each entry has both a
    // channel and a screen, and that the set starts dark.
    ASSERT_EQ(tv->channelsScreenMap.size(), 4u);
    for (const TVChannelScreen& entry : tv->channelsScreenMap) {
        ASSERT_NE(entry.channel.get(), nullptr);
        ASSERT_NE(entry.screen.get(), nullptr);
        EXPECT_FALSE(entry.screen->activeSelf());
    }
    // The argument is a channel id, not a position in the map. In the shipped set the two agree,
    // so id 1 lights the screen of entry 1.
    tv->SetActiveScreen(1);
    EXPECT_EQ(tv->CurrentChannel()->channelName, "Home Kitchen");
    EXPECT_TRUE(tv->channelsScreenMap[1].screen->activeSelf());

    GameObject* remoteGo = Place("templates/watch_tv/RemoteControl.json", {1, 0, 0});
    ASSERT_NE(remoteGo, nullptr);
    auto* remote = remoteGo->GetComponent<RemoteControl>();
    ASSERT_NE(remote, nullptr);
    EXPECT_NE(remote->highlight.get(), nullptr);
    EXPECT_NE(remote->PhysicAgent(), nullptr);
    // Puts the remote straight into the player's hand, skipping the walk and pickup, because the
    // set accepts a player who holds it.
    interact->ForceHoldItem(remote, true);
    EXPECT_TRUE(tv->CanInteract(data));
}

}  // namespace
}  // namespace game
