#include "app/headless/PlayerDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/headless/ObjectQueries.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"

namespace lumora {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kFps = 60;
// Walking aims this far inside the reach, so the gaze's cast still meets the object.
constexpr float kReachShare = 0.8f;
// Where she stops when the way lets her: near enough that small things side by side are told
// apart by the gaze.
constexpr float kCloseMetres = 1.3f;
// A corner counts as passed this close, on the floor plane.
constexpr float kCornerRadius = 0.3f;
// A turn is done within this angle (degrees) when the object cannot be focused.
constexpr float kAimTolerance = 0.75f;
// The view turns by this share of what is left each frame; the body's own smoothing does the rest.
constexpr float kTurnGain = 0.4f;
constexpr float kMaxTurnPerFrame = 25;
// Walking that gains less than this in a second is stuck.
constexpr float kStuckMetres = 0.05f;
// Standing points tried round an object, how far off the mesh one may be, and when one is reached.
constexpr int kSpotCount = 12;
constexpr float kSpotSlack = 0.25f;
constexpr float kSpotReached = 0.15f;
constexpr const char* kStopped = "the game stopped";
constexpr const char* kStuck = "she is stuck at ";
// Someone in her way (the sister at the basin, the father in a doorway) moves on within a few
// seconds: she waits this long and sets off again, this many times, before giving up.
constexpr float kStuckWaitSeconds = 3;
constexpr int kStuckRetries = 4;
constexpr const char* kTaken = "the game took her controls";
// A point this close to straight below or above the eye, on the floor plane, gives no heading.
constexpr float kOverheadMetres = 0.25f;

game::Player* ThePlayer() {
    return game::Player::HasInstance() ? game::Player::Instance() : nullptr;
}

game::InteractData* Record() {
    game::Player* player = ThePlayer();
    game::PlayerInteract* interact = player ? player->Interact() : nullptr;
    return interact ? interact->InteractData() : nullptr;
}

std::string Metres(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f m", double(value));
    return buffer;
}

std::string Point(Vector3 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", double(p.x), double(p.y),
                  double(p.z));
    return buffer;
}

float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

// Yaw and pitch (degrees, pitch positive looking down) of a direction.
float YawOf(Vector3 d) {
    return glm::degrees(std::atan2(d.x, d.z));
}
float PitchOf(Vector3 d) {
    const float len = glm::length(d);
    return len < 1e-6f ? 0 : glm::degrees(-std::asin(std::clamp(d.y / len, -1.0f, 1.0f)));
}

float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The transform whose pose is what the player sees.
engine::Transform* Eye() {
    if (engine::Camera* camera = engine::Camera::main()) return camera->transform();
    game::Player* player = ThePlayer();
    return player ? player->transform() : nullptr;
}

// Whether the interactable standing for `item` is the target or part of it.
bool Stands(const engine::GameObject* item, const engine::GameObject& target) {
    if (!item) return false;
    for (const engine::Transform* t = item->transform(); t; t = t->parent()) {
        if (t->gameObject() == &target) return true;
    }
    for (const engine::Transform* t = target.transform(); t; t = t->parent()) {
        if (t->gameObject() == item) return true;
    }
    return false;
}

engine::GameObject* ContextOf(game::IGameObject* item) {
    return item ? item->Context() : nullptr;
}

std::string Named(game::IGameObject* item) {
    engine::GameObject* object = ContextOf(item);
    return object ? PathOf(object) : std::string("nothing");
}

std::string HandsLine(game::InteractData& record) {
    return "carrying " + Named(record.CarryingItem());
}

std::string EyesLine(game::InteractData& record) {
    if (game::IInteractable* focus = record.FocusingItem()) {
        return "focus " + Named(focus) + " (" +
               std::string(engine::NameOf(record.HighlightType())) + ")";
    }
    if (game::IGameObject* viewing = record.ViewingItem())
        return "looking at " + Named(viewing) + ", which cannot be used now";
    return "focus nothing";
}

// "; carrying ..., focus ..." after a tap or a press, when there is a player.
std::string StateLine() {
    game::InteractData* record = Record();
    return record ? "; " + HandsLine(*record) + ", " + EyesLine(*record) : "";
}

DriveAnswer NoPlayer(const char* command) {
    return {false, std::string(command) + ": there is no player in the scene"};
}

