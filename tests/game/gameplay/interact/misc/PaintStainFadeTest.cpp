// Paint scribbles: transparent when they appear, faded in over their time, and faded out over a
// second and gone when a clean calls FadeOut; the sprite kind finds its sprite among its
// children. A drawing counts in the house's list until it has faded out.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/interact_items/misc/SpritePaintStainFade.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "tests/game/gameplay/interact/misc/ChoresTestSupport.h"

namespace game {
namespace {

using chores_testing::ChoresFixture;
using engine::GameObject;

class PaintStainFadeTest : public ChoresFixture {
protected:
    SpritePaintStainFade* MakeScribble() {
        GameObject* go = GameObject::Create("Scribble");
        // Inactive while it is built, so the child sprite and the fade time are in place before
        // the component wakes and looks for its sprite.
        go->SetActive(false);
        // The field follows the latest scribble, so a second call leaves the first one's sprite
        // out of reach here.
        sprite = GameObject::Create("Sprite", go)->AddComponent<engine::SpriteRenderer>();
        // Starts opaque, so any transparency seen later is the fade's own work.
        sprite->color = {0.2f, 0.4f, 0.8f, 1};
        auto* fade = go->AddComponent<SpritePaintStainFade>();
        fade->fadeInTime = 0.5f;
        go->SetActive(true);
        return fade;
    }

    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(PaintStainFadeTest, AScribbleFadesInFromTransparentKeepingItsColour) {
    SpritePaintStainFade* fade = MakeScribble();
    EXPECT_EQ(fade->spriteRenderer.get(), sprite);
    // One frame into a 0.5 s fade the alpha should be near 0.03, well under the limit.
    Frame();
    EXPECT_LT(sprite->color.a, 0.2f);
    world.Advance(0.5f + 0.05f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    // The blue channel shows that the fade changes the alpha and leaves the colour alone.
    EXPECT_FLOAT_EQ(sprite->color.b, 0.8f);
}

TEST_F(PaintStainFadeTest, FadingOutTakesASecondAndThenTheScribbleGoes) {
    engine::Ref<SpritePaintStainFade> fade(MakeScribble());
    // Lets the 0.5 s fade-in finish, so that fading out starts from full alpha.
    world.Advance(0.6f);
    fade->FadeOut();
    world.Advance(0.5f);
    ASSERT_TRUE(fade);
    // Halfway through the second the alpha should be near 0.5; the wide limits do not tie the test
    // to an exact curve.
    EXPECT_GT(sprite->color.a, 0.2f);
    EXPECT_LT(sprite->color.a, 0.8f);
    // Brings the fade-out to 1.05 s, just past its second, and the frame after it lets the object
    // go.
    world.Advance(0.55f);
    Frame();
    EXPECT_FALSE(fade);
}

TEST_F(PaintStainFadeTest, ADrawingCountsInTheHouseUntilItHasFadedOut) {
    auto* house = GameObject::Create("House")->AddComponent<HouseManager>();
    QuestStepConfig* step = Step("cleanStain");
    house->cleanAllDrawingStainsStep = step;
    SpritePaintStainFade* fade = MakeScribble();
    // Set before the first frame runs, by the end of which the house has counted the drawing.
    fade->drawingStain = fade->gameObject()->AddComponent<Stain>();
    SpritePaintStainFade* other = MakeScribble();
    // Opts this scribble out, so the house must count 1 and not 2.
    other->addToDrawingStain = false;
    Frame();
    EXPECT_EQ(house->NumberCurrentStains(), 1);
    fade->FadeOut();
    world.Advance(0.5f);
    EXPECT_EQ(house->NumberCurrentStains(), 1);
    EXPECT_FALSE(step->IsDone());
    world.Advance(0.6f);
    Frame();
    // The other scribble was never faded out, yet the count reaches 0 and the step is done, as
    // only listed drawings matter.
    EXPECT_EQ(house->NumberCurrentStains(), 0);
    EXPECT_TRUE(step->IsDone());
}

}  // namespace
}  // namespace game
