#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_module.h"

namespace platform {

// In-process stand-in for the phone's native alert pop-up. A shown alert is a trace line
// ("alert TITLE: MESSAGE") and is kept in `shown`; the player dismisses it `dismissSeconds`
// later (on a later frame, on the service clock), which calls its completion handler.
class NativeAlert : public engine::EngineModule {
public:
    struct Shown {
        std::string title;
        std::string message;
        std::string button;
    };

    static NativeAlert& Current();

    float dismissSeconds = 1.0f;
    std::vector<Shown> shown;

    void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                   std::function<void()> completed);
    bool isOpen() const { return open_ > 0; }

private:
    int open_ = 0;
};

}  // namespace platform
