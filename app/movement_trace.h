#pragma once
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "movement/tq_hub_view.h"

namespace app {

// Puts a movement test level's story in the program's trace: each multi-jump with its index,
// each dive under and return above the water, and the heads-up objects the actions show or
// hide. Such a level has no gameplay hub, so this stands in for the hub's
// heads-up objects (the ones it is given).
class MovementTrace : public engine::Behaviour, public com::quillon::games::tqHubView {
public:
    engine::Ref<engine::GameObject> btn_climb_end;
    engine::Ref<engine::GameObject> btn_roll;
    engine::Ref<engine::GameObject> btn_jump;

    template <class F> void Fields(F& f) {
        f("btn_climb_end", btn_climb_end);
        f("btn_roll", btn_roll);
        f("btn_jump", btn_jump);
    }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    engine::GameObject* HubObject(com::quillon::games::tqHubObject which) const override;
    engine::GameObject* ActivePlayerObject() const override { return player_.get(); }

private:
    engine::Ref<engine::GameObject> player_;
    std::array<bool, 3> shown_{};
};

}  // namespace app
