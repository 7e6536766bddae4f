// Sizes a UI rectangle to the text it shows, between a minimum and a maximum, plus padding, on
// the axes it controls.
#pragma once

#include <limits>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TextSizer : public engine::Behaviour {
public:
    // Which axes are sized: a bit set.
    enum class Mode : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    engine::Ref<engine::Text> Text;
    bool ResizeTextObject = true;
    engine::Vector2 Padding{0, 0};
    engine::Vector2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    engine::Vector2 MinSize{0, 0};
    Mode ControlAxes = Mode::Both;

    // Bounds of the text's own size: authored on a controlled axis, else the current size less
    // the padding.
    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;

    // Takes the object's own text when none is authored.
    void Awake() override;
    void Start() override;
    void Update() override;
    // Sizes again at the next update and takes the text's rectangle afresh.
    virtual void Refresh();

    void Reflect(engine::Fields& f) override;

private:
    bool Controls(Mode axis) const;
    engine::Vector2 CurrentSize() const;

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    engine::Vector2 _lastSize{0, 0};
    bool _forceRefresh = false;
    bool _isTextNull = true;
    engine::Ref<engine::RectTransform> _textRectTransform;
    engine::Ref<engine::RectTransform> _selfRectTransform;
};

}  // namespace game
