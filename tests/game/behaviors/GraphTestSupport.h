// A world with one object running a graph given as text, ticked by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace game::testing {

class GraphFixture : public ::testing::Test {
protected:
    // The graph on a fresh object "Walker" (or on `on`), built but not yet ticked.
    engine::BehaviorGraphAgent* Run(const std::string& graph, engine::GameObject* on = nullptr) {
        const std::string file = "graphs/Test" + std::to_string(++files_) + ".json";
        world.content().AddFile(file, graph);
        auto loaded = world.content().Load<engine::BehaviorGraph>(file);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        if (!on) on = engine::GameObject::Create("Walker");
        auto* agent = on->AddComponent<engine::BehaviorGraphAgent>();
        agent->SetGraph(loaded.value.get());
        return agent;
    }
    static engine::NodeStatus RootStatus(engine::BehaviorGraphAgent* agent) {
        return agent->root()->status();
    }

    engine::testing::TestWorld world;

private:
    int files_ = 0;
};

}  // namespace game::testing