// The first object on the line from the eye to the point. The eye stands inside the player's
// own body, so her own colliders are passed over.
engine::GameObject* FirstInSight(const Vector3& eye, const Vector3& point, game::Player& player) {
    const float distance = glm::distance(eye, point);
    if (distance < 1e-4f) return nullptr;
    engine::GameObject* first = nullptr;
    float nearest = distance;
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(eye, (point - eye) / distance, distance)) {
        engine::GameObject* object = hit.collider() ? hit.collider()->gameObject() : nullptr;
        if (!object || object->transform()->IsChildOf(player.transform())) continue;
        if (hit.distance < nearest) {
            nearest = hit.distance;
            first = object;
        }
    }
    return first;
}

// Whether the way she moves now, walking or swimming, lets her move.
bool CanWalk(game::Player& player) {
    engine::GameObject* body = player.Movement()->gameObject();
    for (const game::PlayerMovementBase* movement :
         body->GetComponents<game::PlayerMovementBase>()) {
        if (movement->enabled() && movement->CanMove()) return true;
    }
    return false;
}

}  // namespace

PlayerDriver::PlayerDriver(engine::InputInjector& input, RunFrames runFrames)
    : input_(input), runFrames_(std::move(runFrames)) {}

bool PlayerDriver::RunFrame() {
    return runFrames_(1) == 1;
}

std::vector<Vector3> PlayerDriver::CornersTo(const Vector3& goal) const {
    game::PlayerMovement* walking = ThePlayer()->Movement();
    engine::Transform* body = walking->transform();
    // Over the mesh when there is one and she walks, else (swimming, say) straight at the goal.
    std::vector<Vector3> corners;
    engine::NavMeshHit end;
    engine::NavMeshPath path;
    if (walking->enabled() && engine::NavMesh::isBaked() &&
        engine::NavMesh::SamplePosition(goal, end, 3.0f) &&
        engine::NavMesh::CalculatePath(body->position(), end.position, engine::NavMesh::AllAreas,
                                       path)) {
        corners.assign(path.corners.begin() + (path.corners.empty() ? 0 : 1), path.corners.end());
    }
    corners.push_back(goal);
    return corners;
}

std::string PlayerDriver::Walk(const std::vector<Vector3>& corners,
                               const std::function<bool()>& arrived) {
    game::Player* player = ThePlayer();
    engine::Transform* body = player->Movement()->transform();
    size_t next = 0;
    Vector3 lastCheck = body->position();
    std::string why = "not within " + std::to_string(int(kGotoSeconds)) + " s";
    const long long limit = static_cast<long long>(kGotoSeconds * kFps);
    const bool couldWalk = CanWalk(*player);
    for (long long frame = 0; frame < limit; ++frame) {
        if (arrived()) {
            why.clear();
            break;
        }
        // Something on the way moves her itself (a pool's exit lifts her out): the walk ends.
        if (couldWalk && !CanWalk(*player)) {
            why = kTaken;
            break;
        }
        const Vector3 at = body->position();
        while (next + 1 < corners.size() && FlatDistance(at, corners[next]) < kCornerRadius)
            ++next;
        Vector3 heading = corners[next] - at;
        heading.y = 0;
        if (glm::length(heading) < 1e-4f) heading = body->forward();
        heading = glm::normalize(heading);

        // Face where she walks, and push the stick toward it in the body's own frame.
        const float turn = DeltaAngle(YawOf(body->forward()), YawOf(heading));
        const float speed = player->Movement()->CurrentRotateSpeed();
        if (std::fabs(turn) > 2 && speed > 0) {
            input_.Look(
                {std::clamp(turn * kTurnGain, -kMaxTurnPerFrame, kMaxTurnPerFrame) / speed, 0});
        }
        const Vector3 right = body->right();
        const Vector3 forward = body->forward();
        input_.MoveStick({glm::dot(heading, right), glm::dot(heading, forward)});
        if (!RunFrame()) {
            why = kStopped;
            break;
        }
        if ((frame + 1) % kFps == 0) {
            if (glm::distance(body->position(), lastCheck) < kStuckMetres) {
                why = kStuck + Point(body->position());
                break;
            }
            lastCheck = body->position();
        }
    }
    input_.MoveStick({0, 0});
    RunFrame();
    return why;
}

