#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/third_person/swim_action.h"
#include "platform/third_person/third_person_controller.h"

namespace third_person {

// Writes a trace line when the character on its object starts or stops walking, jumps,
// lands, and enters, dives under or leaves the water; when one of the named animator
// integers changes; and when a scene event calls `Note`.
class CharacterTrace : public engine::Behaviour {
public:
    std::vector<std::string> animatorIntegers;

    template <class F> void Fields(F& f) { f("animatorIntegers", animatorIntegers); }
    template <class M> static void Methods(M& m) { m("Note", &CharacterTrace::Note); }

    void Start() override;
    void LateUpdate() override;
    // "<name> <what> at (x, y, z)".
    void Note(const std::string& what) { Emit(what); }

private:
    void Emit(const std::string& what) const;
    void TraceIntegers();

    engine::Ref<ThirdPersonController> cc_;
    engine::Ref<SwimAction> swim_;
    bool walking_ = false;
    bool jumping_ = false;
    bool grounded_ = true;
    bool swimming_ = false;
    bool underWater_ = false;
    std::vector<int> integers_;
};

}  // namespace third_person
