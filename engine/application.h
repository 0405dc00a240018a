#pragma once
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

// The application around the game. Headless, opening an address records it and quitting
// ends the run at the end of the frame.
struct Application {
    static std::string persistentDataPath();
    static std::string version();
    static std::string identifier();
    static RuntimePlatform platform();
    static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }
    static void OpenURL(const std::string& url);
    static void Quit();
    static inline NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    static inline int targetFrameRate = -1;
};

}  // namespace engine
