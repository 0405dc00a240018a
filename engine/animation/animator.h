#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/human_body_bones.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/mathf.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Runs a controller's layers once a frame, after Update, on game time times `speed`.
// Play and CrossFade switch at once. Animation events call methods registered by name on
// the behaviours of this object; layers with an IK pass call their OnAnimatorIK. Turning
// the animator off and on again restarts its state machine unless
// `keepAnimatorStateOnDisable` is set. While a playing graph output drives the animator,
// its clip info reports the graph's clips; the state machine keeps running beneath.
class Animator final : public Behaviour {
public:
    float speed = 1.0f;
    bool applyRootMotion = false;
    bool keepAnimatorStateOnDisable = false;
    HumanBoneMap humanBones;  // a humanoid's bones by path below this object

    template <class F> void Fields(F& f) {
        f("runtimeAnimatorController", controller_);
        f("speed", speed);
        f("applyRootMotion", applyRootMotion);
        f("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
        f("humanBones", humanBones);
    }

    // A stable 32-bit hash of a name (CRC-32).
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // A different controller restarts every layer and parameter.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    // Back to the default states and parameter defaults.
    void Rebind();

    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    // Moves toward `value` as a critically damped spring over `dampTime` seconds.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    // A set trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // A state by short name or "Layer.State", or by the hash of either. Layer -1 takes the
    // first layer that has the state; a negative infinite time keeps a state already playing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -Mathf::Infinity);
    void Play(int stateHash, int layer = -1, float normalizedTime = -Mathf::Infinity);
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -Mathf::Infinity);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -Mathf::Infinity);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Zeros outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const AnimatorLayer& layer : layers_)
            for (int state = 0; state < layer.stateCount(); ++state)
                for (const auto& behaviour : layer.behaviours(state))
                    if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
        for (const AnimatorLayer& layer : layers_) layer.machines().Collect(found);
        return found;
    }
    template <class T> T* GetBehaviour() const {
        const auto all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    bool isHuman() const { return !humanBones.empty(); }
    // The mapped bone's transform; null for a bone that is not mapped or found.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  // clamped to 0..1
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const Vector3& position);
    // Headless, only the overall weight is kept; the parts' weights shape nothing.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    Vector3 lookAtPosition() const { return lookAt_.position; }
    float lookAtWeight() const { return lookAt_.weight; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One frame of the state machine and the IK pass; the animation module calls it.
    void Tick(float deltaTime);
    // Calls the event's method on this object's behaviours that register it.
    void SendAnimationEvent(const AnimationEvent& event, const std::string& clipName);

private:
    struct Goal {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        Vector3 position{0.0f};
        float weight = 0.0f;
    };
    // Holds off a restart asked for from inside the state machine until it returns.
    class Busy {
    public:
        explicit Busy(Animator& animator);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Animator& animator_;
    };

    // How a caller named a parameter or state, put into words only for a warning.
    struct Named {
        const std::string* name = nullptr;
        int hash = 0;
        std::string Label() const;
    };

    void Bind();
    // The parameter, or null with a warning when it is missing or of another type; a
    // trigger reads as a bool when `triggerReads`.
    AnimatorParameters::Value* Access(int hash, AnimatorControllerParameterType type, const Named& label,
                                      const char* call, bool triggerReads = false) const;
    static void Damp(AnimatorParameters::Value* parameter, float target, float dampTime, float deltaTime);
    const AnimatorLayer* LayerAt(int layer, const char* call) const;
    // The layer and state a hash names; false when none does.
    bool FindState(int stateHash, int layer, int& layerIndex, int& stateIndex) const;
    void Switch(int stateHash, const Named& label, int layer, const char* call,
                const std::function<void(AnimatorLayer&, int)>& apply);
    void RunIKPass(int layer);
    Goal& GoalAt(AvatarIKGoal goal);
    const Goal& GoalAt(AvatarIKGoal goal) const;

    Ref<AnimatorController> controller_;
    mutable AnimatorParameters parameters_;
    std::vector<AnimatorLayer> layers_;
    std::array<Goal, 4> goals_{};
    LookAt lookAt_;
    int busy_ = 0;
    bool rebindPending_ = false;
    bool restartOnEnable_ = false;
};

}  // namespace engine
