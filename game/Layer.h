// Physics layer numbers by name (-1 when the project has no such layer).
#pragma once

namespace game {

struct Layer {
    static int FPV();
    static int Interactable();
    static int Wall();
    static int Ground();
    // The dart board's scoring layer, named "DartBoardScore".
    static int DashBoardScore();
    static int Default();
    static int Sand();
};

}  // namespace game
