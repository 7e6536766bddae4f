// A button showing the chosen option; pressing it opens a list of every option built from a
// template (an inactive object holding one item: a toggle with a label), over everything else.
// Choosing an item, or pressing outside the list, closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class SpriteAsset;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        AssetRef<SpriteAsset> imageAsset;  // authored: `image` comes from it
        void Reflect(Fields& f);
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // The chosen option's index (0 with no options).
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged on a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Slot<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i);
    RectTransform* listTemplate() const { return template_.get(); }
    void SetListTemplate(RectTransform* t) { template_ = t; }

    // Writes the chosen option into the caption.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's items, one per option (empty while closed).
    std::vector<GameObject*> listItems() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    void Set(int v, bool notify);
    void OnItemChosen(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    Slot<int> onValueChanged_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
