// The UI's own share of a frame on a screen of 600 elements in layout groups (canvas fitting,
// layout change checks, selectable states) and one pointer raycast over them; and scrolling a
// recycling list of 10,000 rows one step a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// Creates a child of a given size and returns it, so that callers can chain components onto it. It
// sets no position.
RectTransform* Panel(RectTransform* parent, const std::string& name, Vector2 size) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

// 30 panels of a vertical group holding 19 buttons with labels each: 600 elements.
RectTransform* BuildScreen() {
    // Fixes the screen size that the raycast point in BM_RaycastAll is chosen for: (540, 960) is
    // its centre.
    Screen::SetResolution(1080, 1920);
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform* root = canvas->rectTransform();
    for (int p = 0; p < 30; ++p) {
        auto* panel = Panel(root, "Panel" + std::to_string(p), {300, 600});
        panel->gameObject()->AddComponent<Image>();
        auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(2);
        // Each panel makes 19 elements: itself, nine button rows and nine labels. Thirty panels
        // give 570 below the canvas root.
        for (int b = 0; b < 9; ++b) {
            auto* row = Panel(panel, "Button" + std::to_string(b), {280, 60});
            row->gameObject()->AddComponent<Image>();
            row->gameObject()->AddComponent<Button>();
            auto* label = Panel(row, "Label", {280, 60})->gameObject()->AddComponent<Text>();
            label->SetText("Item " + std::to_string(b));
            // Labels cover their rows completely. Taking them out of raycasts leaves the row and
            // panel images as the targets.
            label->SetRaycastTarget(false);
        }
    }
    return root;
}

void BM_UiFrame(benchmark::State& state) {
    testing::TestWorld world;
    EventSystem::GetOrCreate();
    BuildScreen();
    // Lets the new objects start and get their first layout before timing, so the loop measures a
    // settled screen.
    world.StepFrames(2);
    UISystem* ui = UISystem::Current();
    for (auto _ : state) {
        // Calls the UI system's two stages directly, in frame order, instead of stepping the
        // world, which keeps the other systems out of the figure. Nothing changes between
        // iterations, so this is the cost of an idle screen.
        ui->OnStage(FrameStage::PreUpdate, world);
        ui->OnStage(FrameStage::AfterLateUpdate, world);
    }
}
BENCHMARK(BM_UiFrame);

void BM_RaycastAll(benchmark::State& state) {
    testing::TestWorld world;
    BuildScreen();
    world.StepFrames(2);
    // Kept outside the loop so that its storage can be reused from one raycast to the next.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        UIRaycast::RaycastAll({540, 960}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll);

struct Rows : Behaviour, IRecyclingListDataSource {
    RecyclingListCell* cellTemplate = nullptr;
    int GetNumberOfCells(RecyclingListView&) override { return 10000; }
    float GetCellViewSize(RecyclingListView&, int) override { return 50; }
    RecyclingListCell* GetCellView(RecyclingListView& list, int index) override {
        // The list may hand back a cell that showed another row, so the text has to be written on
        // each call. The template must have a Text below it, since the result is used unchecked.
        RecyclingListCell* cell = list.GetCellView(cellTemplate);
        cell->GetComponentInChildren<Text>(true)->SetText("Message " + std::to_string(index));
        return cell;
    }
};

void BM_RecyclingListScroll(benchmark::State& state) {
    testing::TestWorld world;
    Screen::SetResolution(1080, 1920);
    RectTransform* root = GameObject::Create("Canvas")->AddComponent<Canvas>()->rectTransform();
    auto* view = Panel(root, "Chat", {600, 800});
    auto* content = RectTransform::Create("Content", view);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    auto* list = view->gameObject()->AddComponent<RecyclingListView>();
    auto* cell = Panel(content, "Cell", {600, 50});
    Panel(cell, "Text", {600, 50})->gameObject()->AddComponent<Text>();
    auto* rows = view->gameObject()->AddComponent<Rows>();
    // The template has to be in place before Reload, because Rows passes it on whenever the list
    // asks for a cell.
    rows->cellTemplate = cell->gameObject()->AddComponent<RecyclingListCell>();
    // The template is only a pattern for cells, so it is hidden and does not show up as a row.
    cell->gameObject()->SetActive(false);
    list->SetDataSource(rows);
    list->Reload();
    float pos = 0;
    for (auto _ : state) {
        // A step of 37 is less than the row height of 50, so some steps bring in a new row and
        // others only move the existing ones. The rows span 500,000 units, so a full pass takes
        // roughly 13,500 steps before jumping back to the top.
        pos += 37;
        if (pos > list->scrollSize()) pos = 0;
        list->SetScrollPosition(pos);
    }
    // Shows whether recycling works: an 800-high view fits 16 rows of 50, so the count should stay
    // near that and far below 10,000.
    state.counters["views"] = list->createdCellCount();
}
BENCHMARK(BM_RecyclingListScroll);

}  // namespace

BENCHMARK_MAIN();
