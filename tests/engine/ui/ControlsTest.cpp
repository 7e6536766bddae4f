/*
 * Drives the UI controls as a player would, with taps, pointer moves, typed text and keys, and
 * checks their state and the callbacks they send. The fixture gives each test a fresh UI world and
 * a root canvas, with {0, 0} on the canvas at {400, 300} on the screen. Pointer actions are queued
 * and take effect when the event system processes them, while injected input and fades need the
 * world to step a frame. Listeners append to local lists, so the tests can check the order and
 * number of notifications too.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/InputInjector.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using uitest::UiWorld;

struct ControlsTest : ::testing::Test {
    UiWorld ui;
    RectTransform* root = nullptr;
    void SetUp() override { root = ui.MakeCanvas()->rectTransform(); }

    // The Image gives the pointer something to hit and also serves as the graphic that the button
    // tints, as the tint tests rely on without setting one. At {0, 0} the button covers x 350..450
    // and y 280..320.
    Button* MakeButton(const std::string& name, Vector2 pos, int* clicks) {
        auto* rt = UiWorld::Rect(root, name, pos, {100, 40});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick().AddListener(b, [clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
    int clicks = 0;
    Button* b = MakeButton("Play", {0, 0}, &clicks);
    ui.Tap({400, 300});
    EXPECT_EQ(clicks, 1);

    b->SetInteractable(false);
    ui.Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);

    // A canvas group above that turns interaction off (while still catching the pointer).
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    // The button's own flag is on again at this point, so the missing click comes from the group
    // alone.
    group->SetInteractable(false);
    ui.Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    ui.Tap({400, 300});
    EXPECT_EQ(clicks, 2);

    // Released off the button: no click.
    ui.events->Pointer(PointerAction::Down, {400, 300}, 0);
    // {100, 100} is well outside the button. Both actions are queued first and handled in order by
    // the one Process call.
    ui.events->Pointer(PointerAction::Up, {100, 100}, 0);
    ui.events->Process();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonUnderABlockingCanvasGroupDoesNotClick) {
    int clicks = 0;
    MakeButton("Shop", {0, 0}, &clicks);
    // Added to the root after the button, so it lies above it and catches the tap across the whole
    // screen, half transparent or not.
    auto* popup = UiWorld::Rect(root, "Popup", {0, 0}, {800, 600});
    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    popup->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    ui.Tap({400, 300});
    EXPECT_EQ(clicks, 0);
    // The popup stays visible but lets the pointer through to the button beneath.
    group->SetBlocksRaycasts(false);
    ui.Tap({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonTintFollowsItsState) {
    int clicks = 0;
    Button* b = MakeButton("Tint", {0, 0}, &clicks);
    ColorBlock colors;
    colors.fadeDuration = 0;  // tints land at once
    b->SetColors(colors);
    Graphic* g = b->targetGraphic();
    ASSERT_NE(g, nullptr);
    // Setting the colours applies the tint of the current state, before any pointer event.
    EXPECT_EQ(g->tintColor(), colors.normalColor);

    ui.events->Pointer(PointerAction::Move, {400, 300});
    ui.events->Process();
    EXPECT_EQ(g->tintColor(), colors.highlightedColor);
    ui.events->Pointer(PointerAction::Down, {400, 300});
    ui.events->Process();
    EXPECT_EQ(g->tintColor(), colors.pressedColor);
    ui.events->Pointer(PointerAction::Up, {400, 300});
    ui.events->Process();
    EXPECT_EQ(g->tintColor(), colors.selectedColor);  // pressing selected it

    // The button's own flag changes the tint at once, without a frame, unlike the group's below.
    b->SetInteractable(false);
    EXPECT_EQ(g->tintColor(), colors.disabledColor);
    b->SetInteractable(true);
    root->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    ui.world.StepFrames(1);  // the group shows at the next frame's state pass
    EXPECT_EQ(g->tintColor(), colors.disabledColor);
}

TEST_F(ControlsTest, ButtonTintFadesOverItsDuration) {
    int clicks = 0;
    Button* b = MakeButton("Fade", {0, 0}, &clicks);
    ColorBlock colors;
    colors.fadeDuration = 0.1f;
    colors.pressedColor = {0, 0, 0, 1};
    b->SetColors(colors);
    ui.events->Pointer(PointerAction::Down, {400, 300});
    ui.events->Process();
    Graphic* g = b->targetGraphic();
    // The press only starts the fade; no time has passed yet, so the old colour still shows.
    EXPECT_EQ(g->tintColor(), colors.normalColor);
    // 3 * 0.025 = 0.075 s is three quarters of the fade, so red has gone from 1 down to 0.25. Two
    // more frames make 0.125 s, past the end, where the colour must be exactly the pressed one.
    ui.world.StepFrames(3, 0.025f);
    EXPECT_NEAR(g->tintColor().r, 0.25f, 1e-4f);
    ui.world.StepFrames(2, 0.025f);
    EXPECT_EQ(g->tintColor(), colors.pressedColor);
}

TEST_F(ControlsTest, TogglesInAGroup) {
    auto* groupGo = RectTransform::Create("Tabs", root)->gameObject();
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* rt = UiWorld::Rect(root, "T" + std::to_string(i), {-200.0f + 200 * i, 0}, {100, 50});
        rt->gameObject()->AddComponent<Image>();
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        // The first toggle starts on. The listener is added last, after the state and the group
        // are set, so the setup leaves nothing in changes.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged().AddListener(
            t, [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    // The group turns the old toggle off before the new one reports on, hence "0-" ahead of "2+".
    ui.Tap({600, 300});  // T2
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);

    // The last one on cannot be switched off...
    changes.clear();
    ui.Tap({600, 300});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(toggles[2]->isOn());
    // ...unless the group allows it.
    group->SetAllowSwitchOff(true);
    ui.Tap({600, 300});
    EXPECT_EQ(changes, (std::vector<std::string>{"2-"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Without a group a toggle just flips.
    toggles[1]->SetGroup(nullptr);
    // Switched on before toggle 0, which is still in the group: if toggle 1 were a member too, the
    // next line would turn it off.
    toggles[1]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->isOn());
}

TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
    auto* rt = UiWorld::Rect(root, "Slider", {0, 0}, {200, 20});  // x 300..500
    auto* area = UiWorld::Rect(rt, "Fill Area", {0, 0}, {0, 0});
    // Anchored to the slider's corners with no extra size, the area is as wide as the slider, 200.
    // The fill and the handle are then placed by anchors that run from 0 to 1 along it.
    area->SetAnchors({0, 0}, {1, 1});
    auto* fill = RectTransform::Create("Fill", area);
    fill->gameObject()->AddComponent<Image>();
    auto* handleArea = UiWorld::Rect(rt, "Handle Area", {0, 0}, {0, 0});
    handleArea->SetAnchors({0, 0}, {1, 1});
    auto* handle = UiWorld::Rect(handleArea, "Handle", {0, 0}, {20, 20});
    handle->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Image>();
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged().AddListener(slider, [&](float v) { values.push_back(v); });

    // (350 - 300) / 200 = 0.25, and with a maximum of 10 that is 2.5. The press lands off the
    // handle, which sits at the left end, and the value jumps to it.
    ui.events->Pointer(PointerAction::Down, {350, 300}, 0);  // a quarter along
    ui.events->Process();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    // (460 - 300) / 200 = 0.8, so 8. The small change in y does not matter to a horizontal slider.
    ui.events->Pointer(PointerAction::Move, {460, 305}, 0);
    ui.events->Process();
    EXPECT_FLOAT_EQ(slider->value(), 8);
    ui.events->Pointer(PointerAction::Move, {900, 305}, 0);  // past the end: clamped
    ui.events->Pointer(PointerAction::Up, {900, 305}, 0);
    ui.events->Process();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // One notification for each new value; the release at the clamped end adds none.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 8, 10}));

    slider->SetWholeNumbers(true);
    // Rounded to 3, and reported as 3 to the listener.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The fill now grows from the right: at 3 of 10 it starts at 1 - 0.3 = 0.7.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.7f);
    // The last reported value stays 3 although the slider now stands at 5.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(values.back(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
}

// Typed text and editing keys come through the input system, as the window's and a bot's do.
TEST_F(ControlsTest, InputFieldEditing) {
    auto* rt = UiWorld::Rect(root, "Chat", {0, 0}, {300, 40});
    rt->gameObject()->AddComponent<Image>();
    auto* label = UiWorld::Rect(rt, "Text", {0, 0}, {300, 40})->gameObject()->AddComponent<Text>();
    auto* placeholder =
        UiWorld::Rect(rt, "Placeholder", {0, 0}, {300, 40})->gameObject()->AddComponent<Text>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    // The limit counts characters, not bytes, so the accented letter uses up one of the five.
    field->SetCharacterLimit(5);
    std::vector<std::string> changed, ended, submitted;
    field->onValueChanged().AddListener(field, [&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().AddListener(field, [&](const std::string& s) { ended.push_back(s); });
    field->onSubmit().AddListener(field, [&](const std::string& s) { submitted.push_back(s); });
    InputInjector in;

    // The text is accepted into the input queue, but no field has the focus when the frame handles
    // it, so it is dropped and does not turn up after the tap below.
    EXPECT_TRUE(in.TypeText("ignored"));  // not focused yet
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());

    ui.Tap({400, 300});
    EXPECT_TRUE(field->isFocused());
    in.TypeText("h\xC3\xA9llo world");  // five characters fit, six bytes
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_EQ(label->text(), "h\xC3\xA9llo");
    EXPECT_FALSE(placeholder->enabled());
    // Three keys in one frame, taken in order: backspace removes the "o" at the end, home moves
    // the caret to the front, and delete removes the "h".
    in.Tap("<Keyboard>/backspace");
    in.Tap("<Keyboard>/home");
    in.Tap("<Keyboard>/delete");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "\xC3\xA9ll");
    // A held key's repeats edit again; letting it go edits nothing.
    in.KeyDown(Key::End);
    in.KeyUp(Key::End);
    in.KeyDown(Key::Backspace);
    in.KeyRepeat(Key::Backspace);
    in.KeyUp(Key::Backspace);
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "\xC3\xA9");
    in.TypeText("ll");
    // Enter both submits and ends the edit, so each list gets the text once and the focus goes.
    in.Tap("<Keyboard>/enter");
    ui.world.StepFrames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"\xC3\xA9ll"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"\xC3\xA9ll"}));
    // The six changes are the first text, one for backspace, one for delete, one each for the held
    // backspace and its repeat, and one for "ll". Text typed in one call counts as one change, and
    // moving the caret counts as none.
    EXPECT_EQ(changed.size(), 6u);

    // Escape gives back the text from when editing began.
    ui.Tap({400, 300});
    in.TypeText("x");
    // The edit began with the submitted text, so the "x" is thrown away. Leaving this way still
    // reports an end of edit, with the restored text.
    in.Tap("<Keyboard>/escape");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "\xC3\xA9ll");
    EXPECT_EQ(ended.back(), "\xC3\xA9ll");

    // Pressing elsewhere ends the edit too.
    ui.Tap({400, 300});
    ui.Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    // One end each for enter, escape and the press outside.
    EXPECT_EQ(ended.size(), 3u);
}

// A tap on the field and the typing after it, queued in one frame, are taken in that order; an
// event system that hears no devices hears no typing either.
TEST_F(ControlsTest, TypingFollowsTheTapBeforeIt) {
    auto* rt = UiWorld::Rect(root, "Name", {0, 0}, {300, 40});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    InputInjector in;
    // The touch goes through the injector, so it shares the input queue with the text. The field
    // must gain the focus from it before the text is handled in the same frame.
    in.TouchBegan(0, {400, 300});
    in.TouchEnded(0, {400, 300});
    in.TypeText("Anna");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "Anna");

    // The field keeps its focus, so the unchanged text shows that the input itself is not passed
    // on.
    ui.events->SetReceiveDeviceInput(false);
    in.TypeText("bel");
    in.Tap("<Keyboard>/backspace");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "Anna");
    EXPECT_TRUE(field->isFocused());
}

TEST(InputFieldContent, TypesFilterCharacters) {
    using CT = InputField::ContentType;
    // Some characters are allowed by place or count: a minus at the front, a single decimal point,
    // a single @, no doubled dots in an address, and no leading or doubled space in a name.
    struct Case {
        CT type;
        const char* typed;
        const char* kept;
    } cases[] = {
        {CT::Standard, "Hi, you!\t", "Hi, you!"},     {CT::IntegerNumber, "-12-3a4", "-1234"},
        {CT::DecimalNumber, "3.1.4,1", "3.141"},      {CT::Pin, "12ab34", "1234"},
        {CT::Alphanumeric, "a_b c9", "abc9"},         {CT::Name, " ann  o'neil", "ann o'neil"},
        {CT::EmailAddress, "me..x@@a.b", "me.x@a.b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        UiWorld ui;
        auto* rt = UiWorld::Rect(ui.MakeCanvas()->rectTransform(), "F", {0, 0}, {100, 30});
        auto* f = rt->gameObject()->AddComponent<InputField>();
        // The type is set before the text because the filter is applied as the text goes in; text
        // set from code is filtered as well.
        f->SetContentType(c.type);
        f->SetText(c.typed);
        EXPECT_EQ(f->text(), c.kept);
    }
}

TEST_F(ControlsTest, DropdownOpensAListAndChoosesAnOption) {
    auto* rt = UiWorld::Rect(root, "Dropdown", {0, 200}, {160, 30});  // y 485..515
    rt->gameObject()->AddComponent<Image>();
    auto* caption =
        UiWorld::Rect(rt, "Label", {0, 0}, {160, 30})->gameObject()->AddComponent<Text>();
    // The caption covers the whole dropdown, so it is kept out of raycasts and the tap lands on
    // the dropdown's own image.
    caption->SetRaycastTarget(false);
    // The template: an inactive list under the dropdown with one item.
    auto* tmpl = UiWorld::Rect(rt, "Template", {0, -60}, {160, 90});
    tmpl->gameObject()->AddComponent<Image>();
    // The template's centre is at y 440 on the screen, and the item 30 above it at 470. With rows
    // 30 high, the third one is at 470 - 60 = 410.
    auto* item = UiWorld::Rect(tmpl, "Item", {0, 30}, {160, 30});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    UiWorld::Rect(item, "Item Label", {0, 0}, {160, 30})->gameObject()->AddComponent<Text>();
    tmpl->gameObject()->SetActive(false);

    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->SetCaptionText(caption);
    dd->SetListTemplate(tmpl);
    dd->AddOptions({"Mom", "Dad", "Sister"});
    std::vector<int> picked;
    dd->onValueChanged().AddListener(dd, [&](int v) { picked.push_back(v); });
    // With nothing picked yet, the caption shows the first option.
    EXPECT_EQ(caption->text(), "Mom");

    ui.Tap({400, 500});
    ASSERT_TRUE(dd->IsExpanded());
    auto items = dd->listItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->GetComponentInChildren<Text>()->text(), "Sister");
    // Item 2 sits two rows below item 0 (which is at y 470 on screen).
    ui.Tap({400, 410});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Sister");

    // Pressing outside the open list closes it without a change.
    ui.Tap({400, 500});
    ASSERT_TRUE(dd->IsExpanded());
    // The tap lies outside both the list and the dropdown, so the list closes and picked keeps its
    // single entry.
    ui.Tap({50, 50});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
    ui.world.StepFrames(1);  // the closed lists go at the end of the frame
}

TEST_F(ControlsTest, ImageFillAndNativeSize) {
    auto* img = UiWorld::Rect(root, "Bar", {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    // The amount is held within 0 and 1, from either side.
    img->SetFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->SetFillAmount(-2);
    EXPECT_EQ(img->fillAmount(), 0);
    auto tex = std::make_shared<Texture>("ui/coin.png", 256, 128);
    img->SetSprite(Sprite::Create(tex, {0, 0, 256, 128}, {0.5f, 0.5f}, 200));
    // 256 / 200 * 100 = 128 wide and 128 / 200 * 100 = 64 high.
    img->SetNativeSize();  // 200 sprite pixels per unit against the canvas's 100
    EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(128, 64));
    img->rectTransform()->SetSizeDelta({100, 100});
    // The sprite is twice as wide as high, so in the 100 by 100 rect it keeps the full width,
    // takes 50 in height and is centred, from y -25 to 25.
    img->SetPreserveAspect(true);
    EXPECT_EQ(img->drawRect(), Rect(-50, -25, 100, 50));
}

}  // namespace
}  // namespace engine