std::optional<Vector3> PlayerDriver::ClearSpot(engine::GameObject& target,
                                               const Vector3& goal) const {
    game::Player* player = ThePlayer();
    engine::Transform* body = player->Movement()->transform();
    engine::Transform* eye = Eye();
    if (!eye || !engine::NavMesh::isBaked()) return std::nullopt;
    const float eyeHeight = eye->position().y - body->position().y;
    std::optional<Vector3> best;
    float bestWalk = 1e9f;
    for (float radius : {kCloseMetres * 0.8f, kCloseMetres * 0.5f}) {
        for (int i = 0; i < kSpotCount; ++i) {
            const float angle = 6.2831853f * float(i) / float(kSpotCount);
            const Vector3 around(goal.x + radius * std::cos(angle), body->position().y,
                                 goal.z + radius * std::sin(angle));
            engine::NavMeshHit floor;
            if (!engine::NavMesh::SamplePosition(around, floor, kSpotSlack)) continue;
            const Vector3 spot = floor.position;
            if (!Sees(spot + Vector3(0, eyeHeight, 0), goal, target)) continue;
            const float walk = FlatDistance(body->position(), spot);
            if (walk < bestWalk) {
                bestWalk = walk;
                best = spot;
            }
        }
        if (best) break;
    }
    return best;
}

bool PlayerDriver::Sees(const Vector3& from, const Vector3& goal,
                        engine::GameObject& target) const {
    game::PlayerInteract* interact = ThePlayer()->Interact();
    const float distance = glm::distance(from, goal);
    if (distance < 1e-4f) return true;
    // The gaze's own cast: the first interactable thing it meets is what she would focus.
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(from, interact->castRadius, (goal - from) / distance, hit,
                                     distance + 0.1f, interact->interactLayer))
        return false;
    auto isTarget = [&target](const engine::GameObject* object) {
        return Stands(object, target) || Stands(&target, *object);
    };
    engine::GameObject* first = hit.collider() ? hit.collider()->gameObject() : nullptr;
    if (!first || !isTarget(first)) return false;
    // Nor may anything else stand between, a window pane or a wall.
    engine::GameObject* blocking = FirstInSight(from, goal, *ThePlayer());
    return !blocking || isTarget(blocking);
}

DriveAnswer PlayerDriver::Goto(engine::GameObject& target) {
    game::Player* player = ThePlayer();
    if (!player || !player->Interact() || !player->Movement()) return NoPlayer("goto");
    engine::Transform* body = player->Movement()->transform();
    const float reach = player->Interact()->InteractRange() * kReachShare;
    const Vector3 goal = CentreOf(target);
    const std::string name = PathOf(&target);

    // She walks to the nearest place the object is seen from, up close as a player stands;
    // where there is none, toward it until she is in reach.
    bool inReach = false;
    std::string why;
    for (int attempt = 0;; ++attempt) {
        const std::optional<Vector3> spot = ClearSpot(target, goal);
        why = Walk(spot ? CornersTo(*spot) : CornersTo(goal), [&] {
            engine::Transform* eye = Eye();
            const float distance = eye ? glm::distance(eye->position(), goal) : 1e9f;
            inReach = distance <= reach;
            if (spot && FlatDistance(body->position(), *spot) < kSpotReached) return inReach;
            // Standing on the object's own point, nothing is gained by walking on: circling it
            // would only leave her heading to chance.
            if (!spot && FlatDistance(body->position(), goal) < kCornerRadius) return inReach;
            return distance <= std::min(reach, kCloseMetres) && Sees(eye->position(), goal, target);
        });
        if (inReach || !why.starts_with(kStuck) || attempt == kStuckRetries) break;
        const auto wait = static_cast<long long>(kStuckWaitSeconds * kFps);
        if (runFrames_(wait) < wait) {
            why = kStopped;
            break;
        }
    }
    const bool arrived = why.empty() || (inReach && why != kStopped);

    engine::Transform* eye = Eye();
    const float left = eye ? glm::distance(eye->position(), goal) : 0;
    if (why == kTaken) {
        return {true, "goto: on the way to " + name + ", " + Metres(left) + " away, " + kTaken +
                          " (" + Point(body->position()) + ")"};
    }
    if (!arrived) {
        return {false, "goto: cannot reach " + name + ": " + why + ", " + Metres(left) +
                           " away (reach " + Metres(player->Interact()->InteractRange()) + ")"};
    }
    DriveAnswer turned = TurnTo(target, false);
    return {turned.ok, "goto: at " + name + ", " + Metres(left) + " away; " + turned.text};
}

DriveAnswer PlayerDriver::Aim(engine::GameObject& target) {
    DriveAnswer answer = TurnTo(target, true);
    answer.text = "aim: " + answer.text;
    return answer;
}

