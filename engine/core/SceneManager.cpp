/*
 * Switches the world between the scenes of a build list, either in one call or spread over frames.
 * LoadScene goes straight to Load, which builds the objects, may change the active scene and
 * raises sceneLoaded. LoadSceneAsync only queues a request; OnStage then moves the front one along
 * through Advance, which ends in the same Load, and Finish reports the result to the
 * AsyncOperation. The build list has to be set first, since names and indexes are looked up in it.
 */
#include "engine/core/SceneManager.h"

#include <filesystem>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Drops the folders and the last extension: "scenes/Splash.json" gives "Splash".
std::string SceneName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

void LogErrors(const std::vector<LoadError>& errors) {
    for (const auto& e : errors)
        Log::Error(e.ToString());
}

// Template paths a scene file copies, so they can be read before activation.
void CollectTemplates(const Json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A string under "template" is taken as a path; any other value, even under that key,
            // is searched further down. A path used twice is listed twice.
            if (it.key() == "template" && it.value().is_string()) {
                out.push_back(it.value().get<std::string>());
            } else {
                CollectTemplates(it.value(), out);
            }
        }
    } else if (j.is_array()) {
        for (const auto& e : j)
            CollectTemplates(e, out);
    }
}

}  // namespace

// Needs a current world, and so do the static calls that go through here.
SceneManager& SceneManager::Get() {
    return World::Current()->GetSystem<SceneManager>();
}

void SceneManager::SetBuildList(std::vector<std::string> paths) {
    Get().buildList_ = std::move(paths);
}

int SceneManager::sceneCountInBuildSettings() {
    return int(Get().buildList_.size());
}

int SceneManager::BuildIndexOf(std::string_view nameOrPath) {
    const auto& list = Get().buildList_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first match wins: of two files with the same stem in different folders, the bare
        // name finds the earlier one.
        if (list[i] == nameOrPath || SceneName(list[i]) == nameOrPath) return int(i);
    }
    return -1;
}

Scene* SceneManager::GetActiveScene() {
    return World::Current()->activeScene();
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Get().sceneLoaded_;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Get().Load(buildIndex, mode, nullptr);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    return LoadScene(index, mode);
}

// `parsed` is the ready document of a background load; null makes this method read and parse the
// file itself.
bool SceneManager::Load(int buildIndex, LoadSceneMode mode, const Json* parsed) {
    if (buildIndex < 0 || buildIndex >= int(buildList_.size())) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list (" +
                   std::to_string(buildList_.size()) + " scenes)");
        return false;
    }
    const std::string& path = buildList_[std::size_t(buildIndex)];
    // Read and parse before anything is unloaded, so a missing or broken file keeps the old scene.
    std::optional<Json> doc;
    if (!parsed) {
        std::string error;
        auto text = world_.content().ReadText(path, &error);
        if (text) doc = ParseJson(*text, &error);
        if (!doc) {
            Log::Error(path + ": " + (text ? "not valid JSON: " : "") + error);
            return false;
        }
        // `doc` owns the tree, so the pointer holds until Load returns.
        parsed = &*doc;
    }
    if (mode == LoadSceneMode::Single) {
        // Collected first, so that unloading cannot disturb the walk over the world's scenes.
        std::vector<Scene*> old;
        for (const auto& s : world_.scenes()) {
            if (s->isLoaded() && !s->isPersistent() && !s->isTemplateStore())
                old.push_back(s.get());
        }
        for (Scene* s : old)
            world_.UnloadScene(s);
    }
    Scene* scene = world_.CreateScene(SceneName(path), path, buildIndex);
    auto loaded = world_.content().BuildObjects(*parsed, path, scene);
    // A failed build leaves before an active scene is set or sceneLoaded is raised.
    if (!loaded.ok()) {
        LogErrors(loaded.errors);
        return false;
    }
    // An additive scene becomes active only when no other scene is.
    if (mode == LoadSceneMode::Single || !world_.activeScene()) world_.SetActiveScene(scene);
    sceneLoaded_.Invoke(scene, mode);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneManager& self = Get();
    auto op = std::make_shared<AsyncOperation>();
    // A bad index gives back an operation that is already done and never enters the queue.
    if (buildIndex < 0 || buildIndex >= int(self.buildList_.size())) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        op->done_ = true;
        return op;
    }
    Pending p;
    p.op = op;
    p.buildIndex = buildIndex;
    p.mode = mode;
    self.pending_.push_back(std::move(p));
    return op;
}

void SceneManager::OnStage(FrameStage stage, World&) {
    if (stage != FrameStage::PreUpdate || pending_.empty()) return;
    // One load at a time, in the order asked, one step a frame.
    Pending& p = pending_.front();
    // A load held back from activation stays in front, so those queued behind it wait too.
    if (Advance(p)) pending_.erase(pending_.begin());
}

// Runs one step and returns true once the request is over, whether it worked or failed. Reading,
// parsing and fetching templates take a call each, so activation comes on the fourth call at the
// soonest.
bool SceneManager::Advance(Pending& p) {
    const std::string& path = buildList_[std::size_t(p.buildIndex)];
    std::string error;
    switch (p.step) {
        case 0: {
            auto text = world_.content().ReadText(path, &error);
            if (!text) {
                Log::Error(path + ": " + error);
                Finish(p, false);
                return true;
            }
            p.text = std::move(*text);
            p.op->progress_ = 0.3f;
            break;
        }
        case 1: {
            auto doc = ParseJson(p.text, &error);
            p.text.clear();
            if (!doc) {
                Log::Error(path + ": not valid JSON: " + error);
                Finish(p, false);
                return true;
            }
            p.doc = std::make_shared<Json>(std::move(*doc));
            p.op->progress_ = 0.6f;
            break;
        }
        case 2: {
            std::vector<std::string> templates;
            CollectTemplates(*p.doc, templates);
            for (const auto& t : templates) {
                auto loaded = world_.content().LoadTemplate(t);
                // A failed template is logged but does not stop the load.
                if (!loaded.ok()) LogErrors(loaded.errors);
            }
            p.op->progress_ = 0.9f;
            break;
        }
        default:
            // The step does not move on here, so the flag is checked again at the next PreUpdate.
            if (!p.op->allowActivation_) return false;  // held at 0.9
            Finish(p, Load(p.buildIndex, p.mode, p.doc.get()));
            return true;
    }
    ++p.step;
    return false;
}

// Sets the result before raising `completed`, so handlers see the final state. Progress reaches 1
// only on success: a file that fails to parse stays at 0.3.
void SceneManager::Finish(Pending& p, bool ok) {
    p.op->succeeded_ = ok;
    if (ok) p.op->progress_ = 1.0f;
    p.op->done_ = true;
    p.op->completed.Invoke(p.op.get());
}

}  // namespace engine
