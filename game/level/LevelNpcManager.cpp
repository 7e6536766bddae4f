#include "game/level/LevelNpcManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/ILevelCharacter.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

// The copy stands beside the manager in the scene (under the same parent), so the family
// keeps one place in the hierarchy whoever spawned it.
engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* spawn,
                          engine::Transform* parent, const std::string& who) {
    if (!prefab) {
        engine::Log::Warning("LevelNpcManager: no template for the " + who);
        return nullptr;
    }
    if (!spawn) return engine::Instantiate(prefab, parent);
    return engine::Instantiate(prefab, spawn->position(), spawn->rotation(), parent);
}

// The copy's own set-up with the level's family data.
void InitCharacter(engine::GameObject* character, const LevelNPCData& npcData,
                   const std::string& who) {
    if (!character) return;
    ILevelCharacter* levelCharacter = character->GetComponent<ILevelCharacter>();
    if (!levelCharacter) {
        engine::Log::Warning("LevelNpcManager: the " + who + " template has no character");
        return;
    }
    levelCharacter->InitForLevel(npcData);
}

}  // namespace

void LevelNpcManager::Reflect(engine::Fields& f) {
    engine::Behaviour::Reflect(f);
    f("fatherPrefab", fatherPrefab)("sisterPrefab", sisterPrefab);
    f("fatherSpawn", fatherSpawn)("sisterSpawn", sisterSpawn);
}

void LevelNpcManager::Start() {
    // Only the first level loaded in the scene spawns the family.
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->onLevelLoaded.AddOnce(this, &LevelNpcManager::Init);
    }
}

void LevelNpcManager::Init(LevelConfig* config) {
    if (!config) return;
    engine::Transform* parent = transform()->parent();
    InitCharacter(Spawn(fatherPrefab.get(), fatherSpawn.get(), parent, "father"), config->npcData,
                  "father");
    InitCharacter(Spawn(sisterPrefab.get(), sisterSpawn.get(), parent, "sister"), config->npcData,
                  "sister");
}

LUMORA_REGISTER_COMPONENT(LevelNpcManager);

}  // namespace game
