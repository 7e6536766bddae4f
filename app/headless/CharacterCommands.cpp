/*
 * Puts the characters found in the world on one line, each with its activity, the active node of
 * its behavior graph and its walking destination. The helpers turn a missing or disabled component
 * into a word, so such a character still gets its full entry.
 */
#include "app/headless/CharacterCommands.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/gameplay/interact/human/BaseNPC.h"

namespace lumora {

namespace {

std::string Coordinate(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    std::string out = text;
    // A small negative such as -0.04 prints as -0.0; the sign is dropped so that the same spot
    // reads the same.
    if (out == "-0.0") out = "0.0";
    return out;
}

std::string Destination(game::BaseNPC& npc) {
    game::LMNavMeshAgent* wrapper = npc.LMAgent();
    engine::NavMeshAgent* agent = wrapper ? wrapper->Agent() : nullptr;
    // The order matters, as each test needs the one before it. No agent, a disabled agent and one
    // without a path all read as none.
    if (!agent || !agent->isActiveAndEnabled() || !agent->hasPath()) return "none";
    const engine::Vector3 to = agent->destination();
    return "(" + Coordinate(to.x) + ", " + Coordinate(to.y) + ", " + Coordinate(to.z) + ")";
}

std::string Node(game::BaseNPC& npc) {
    engine::BehaviorGraphAgent* graph = npc.behaviorAgent.get();
    // Off means that the graph is missing or disabled; none, below, means that it is enabled but
    // names no active node.
    if (!graph || !graph->isActiveAndEnabled()) return "off";
    const std::string node = graph->ActiveNodeName();
    return node.empty() ? "none" : node;
}

}  // namespace

DriveAnswer CharacterCommands::Describe() {
    DriveAnswer answer;
    answer.ok = true;
    std::string text;
    for (game::BaseNPC* npc : engine::Object::FindObjectsOfType<game::BaseNPC>()) {
        text += text.empty() ? "" : " | ";
        text += npc->gameObject()->name() + " activity " + npc->CurrentActivityName() + ", node " +
                Node(*npc) + ", destination " + Destination(*npc);
    }
    answer.text = "characters: " + (text.empty() ? std::string("none") : text);
    return answer;
}

}  // namespace lumora
