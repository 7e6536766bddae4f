// The store's review sheet as the local review service shows it: a card over a dark backdrop
// that takes every pointer, with the title, five stars, a line saying what it is and a close
// button.
//
//   ReviewSheet               overlay canvas, sorting order adview::kFullScreenSortingOrder
//     Backdrop                fills the screen, blocks pointers to the game below
//     Card                    560 x 320 in the middle (1280 x 720 reference)
//       Title, Stars (Star1..Star5), Line, Close (a Button; its click closes the sheet)
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace services {

class ReviewSheetView final : public engine::Behaviour {
public:
    static constexpr const char* kName = "ReviewSheet";
    static constexpr const char* kTitle = "Rate Lumora Home";
    static constexpr const char* kLine =
        "The store's review sheet \u00b7 nothing is sent from a desktop";
    static constexpr const char* kStar = "\u2605";
    static constexpr int kStars = 5;

    // `close` runs when the player presses Close.
    static ReviewSheetView* Create(std::function<void()> close);

    engine::Button* closeButton() const { return close_.get(); }

private:
    engine::Ref<engine::Button> close_;
    std::function<void()> onClose_;
};

}  // namespace services
