// A world with a quest runner, steps and quests made in code, and a recorder that writes every
// runner, quest and step event into one ordered list.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game::testing {

// One entry of a quest under construction: a step and the steps it requires.
struct Entry {
    // Borrowed: steps made by Step() belong to the fixture.
    QuestStepConfig* step = nullptr;
    std::vector<QuestStepConfig*> required = {};
    bool isShowing = true;
};

// Holds the world, the runner and all steps and quests a test makes. Step() and Quest() attach the
// recording as they create, while the runner's events are recorded only after RecordRunner(), so a
// test can prepare its quests first and then call Take() to drop what that produced.
class QuestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Stderr output is a global setting, so TearDown has to switch it on again for later
        // tests.
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        runner = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        // Code that reaches the runner through its global instance must find this one and not a
        // leftover from another test.
        ASSERT_EQ(QuestManager::Instance(), runner);
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // The description is set before recording starts because Record() copies it for its event
    // texts. The returned pointer stays valid when more steps are made: the list may move its
    // owning pointers, but not the steps themselves.
    QuestStepConfig* Step(const std::string& name, bool resetOnStart = true) {
        auto& step = steps_.emplace_back(std::make_unique<QuestStepConfig>());
        step->SetStepDescription(name);
        step->SetNeedResetOnStartQuest(resetOnStart);
        Record(step.get());
        return step.get();
    }

    QuestConfig* Quest(const std::string& name, const std::vector<Entry>& entries) {
        auto& quest = quests_.emplace_back(std::make_unique<QuestConfig>());
        quest->SetQuestName(name);
        for (const Entry& e : entries) {
            QuestStepData data;
            data.stepConfig = e.step;
            data.isShowing = e.isShowing;
            for (QuestStepConfig* r : e.required)
                data.requiredSteps.emplace_back(r);
            quest->steps.push_back(std::move(data));
        }
        // The listeners capture this plain pointer and not the reference above, which points into
        // the list and would dangle once the list grows.
        QuestConfig* q = quest.get();
        q->onQuestStart.Add(this, [this, q] { events.push_back("questStart " + q->QuestName()); });
        q->onQuestCompleted.Add(
            this, [this, q] { events.push_back("questCompleted " + q->QuestName()); });
        return q;
    }

    // Records the runner's six events from now on.
    void RecordRunner() {
        // Listeners a test adds after this call come later, so the entry for an event stands
        // before whatever those listeners set off.
        runner->onAddNewQuest.Add(this, [this](QuestConfig* q) { Say("added", q); });
        runner->onRemoveCompletedQuest.Add(this, [this](QuestConfig* q) { Say("removed", q); });
        runner->onCompleteQuest.Add(this, [this](QuestConfig* q) { Say("completeQuest", q); });
        runner->onUpdateFocusQuest.Add(this, [this](QuestConfig* q) { Say("focus", q); });
        runner->onCompleteStep.Add(this, [this](QuestStepConfig* s) { Say("completeStep", s); });
        runner->onQuestStepDone.Add(this, [this](QuestStepConfig* s) { Say("questStepDone", s); });
    }

    // Events recorded since the last call.
    std::vector<std::string> Take() {
        // Swapping with an empty list hands over the entries and clears the record in one step.
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    // How many recent log entries of `level` hold `text`.
    static int LogCount(engine::LogLevel level, const std::string& text) {
        // Counts entries, not occurrences: an entry that holds the text twice adds one.
        int n = 0;
        for (const auto& e : engine::Log::Recent()) {
            if (e.level == level && e.text.find(text) != std::string::npos) ++n;
        }
        return n;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::TestWorld world;
    QuestManager* runner = nullptr;
    std::vector<std::string> events;

private:
    // The name is captured by value, so entries keep the description the step had when it was
    // made.
    void Record(QuestStepConfig* s) {
        const std::string name = s->StepDescription();
        s->onStepStart.Add(this, [this, name] { events.push_back("start " + name); });
        s->onStepDone.Add(this, [this, name] { events.push_back("done " + name); });
        s->onStepReset.Add(this, [this, name] { events.push_back("reset " + name); });
    }
    // A null quest is written as "none", so an event raised without a quest still leaves a
    // readable entry.
    void Say(const std::string& what, QuestConfig* q) {
        events.push_back(what + " " + (q ? q->QuestName() : std::string("none")));
    }
    void Say(const std::string& what, QuestStepConfig* s) {
        events.push_back(what + " " + (s ? s->StepDescription() : std::string("none")));
    }

    std::vector<std::unique_ptr<QuestStepConfig>> steps_;
    std::vector<std::unique_ptr<QuestConfig>> quests_;
};

}  // namespace game::testing
