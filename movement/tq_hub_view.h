#pragma once

namespace engine {
class GameObject;
}

namespace com::quillon::games {

// The heads-up objects of the gameplay hub that the movement actions show and hide.
enum class tqHubObject {
    btn_web,
    btn_web_end,
    btn_jump,
    btn_scale_player,
    btn_roll,
    btn_punch,
    btn_climb_end,
    btn_abilities,
    AbilityControls,
    phoneCallButtonOpen
};

// What the movement actions read of the gameplay scene's hub. The hub sits above them, so it
// implements this view; the actions reach it through the shell's hub link, and find none
// outside the gameplay scene.
class tqHubView {
public:
    virtual engine::GameObject* HubObject(tqHubObject which) const = 0;
    // The hero on foot, or the vehicle it drives.
    virtual engine::GameObject* ActivePlayerObject() const = 0;

    // The live hub's view, or null.
    static const tqHubView* Current();
    // Shows or hides the hub's object, when there is a hub and it has one.
    static void Show(tqHubObject which, bool shown);

protected:
    ~tqHubView() = default;
};

}  // namespace com::quillon::games