DriveAnswer PlayerDriver::TurnTo(engine::GameObject& target, bool mustFocus) {
    game::Player* player = ThePlayer();
    game::InteractData* record = Record();
    if (!player || !record || !player->Movement()) return {false, "there is no player"};
    const float speed = player->Movement()->CurrentRotateSpeed();
    if (speed <= 0) return {false, "the player cannot turn (camera speed 0)"};
    const Vector3 goal = CentreOf(target);
    const std::string name = PathOf(&target);

    const long long limit = static_cast<long long>(kAimSeconds * kFps);
    float lastError = 1e9f;
    int stalled = 0;
    for (long long frame = 0; frame < limit; ++frame) {
        if (Stands(ContextOf(record->FocusingItem()), target)) return {true, EyesLine(*record)};
        engine::Transform* eye = Eye();
        if (!eye) return {false, "there is no camera"};
        const Vector3 want = goal - eye->position();
        const Vector3 have = eye->forward();
        // Straight below or above her, the heading toward it is only noise: she keeps hers.
        const bool overhead = glm::length(Vector2(want.x, want.z)) < kOverheadMetres;
        const float yaw = overhead ? 0 : DeltaAngle(YawOf(have), YawOf(want));
        const float pitch = PitchOf(want) - PitchOf(have);
        const float error = std::hypot(yaw, pitch);
        if (error < kAimTolerance && !mustFocus) return {true, EyesLine(*record)};
        // The view no longer comes closer: a pitch limit, or it has settled.
        stalled = error > lastError - 0.05f ? stalled + 1 : 0;
        lastError = error;
        if (stalled > 10) break;
        auto step = [](float angle) {
            return std::clamp(angle * kTurnGain, -kMaxTurnPerFrame, kMaxTurnPerFrame);
        };
        input_.Look({step(yaw) / speed, -step(pitch) / speed});
        if (!RunFrame()) return {false, "the game stopped"};
    }
    if (Stands(ContextOf(record->FocusingItem()), target)) return {true, EyesLine(*record)};
    if (!mustFocus) return {true, EyesLine(*record)};

    // Why not: out of reach, behind something, or in view but not usable now.
    engine::Transform* eye = Eye();
    const float distance = eye ? glm::distance(eye->position(), goal) : 0;
    const float reach = player->Interact() ? player->Interact()->InteractRange() : 0;
    if (Stands(ContextOf(record->ViewingItem()), target))
        return {false, name + " is in view but cannot be used now"};
    if (distance > reach) {
        return {false, name + " is out of reach: " + Metres(distance) + " away, reach " +
                           Metres(reach) + " (goto it first)"};
    }
    engine::GameObject* first = eye ? FirstInSight(eye->position(), goal, *player) : nullptr;
    if (first && !Stands(first, target))
        return {false, name + " is hidden behind " + PathOf(first)};
    return {false, "the view does not settle on " + name + "; " + EyesLine(*record)};
}

DriveAnswer PlayerDriver::Tap(engine::GameObject* target) {
    const Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    Vector2 point = centre;
    std::string where = "the screen centre";
    if (target) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return {false, "tap: there is no camera to tap through"};
        const Vector3 screen = camera->WorldToScreenPoint(CentreOf(*target));
        if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > engine::Screen::width() ||
            screen.y > engine::Screen::height()) {
            return {false, "tap: " + PathOf(target) + " is not on the screen (aim at it first)"};
        }
        point = {screen.x, screen.y};
        where = PathOf(target);
    }
    // The finger goes down and up on the same spot in two frames, as a quick tap does.
    if (!input_.TouchBegan(0, point)) return {false, "tap: the touch was refused"};
    RunFrame();
    input_.TouchEnded(0, point);
    runFrames_(kSettleFrames);
    char at[48];
    std::snprintf(at, sizeof at, " at %.0f %.0f", double(point.x), double(point.y));
    return {true, "tap: tapped " + where + at + StateLine()};
}

DriveAnswer PlayerDriver::Press(const PlayButton& button) {
    if (!ThePlayer()) return NoPlayer("button");
    if (!input_.Tap(button.controlPath)) return {false, "button: the press was refused"};
    runFrames_(kSettleFrames);
    return {true, "button: pressed " + std::string(button.name) + StateLine()};
}

DriveAnswer PlayerDriver::Carrying() {
    game::InteractData* record = Record();
    if (!record) return NoPlayer("carrying");
    std::string text = "carrying: " + Named(record->CarryingItem());
    if (game::IPickable* item = record->CarryingItem())
        text += item->IsInHand() ? " (in hand)" : " (on the way to the hand)";
    return {true, text};
}

DriveAnswer PlayerDriver::Focus() {
    game::InteractData* record = Record();
    if (!record) return NoPlayer("focus");
    std::string text = "focus: " + Named(record->FocusingItem());
    if (record->FocusingItem())
        text += " (" + std::string(engine::NameOf(record->HighlightType())) + ")";
    text += ", viewing " + Named(record->ViewingItem());
    return {true, text};
}

}  // namespace lumora
