// How elements take part in automatic layout. Elements report minimum, preferred and flexible
// sizes (a negative value means "no opinion"); controllers set sizes and positions from them.
#pragma once

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes are read: horizontal, then vertical.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among several elements on one object the highest priority with an opinion wins.
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called parents first: horizontal for the whole tree, then vertical.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places and sizes the children of its object.
class ILayoutGroup : public ILayoutController {};
// Sizes its own object.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
