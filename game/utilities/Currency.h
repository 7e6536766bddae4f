#pragma once

namespace game {

// The currencies whose flows reach analytics.
enum class Currency : int {
    Money = 0,
    Star = 1,
};

}  // namespace game
