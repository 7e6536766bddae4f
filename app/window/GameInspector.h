// The game's panels in the window's debug overlay: money, stars, level and session, the
// active quests with their steps, and the latest service calls.
#pragma once

namespace frontend {
class Frontend;
}

namespace lumora {

struct GameInspector {
    static void AddPanels(frontend::Frontend& window);
};

}  // namespace lumora
