// The game's panels in the window's debug overlay: money, stars, level and session, and the
// active quests with their steps.
#pragma once

namespace frontend {
class Frontend;
}

namespace lumora {

struct GameInspector {
    static void AddPanels(frontend::Frontend& window);
};

}  // namespace lumora
