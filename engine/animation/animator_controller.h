#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller_layer.h"
#include "engine/animation/animator_controller_parameter.h"
#include "engine/core/asset.h"
#include "engine/core/fields.h"

namespace engine {

// Layers of state machines and the parameters their transitions test. Data is checked
// when loaded: names, destinations, and conditions that fit their parameter's type.
class AnimatorController final : public Asset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    template <class F> void Fields(F& f) {
        f("parameters", parameters);
        f("layers", layers);
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

    const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;
    // The clip a state plays; null for a state without motion.
    AnimationClip* ClipOf(const AnimatorState& state);
    // Every clip the states play, each once.
    std::vector<AnimationClip*> animationClips();

private:
    void Validate(FieldReader& reader) const;
    void ValidateTransition(const AnimatorControllerLayer& layer, const AnimatorStateTransition& transition,
                            FieldReader& reader, const std::string& where) const;

    std::map<std::string, AnimationClip*> clips_;
    std::vector<std::unique_ptr<AnimationClip>> madeClips_;
};

}  // namespace engine
