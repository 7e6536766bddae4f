// Application, screen and device facts of the current world, as settable state: the front-end
// or the headless runner sets them, the game reads them.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

struct PlatformState {
    int targetFrameRate = -1;  // -1: the platform's default
    bool isPlaying = true;
    bool isQuitting = false;
    bool isPaused = false;
    bool isFocused = true;
    std::string version = "0.1.0";
    std::string identifier = "com.lumora.home";
    std::string lastOpenedURL;
    Event<const std::string&> urlOpened;

    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 160;
    bool fullScreen = true;

    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string deviceUniqueIdentifier = "00000000-0000-0000-0000-000000000000";
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";
};

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying();
    static bool isQuitting();
    static bool isFocused();
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    // Broadcasts OnApplicationQuit (once) and marks the application quitting; the host loop
    // stops stepping when it sees isQuitting().
    static void Quit();
    // Recorded and announced; the front-end opens it.
    static void OpenURL(const std::string& url);
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void SetResolution(int width, int height, bool fullScreen = true);
    static void SetDpi(float dpi);
};

class Device {
public:
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
};

}  // namespace engine
