// The ranks below the managers reach them through the interfaces of data/: each interface finds
// its manager exactly while the manager has its instance, and none makes one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/data/IConfigTables.h"
#include "game/data/IGameDataOwner.h"
#include "game/data/IRecordNotices.h"
#include "game/events/core/EventGlobalManager.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// One row per interface. The pointers have different types, so they travel as const void* and a
// single loop can compare them.
struct InterfaceCase {
    std::string name;
    // The interface's Current(), and the manager seen as that interface.
    std::function<const void*()> current;
    // Calls Instance() and so creates the manager; it must not run before the checks for absence
    // are done.
    std::function<const void*()> manager;
    // Only asks, through HasInstance(), and creates nothing.
    std::function<bool()> hasManager;
};

std::vector<InterfaceCase> Cases() {
    return {
        {"IGameDataOwner", [] { return static_cast<const void*>(IGameDataOwner::Current()); },
         [] {
             // The cast to the interface has to come before the one to void*. With several bases,
             // the interface part can lie at another address than the object, and the comparison
             // would fail for the same manager.
             return static_cast<const void*>(static_cast<IGameDataOwner*>(GameManager::Instance()));
         },
         [] { return GameManager::HasInstance(); }},
        {"IConfigTables", [] { return static_cast<const void*>(IConfigTables::Current()); },
         [] {
             return static_cast<const void*>(
                 static_cast<IConfigTables*>(ConfigManager::Instance()));
         },
         [] { return ConfigManager::HasInstance(); }},
        {"IRecordNotices", [] { return static_cast<const void*>(IRecordNotices::Current()); },
         [] {
             return static_cast<const void*>(
                 static_cast<IRecordNotices*>(EventGlobalManager::Instance()));
         },
         [] { return EventGlobalManager::HasInstance(); }},
    };
}

class ManagerInterfacesTest : public testing::PrefsFixture {};

TEST_F(ManagerInterfacesTest, EachFindsItsManagerOnlyWhileItHasItsInstance) {
    const std::vector<InterfaceCase> cases = Cases();
    // All rows are checked before any manager is made, since creating one may bring up another.
    // Asking hasManager() after current() shows that the lookup itself created nothing.
    for (const InterfaceCase& c : cases) {
        EXPECT_EQ(c.current(), nullptr) << c.name << " before its manager exists";
        EXPECT_FALSE(c.hasManager()) << c.name << " made its manager";
    }

    for (const InterfaceCase& c : cases) {
        const void* manager = c.manager();
        ASSERT_NE(manager, nullptr) << c.name;
        EXPECT_EQ(c.current(), manager) << c.name << " while its manager lives";
    }

    // Once the app is quitting the interfaces answer null again, so lower ranks that ask during
    // shutdown must handle that.
    world.Quit();
    for (const InterfaceCase& c : cases) {
        EXPECT_EQ(c.current(), nullptr) << c.name << " after the app began quitting";
    }
}

}  // namespace
}  // namespace game
