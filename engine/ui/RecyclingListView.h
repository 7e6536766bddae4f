// A scrolling list of many rows that keeps views only for the rows in sight (plus a margin) and
// reuses the views of rows that scroll away. A data source says how many rows there are, how tall
// (or wide) each is, and fills a view for a row.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RecyclingListView;
class RectTransform;
class ScrollRect;

// Base of a row's view.
class RecyclingListCell : public Behaviour {
public:
    // The row shown, or -1 while the view waits for reuse.
    int dataIndex() const { return dataIndex_; }
    RectTransform* rectTransform() const;

private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
};

class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    // Height of a row in a vertical list, width in a horizontal one.
    virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
    // A view for the row, usually `list.GetCellView(template)` filled with the row's data.
    virtual RecyclingListCell* GetCellView(RecyclingListView& list, int dataIndex) = 0;
};

class RecyclingListView : public Behaviour {
public:
    enum class Orientation { Vertical = 0, Horizontal = 1 };

    // The scroll view on the same object; its content holds the rows.
    ScrollRect* scrollRect() const;
    IRecyclingListDataSource* dataSource() const;
    void SetDataSource(IRecyclingListDataSource* source);

    Orientation orientation() const { return orientation_; }
    void SetOrientation(Orientation o) { orientation_ = o; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    // Extra length beyond each end of the viewport for which rows are kept alive.
    float margin() const { return margin_; }
    void SetMargin(float m) { margin_ = m; }

    // A view made from `cellTemplate`: one waiting for reuse, or a new copy.
    RecyclingListCell* GetCellView(RecyclingListCell* cellTemplate);

    // Asks the data source again for the rows and their sizes and refills the visible rows,
    // keeping the scroll position where it still fits.
    void Reload();
    // Refills the visible rows' views without re-reading the sizes.
    void RefreshActiveCellViews();

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Length of all rows with spacing and padding.
    float contentSize() const;
    // Length of the viewport.
    float viewportSize() const;
    // How far the list can scroll: content minus viewport, never below 0.
    float scrollSize() const;
    // Distance scrolled from the start (the top, or the left), 0..scrollSize.
    float scrollPosition() const;
    void SetScrollPosition(float position);
    // Where a row starts along the content.
    float GetCellPosition(int dataIndex) const;
    // Scrolls so the row starts at the top (left) of the viewport, as far as the list allows.
    void ScrollToIndex(int dataIndex);

    // Rows with a live view, first to last.
    int firstVisibleIndex() const { return firstActive_; }
    int lastVisibleIndex() const { return lastActive_; }
    std::vector<RecyclingListCell*> activeCells() const;
    RecyclingListCell* GetCellViewAtDataIndex(int dataIndex) const;
    // Views ever made by this list, in use or waiting.
    int createdCellCount() const { return createdCells_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Fields& f) override;

private:
    void Layout();
    void ApplyContentSize();
    void Recycle(int dataIndex);
    void RecycleAll();
    void PlaceCell(RecyclingListCell& cell, int dataIndex);
    void OnScrolled(Vector2);
    int IndexAt(float position) const;

    Orientation orientation_ = Orientation::Vertical;
    float spacing_ = 0;
    RectOffset padding_;
    float margin_ = 0;

    IRecyclingListDataSource* source_ = nullptr;
    Ref<Component> sourceOwner_;
    bool sourceIsComponent_ = false;
    std::vector<float> sizes_;
    std::vector<float> starts_;
    std::map<int, Ref<RecyclingListCell>> active_;
    struct Pool {
        Ref<RecyclingListCell> cellTemplate;
        std::vector<Ref<RecyclingListCell>> waiting;
    };
    std::vector<Pool> pools_;
    std::map<const RecyclingListCell*, const RecyclingListCell*> templateOf_;
    int firstActive_ = -1, lastActive_ = -1;
    int createdCells_ = 0;
    float lastLaidOutPosition_ = -1;
    float lastViewportSize_ = -1;
    bool laidOut_ = false;
    bool inLayout_ = false;
    bool listening_ = false;
};

}  // namespace engine
