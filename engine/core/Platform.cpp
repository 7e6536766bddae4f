/*
 * Reads and writes platform facts through the PlatformState of the current world, looked up anew
 * on every call, so the values change with the world. Without a current world, these accessors
 * share one static fallback state.
 */
#include "engine/core/Platform.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The fallback lives as long as the process, so a value set without a world can be read back while
// there is still none.
PlatformState& State() {
    static PlatformState none;
    World* world = World::Current();
    return world ? world->platform() : none;
}
}  // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates are all stored as -1: -5 becomes -1, 60 stays 60.
    State().targetFrameRate = fps <= 0 ? -1 : fps;
}
bool Application::isPlaying() {
    return State().isPlaying;
}
bool Application::isQuitting() {
    return State().isQuitting;
}
bool Application::isFocused() {
    return State().isFocused;
}
const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

void Application::Quit() {
    // Without a world this does nothing; the fallback state is not marked as quitting.
    if (World* world = World::Current()) world->Quit();
}

void Application::OpenURL(const std::string& url) {
    PlatformState& s = State();
    // Stored before the event fires, so a handler that reads lastOpenedURL sees the new value.
    s.lastOpenedURL = url;
    Log::Info("Open URL: " + url);
    s.urlOpened.Invoke(url);
}

int Screen::width() {
    return State().screenWidth;
}
int Screen::height() {
    return State().screenHeight;
}
float Screen::dpi() {
    return State().dpi;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // One bad side rejects the whole call: 0x600 changes neither the size nor fullScreen.
    if (width <= 0 || height <= 0) {
        Log::Error("SetResolution: " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not a screen size");
        return;
    }
    PlatformState& s = State();
    s.screenWidth = width;
    s.screenHeight = height;
    s.fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN values fail this test and leave the old dpi in place.
    if (dpi > 0) State().dpi = dpi;
}

NetworkReachability Device::internetReachability() {
    return State().reachability;
}
void Device::SetInternetReachability(NetworkReachability r) {
    State().reachability = r;
}
const std::string& Device::deviceUniqueIdentifier() {
    return State().deviceUniqueIdentifier;
}
void Device::SetDeviceUniqueIdentifier(std::string id) {
    State().deviceUniqueIdentifier = std::move(id);
}
const std::string& Device::deviceModel() {
    return State().deviceModel;
}
const std::string& Device::operatingSystem() {
    return State().operatingSystem;
}

}  // namespace engine
