/*
 * Carries a pair of pet type and quest type from a sender to the registered handlers.
 * CreateEventHandler builds a handler that ties the pair to a set of variables, but the handler
 * hears nothing until RegisterListener adds it. The send that takes variables unpacks them and
 * goes through the typed send, so both reach the handlers in the same way.
 */
#include "game/behaviors/event/StartPetQuestEvent.h"

#include <algorithm>
#include <string_view>

#include "engine/behavior/NodeRegistry.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {

// The variable behind the handle when it is of the enumeration `type`; null otherwise.
engine::BlackboardVariable* VariableOf(const std::vector<engine::BlackboardHandle>& variables,
                                       size_t index, std::string_view type) {
    if (index >= variables.size()) return nullptr;
    engine::BlackboardVariable* v = variables[index].Variable();
    // A PetQuestType variable in the pet slot is an Enum too, so the type name must match before
    // its int is read or written as a PetType.
    if (!v || v->kind != engine::BlackboardKind::Enum || v->type != type) return nullptr;
    return v;
}

}  // namespace

void StartPetQuestEvent::SendEventMessage(PetType petType, PetQuestType questType) {
    // A copy: a handler may unregister itself while it runs.
    auto handlers = handlers_;
    // The copy shares ownership, so handlers stay alive through the loop. One unregistered by an
    // earlier handler is still called this round, and one added now waits for the next send.
    for (const auto& handler : handlers)
        if (handler->call) handler->call(petType, questType);
}

void StartPetQuestEvent::SendEventMessage(const std::vector<engine::BlackboardHandle>& variables) {
    // A slot that fails the check keeps None, and the message is still sent.
    PetType pet = PetType::None;
    PetQuestType quest = PetQuestType::None;
    if (auto* v = VariableOf(variables, 0, engine::BlackboardEnumName<PetType>::value))
        pet = static_cast<PetType>(std::get<int>(v->value));
    if (auto* v = VariableOf(variables, 1, engine::BlackboardEnumName<PetQuestType>::value))
        quest = static_cast<PetQuestType>(std::get<int>(v->value));
    SendEventMessage(pet, quest);
}

std::shared_ptr<engine::BehaviorEventHandler> StartPetQuestEvent::CreateEventHandler(
    std::vector<engine::BlackboardHandle> variables, std::function<void()> callback) {
    auto handler = std::make_shared<Handler>();
    handler->call = [variables = std::move(variables), callback = std::move(callback)](
                        PetType pet, PetQuestType quest) {
        if (auto* v = VariableOf(variables, 0, engine::BlackboardEnumName<PetType>::value))
            v->value = static_cast<int>(pet);
        if (auto* v = VariableOf(variables, 1, engine::BlackboardEnumName<PetQuestType>::value))
            v->value = static_cast<int>(quest);
        // Runs after both writes, so the callback can already read the new pair from the
        // variables.
        if (callback) callback();
    };
    return handler;
}

void StartPetQuestEvent::RegisterListener(
    const std::shared_ptr<engine::BehaviorEventHandler>& handler) {
    auto typed = std::dynamic_pointer_cast<Handler>(handler);
    if (!typed) return;
    // A handler listed twice would be called twice for each send.
    if (std::find(handlers_.begin(), handlers_.end(), typed) != handlers_.end()) return;
    handlers_.push_back(std::move(typed));
}

void StartPetQuestEvent::UnregisterListener(
    const std::shared_ptr<engine::BehaviorEventHandler>& handler) {
    auto typed = std::dynamic_pointer_cast<Handler>(handler);
    if (!typed) return;
    // Matches by pointer; a handler that is not in the list changes nothing.
    std::erase(handlers_, typed);
}

LUMORA_REGISTER_ASSET(StartPetQuestEvent);

[[maybe_unused]] const bool registeredChannel =
    engine::NodeRegistry::Get().Register(engine::NodeTypeInfo::Described(
        "StartPetQuestEvent", engine::NodeKind::EventChannel, "Start Pet Quest",
        "Start Pet [PetType] Quest [QuestType]", "Events"));

}  // namespace game
