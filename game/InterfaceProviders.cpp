// The managers' side of the interfaces in data/ through which the lower ranks reach them. Each
// finder answers exactly as the manager's own HasInstance() and Instance() would, so a lower rank
// sees the manager only while it has its instance and never makes one.
#include "game/AnalyticManager.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/data/IAnalyticsReports.h"
#include "game/data/IConfigTables.h"
#include "game/data/IGameDataOwner.h"
#include "game/data/IRecordNotices.h"
#include "game/data/Provider.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

namespace {

template <class Manager, class Interface>
Interface* FindManager() {
    return Manager::HasInstance() ? Manager::Instance() : nullptr;
}

[[maybe_unused]] const bool kGameDataOwner =
    Provider<IGameDataOwner>::Install(&FindManager<GameManager, IGameDataOwner>);
[[maybe_unused]] const bool kConfigTables =
    Provider<IConfigTables>::Install(&FindManager<ConfigManager, IConfigTables>);
[[maybe_unused]] const bool kRecordNotices =
    Provider<IRecordNotices>::Install(&FindManager<EventGlobalManager, IRecordNotices>);
[[maybe_unused]] const bool kAnalyticsReports =
    Provider<IAnalyticsReports>::Install(&FindManager<AnalyticManager, IAnalyticsReports>);

}  // namespace

}  // namespace game
