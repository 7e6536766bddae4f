/*
 * Shows a long list with cell objects only for the rows near the viewport. Reload asks the data
 * source for the row count and sizes and stores where each row starts; Layout turns the scroll
 * position into a range of rows, recycles the cells outside it and asks the source for the missing
 * ones. The source can take those from GetCellView, which reuses a waiting cell of the same
 * template before copying a new one. Layout runs when the scroll view reports a change, and
 * LateUpdate catches moves and resizes that were not laid out.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

RectTransform* RecyclingListCell::rectTransform() const {
    return GetComponent<RectTransform>();
}

ScrollRect* RecyclingListView::scrollRect() const {
    return GetComponent<ScrollRect>();
}

IRecyclingListDataSource* RecyclingListView::dataSource() const {
    if (sourceIsComponent_ && !sourceOwner_) return nullptr;  // its component is gone
    return source_;
}

// Does not reload: the rows stay as they are until Reload. A source that is a Component is noticed
// when it goes; for any other kind nothing here can tell, so it must be replaced or cleared before
// it is destroyed.
void RecyclingListView::SetDataSource(IRecyclingListDataSource* source) {
    source_ = source;
    auto* owner = dynamic_cast<Component*>(source);
    sourceOwner_ = owner;
    sourceIsComponent_ = owner != nullptr;
}

RecyclingListCell* RecyclingListView::GetCellView(RecyclingListCell* cellTemplate) {
    if (!cellTemplate) {
        Log::Error("RecyclingListView '" + gameObject()->name() + "': no cell template");
        return nullptr;
    }
    for (Pool& pool : pools_) {
        if (pool.cellTemplate.get() != cellTemplate) continue;
        // Waiting cells may have been destroyed in the meantime; those are dropped until a live
        // one turns up. A reused cell is still inactive, and Layout switches it on.
        while (!pool.waiting.empty()) {
            RecyclingListCell* cell = pool.waiting.back().get();
            pool.waiting.pop_back();
            if (cell) return cell;
        }
    }
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    RecyclingListCell* cell = Instantiate(cellTemplate, content ? content->transform() : nullptr);
    if (!cell) return nullptr;
    ++createdCells_;
    // Recycle uses this to find the pool a cell returns to. The pool itself is created below along
    // with the template's first cell.
    templateOf_[cell] = cellTemplate;
    bool known = false;
    for (Pool& pool : pools_)
        known = known || pool.cellTemplate.get() == cellTemplate;
    if (!known) pools_.push_back(Pool{cellTemplate, {}});
    return cell;
}

float RecyclingListView::contentSize() const {
    float pad = orientation_ == Orientation::Vertical ? padding_.vertical() : padding_.horizontal();
    if (sizes_.empty()) return pad;
    // The last start already holds the leading padding, and no spacing follows the last row. Two
    // rows of 20 with spacing 4, top padding 10 and bottom padding 5 start at 10 and 34 and give
    // 59.
    return starts_.back() + sizes_.back() +
           (orientation_ == Orientation::Vertical ? padding_.bottom : padding_.right);
}

float RecyclingListView::viewportSize() const {
    ScrollRect* scroll = scrollRect();
    RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!view) return 0;
    return orientation_ == Orientation::Vertical ? view->rect().height : view->rect().width;
}

float RecyclingListView::scrollSize() const {
    return std::max(0.0f, contentSize() - viewportSize());
}

float RecyclingListView::scrollPosition() const {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return 0;
    Vector2 p = content->anchoredPosition();
    // Scrolling onward moves the content up or to the left, and y points up, so only the
    // horizontal case changes sign.
    return orientation_ == Orientation::Vertical ? p.y : -p.x;
}

void RecyclingListView::SetScrollPosition(float position) {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    position = std::clamp(position, 0.0f, scrollSize());
    Vector2 p = content->anchoredPosition();
    if (orientation_ == Orientation::Vertical)
        p.y = position;
    else
        p.x = -position;
    scroll->StopMovement();
    content->SetAnchoredPosition(p);
    // Laid out at once, so the cells for the new position exist when this returns instead of after
    // the next LateUpdate.
    Layout();
}

float RecyclingListView::GetCellPosition(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) return 0;
    return starts_[static_cast<size_t>(dataIndex)];
}

void RecyclingListView::ScrollToIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) {
        Log::Warning("RecyclingListView '" + gameObject()->name() + "': no row " +
                     std::to_string(dataIndex));
        return;
    }
    SetScrollPosition(GetCellPosition(dataIndex));
}

std::vector<RecyclingListCell*> RecyclingListView::activeCells() const {
    std::vector<RecyclingListCell*> out;
    for (const auto& [index, cell] : active_)
        if (RecyclingListCell* c = cell.get()) out.push_back(c);
    return out;
}

RecyclingListCell* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.get();
}

void RecyclingListView::ApplyContentSize() {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // The content hangs from the start edge of the viewport and spans it across.
    Vector2 p = content->anchoredPosition();
    if (orientation_ == Orientation::Vertical) {
        // With pivot and anchors on the start edge, an anchored position of 0 shows the first row
        // and a change of length grows the content away from that edge. The anchored position is
        // carried over, so the list stays scrolled where it was.
        content->SetPivot({content->pivot().x, 1});
        content->SetGeometry({0, 1}, {1, 1}, p, {0, contentSize()});
    } else {
        content->SetPivot({0, content->pivot().y});
        content->SetGeometry({0, 0}, {0, 1}, p, {contentSize(), 0});
    }
}

void RecyclingListView::Reload() {
    RecycleAll();
    sizes_.clear();
    starts_.clear();
    IRecyclingListDataSource* source = dataSource();
    int n = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    bool vertical = orientation_ == Orientation::Vertical;
    float pos = vertical ? padding_.top : padding_.left;
    for (int i = 0; i < n; ++i) {
        // A negative size counts as 0. As long as the spacing is not negative either, the starts
        // never decrease, which the binary search in IndexAt relies on.
        float size = std::max(0.0f, source->GetCellViewSize(*this, i));
        starts_.push_back(pos);
        sizes_.push_back(size);
        pos += size + spacing_;
    }
    ApplyContentSize();
    // Without content SetScrollPosition returns before laying out, and the cleared flag leaves the
    // work to LateUpdate.
    laidOut_ = false;
    SetScrollPosition(scrollPosition());  // clamps to the new length and lays out
}

// For starts 0, 20 and 40, position 25 gives row 1 and position 20 also gives row 1. A position
// before the first row gives 0, as does an empty list, so callers check for rows first.
int RecyclingListView::IndexAt(float position) const {
    // The last row starting at or before the position.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
    if (it == starts_.begin()) return 0;
    return static_cast<int>(it - starts_.begin()) - 1;
}

void RecyclingListView::Recycle(int dataIndex) {
    auto it = active_.find(dataIndex);
    if (it == active_.end()) return;
    RecyclingListCell* cell = it->second.get();
    // Erased even when the cell object has been destroyed, so that a dead entry does not block its
    // row from getting a new cell.
    active_.erase(it);
    if (!cell) return;
    cell->dataIndex_ = -1;
    cell->gameObject()->SetActive(false);
    auto t = templateOf_.find(cell);
    for (Pool& pool : pools_) {
        if (t != templateOf_.end() && pool.cellTemplate.get() == t->second) {
            pool.waiting.emplace_back(cell);
            return;
        }
    }
    // A view the list did not make (the data source built it) is not reused: it goes.
    Object::Destroy(cell->gameObject());
}

void RecyclingListView::RecycleAll() {
    // The indices are copied first because Recycle erases from the map being walked.
    std::vector<int> indices;
    for (const auto& [index, cell] : active_)
        indices.push_back(index);
    for (int i : indices)
        Recycle(i);
    firstActive_ = lastActive_ = -1;
}

// The row must exist in starts_ and sizes_, as there is no range check here. Without a content or
// a RectTransform on the cell nothing is moved.
void RecyclingListView::PlaceCell(RecyclingListCell& cell, int dataIndex) {
    RectTransform* rt = cell.rectTransform();
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!rt || !content) return;
    if (cell.transform()->parent() != content->transform())
        cell.transform()->SetParent(content->transform(), false);
    float start = starts_[static_cast<size_t>(dataIndex)];
    float size = sizes_[static_cast<size_t>(dataIndex)];
    Vector2 pivot = rt->pivot();
    // Hung from the content's start edge, stretched across it inside the padding.
    if (orientation_ == Orientation::Vertical) {
        float across = float(padding_.horizontal());
        // The pivot's offset from the stretched anchors. With left padding 10, right padding 30
        // and pivot 0.5, the width is 40 less than the content's and x is -10, which leaves
        // exactly 10 and 30 free. A row starting at 30 with size 40 has its pivot at y -50 and so
        // spans -30 to -70.
        rt->SetGeometry({0, 1}, {1, 1},
                        {padding_.left - across * pivot.x, -start - size * (1 - pivot.y)},
                        {-across, size});
    } else {
        float across = float(padding_.vertical());
        rt->SetGeometry({0, 0}, {0, 1},
                        {start + size * pivot.x, padding_.bottom - across * pivot.y},
                        {size, -across});
    }
}

void RecyclingListView::Layout() {
    // The data source may call back into the list while it supplies cells. A nested call does
    // nothing; if it moved the content, the position recorded at the end differs from the new one
    // and LateUpdate lays out again.
    if (inLayout_) return;
    inLayout_ = true;
    IRecyclingListDataSource* source = dataSource();
    float view = viewportSize();
    float pos = scrollPosition();
    int first = -1, last = -1;
    if (source && !sizes_.empty()) {
        // The margin widens the range on both sides, so rows get their cells before they scroll
        // into view.
        float from = pos - margin_, to = pos + view + margin_;
        first = IndexAt(from);
        // Skip a row that ends before the visible range.
        while (first < numberOfCells() && starts_[size_t(first)] + sizes_[size_t(first)] < from)
            ++first;
        last = IndexAt(to);
        // A row that begins exactly at the end of the range shows nothing yet.
        if (last > 0 && starts_[size_t(last)] >= to) --last;
        // The range may fall wholly into a gap or past the last row. With both ends at -1 the loop
        // below recycles all the cells.
        if (first > last || first >= numberOfCells()) first = last = -1;
    }
    std::vector<int> gone;
    for (const auto& [index, cell] : active_)
        if (index < first || index > last || !cell) gone.push_back(index);
    // Recycled before new cells are requested, so rows leaving on one side supply the rows
    // entering on the other in the same pass.
    for (int i : gone)
        Recycle(i);
    if (first >= 0) {
        for (int i = first; i <= last; ++i) {
            if (active_.count(i)) {
                // A row still in range keeps its cell and is only placed again; the source is not
                // asked to refill it.
                if (RecyclingListCell* cell = active_[i].get()) PlaceCell(*cell, i);
                continue;
            }
            RecyclingListCell* cell = source->GetCellView(*this, i);
            // The row stays blank and is asked for again on the next layout.
            if (!cell) continue;
            cell->dataIndex_ = i;
            active_[i] = cell;
            PlaceCell(*cell, i);
            // Switched on last, so that a pooled cell becomes active with its index and place
            // already set.
            cell->gameObject()->SetActive(true);
        }
    }
    firstActive_ = first;
    lastActive_ = last;
    lastLaidOutPosition_ = pos;
    lastViewportSize_ = view;
    laidOut_ = true;
    inLayout_ = false;
}

// Has the source fill the visible rows again at the same scroll position. Row sizes and count stay
// as last read, so a change to those needs Reload.
void RecyclingListView::RefreshActiveCellViews() {
    std::vector<int> indices;
    for (const auto& [index, cell] : active_)
        indices.push_back(index);
    for (int i : indices)
        Recycle(i);
    Layout();
}

void RecyclingListView::OnScrolled(Vector2) {
    if (!inLayout_) Layout();
}

void RecyclingListView::Start() {
    // Skips the load if a Reload before Start has already laid the list out.
    if (!laidOut_) Reload();
}

void RecyclingListView::OnEnable() {
    // The flag keeps the listener from being added twice when the list is enabled again.
    if (ScrollRect* scroll = scrollRect(); scroll && !listening_)
        listening_ = scroll->onValueChanged().AddListener(this, &RecyclingListView::OnScrolled);
}

void RecyclingListView::OnDisable() {
    if (ScrollRect* scroll = scrollRect(); scroll && listening_)
        scroll->onValueChanged().RemoveListener(this, &RecyclingListView::OnScrolled);
    listening_ = false;
}

void RecyclingListView::LateUpdate() {
    // The scroll view moves the content in its own LateUpdate, which may come before or after.
    if (!laidOut_ || scrollPosition() != lastLaidOutPosition_ ||
        viewportSize() != lastViewportSize_)
        Layout();
}

void RecyclingListView::Reflect(Fields& f) {
    f("orientation", orientation_)("spacing", spacing_)("margin", margin_);
    f.Property(
        "padding",
        [this] { return Vector4(padding_.left, padding_.right, padding_.top, padding_.bottom); },
        [this](Vector4 v) {
            // The order is left, right, top, bottom, and fractions are cut off: 4.7 becomes 4.
            padding_ = {int(v.x), int(v.y), int(v.z), int(v.w)};
        });
}

LUMORA_REGISTER_COMPONENT(engine::RecyclingListView);
LUMORA_REGISTER_COMPONENT(engine::RecyclingListCell);

}  // namespace engine
