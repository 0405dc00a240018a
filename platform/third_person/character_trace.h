#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/third_person/swim_action.h"
#include "platform/third_person/third_person_controller.h"

namespace third_person {

// Writes a trace line when the character on its object starts or stops walking, jumps,
// lands, and enters, dives under or leaves the water.
class CharacterTrace : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    void Emit(const char* what) const;

    engine::Ref<ThirdPersonController> cc_;
    engine::Ref<SwimAction> swim_;
    bool walking_ = false;
    bool jumping_ = false;
    bool grounded_ = true;
    bool swimming_ = false;
    bool underWater_ = false;
};

}  // namespace third_person
