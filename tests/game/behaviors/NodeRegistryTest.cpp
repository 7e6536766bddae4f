// Every node type of the game's graphs is registered with the name, display name, story and
// category the graph assets and the editor use.
#include "engine/behavior/NodeRegistry.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Needs no world or fixture: the node types register themselves through macros at namespace scope,
// before any test runs, and the test only queries the registry.
TEST(BehaviorNodeRegistryTest, EveryNodeTypeIsRegisteredWithWhatTheEditorShows) {
    // One expected registration. Everything but the kind is text and is compared exactly,
    // including case and spaces.
    struct Row {
        // The name a graph's JSON gives as "type", so changing it would keep existing graphs from
        // finding their node.
        const char* name;
        // Tells how a graph may use the node: as an action, a condition, an event channel or a
        // composite with children.
        engine::NodeKind kind;
        // The display name cannot be derived from the registered name: PetEatingAction is shown as
        // "Eating", while CharacterAnimationEndAction keeps its full name.
        const char* display;
        // Words in brackets are the node's fields, as in "Check [Quest] is [Type]", whose graph
        // entry sets "Quest" and "Type". Renaming a field therefore touches the story as well.
        const char* story;
        // A slash separates a group from its subgroup, as in "Action/Pet".
        const char* category;
    };
    using K = engine::NodeKind;
    // A new node type needs a row of its own here, because the loop walks these rows and not the
    // registry. An empty story, as for ContinueSequence, is an expected value too and is compared
    // like the others.
    const Row rows[] = {
        {"AgentGoToAction", K::Action, "Agent Go To", "[Agent] Go To [Position]",
         "Action/LM Agent"},
        {"AgentRotateAlongAction", K::Action, "Agent Rotate Along", "[Agent] Rotate Along [Point]",
         "Action/LM Agent"},
        {"GetRandomWanderingPointAction", K::Action, "Get Random Wandering Point",
         "Set [Position] from [WanderingPoints]", "Action/LM Agent"},
        {"CharacterAnimationEndAction", K::Action, "CharacterAnimationEndAction",
         "[CharacterAnimation] End Action", "Action"},
        {"GetPetBedAction", K::Action, "Get Pet Bed", "Get [Bed] of [Pet]", "Action/Pet"},
        {"GetPetBedLiePointAction", K::Action, "Get Pet Bed Lie Point",
         "Get lie [LiePoint] with [Position] of [PetBed]", "Action/Pet"},
        {"GetPetBedWaitPointAction", K::Action, "Get Pet Bed Wait Point",
         "Get wait [WaitPoint] with [Position] of [PetBed]", "Action/Pet"},
        {"GetPetBowlAction", K::Action, "Get Pet Bowl",
         "Get [PetBowl] of [Pet] and extract stand point [StandPoint] with position "
         "[StandPosition]",
         "Action/Pet"},
        {"GetPetWanderingPointsAction", K::Action, "Get Pet Wandering Points",
         "Get [Pet] [WanderingPoints]", "Action/Pet"},
        {"IsPetHungryCondition", K::Condition, "IsPetHungry", "Is [Pet] Hungry", "Conditions"},
        {"IsPetNeedToiletCondition", K::Condition, "IsPetNeedToilet", "Is [Pet] Need Toilet",
         "Conditions"},
        {"NPCChooseActivityAction", K::Action, "Choose Activity", "[NPC] choose activity",
         "Action"},
        {"PetAnswerNatureCallAction", K::Action, "PetAnswerNatureCall",
         "[Pet] Answer Nature's Call", "Action"},
        {"PetEatingAction", K::Action, "Eating", "[Pet] Eating", "Action/Pet"},
        {"PetLieDownOnBedAction", K::Action, "Pet Lie Down On Bed", "[Pet] lie down on [PetBed]",
         "Action"},
        {"PetPlayRandomAnimAction", K::Action, "Pet Play Random Anim",
         "[PetAnimation] Play Random Animation", "Action"},
        {"ResetPetActiveQuestAction", K::Action, "Reset Pet Active Quest",
         "Reset Pet Quest [Quest]", "Action/Pet"},
        {"SetWanderingStatusAction", K::Action, "SetWanderingStatus",
         "Set [ContinueWandering] from [BaseNPC]", "Action"},
        {"WaitForPetBedCleanedAction", K::Action, "Wait For Pet Bed Cleaned",
         "Wait for [PetBed] get cleaned", "Action/Pet"},
        {"WaitForPetBowlFilledAction", K::Action, "Wait For Pet Bowl Filled",
         "Wait for [PetBowl] get filled", "Action/Pet"},
        {"CheckPetOfTypeCondition", K::Condition, "Check Pet Of Type", "Check [Pet] of [Type]",
         "Conditions/Pet"},
        {"StartPetQuestEvent", K::EventChannel, "Start Pet Quest",
         "Start Pet [PetType] Quest [QuestType]", "Events"},
        {"ContinueSequence", K::Composite, "Continue", "", "Flow"},
        {"CheckPetQuestTypeCondition", K::Condition, "Check Pet Quest Type",
         "Check [Quest] is [Type]", "Conditions/Pet"},
        {"EmptyPetBowlAction", K::Action, "Empty Pet Bowl", "Empty [PetBowl]", "Action/Pet"},
    };
    for (const Row& row : rows) {
        const engine::NodeTypeInfo* info = engine::NodeRegistry::Get().Find(row.name);
        // A missing type ends the test at this row, as the checks below read through the pointer;
        // the rows after it are then not looked at.
        ASSERT_NE(info, nullptr) << row.name;
        // These checks do not stop the test, so one run reports every field that differs, each
        // with the name of its row.
        EXPECT_EQ(info->kind, row.kind) << row.name;
        EXPECT_EQ(info->displayName, row.display) << row.name;
        EXPECT_EQ(info->story, row.story) << row.name;
        EXPECT_EQ(info->category, row.category) << row.name;
    }
}

}  // namespace
}  // namespace game
