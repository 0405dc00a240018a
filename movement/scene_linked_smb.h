/*
 * Turns the enter, update and exit callbacks of an animator state into finer hooks for subclasses
 * to override. Initialise hands the scene component to the behaviours; after that the final
 * callbacks compare the layer's transition with the state's hash, and two flags decide which hooks
 * an update raises. A usual stay runs enter, transition-to, post-enter, steady, pre-exit,
 * transition-from and exit. The flags live in the behaviour object itself, so it tracks one stay
 * at a time.
 */
#pragma once
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "movement/sealed_smb.h"

namespace com::quillon::games {

// A state behaviour linked to a scene component of type T, whose callbacks split the state's
// life into phases: entered, transitioning in, first frame after entering, steady, about to
// leave, transitioning out, left. Each hook comes in two forms, the second with the
// controller's playable; both are called.
template <class T> class SceneLinkedSMB : public SealedSMB {
public:
    engine::Ref<T> behaviour;
    // False from entering until the first update outside a transition, then true for the rest of
    // the stay: it records that post-enter has been raised, not that this is the first frame.
    bool isFirstFrame = false;
    // Set when pre-exit is raised, so that the hook does not repeat on each update of the blend
    // out; OnStateExit clears it.
    bool isLastFrame = false;

    // Links every such behaviour of the animator to `component`, then starts each one.
    static void Initialise(engine::Animator& animator, T* component) {
        // Each behaviour is linked and started before the next one, so an OnStart may use its own
        // `behaviour` but can't count on the others being linked yet.
        for (SceneLinkedSMB<T>* linked : animator.GetBehaviours<SceneLinkedSMB<T>>())
            linked->InternalInitialise(animator, component);
    }
    void InternalInitialise(engine::Animator& animator, T* component) {
        behaviour = component;
        OnStart(animator);
    }

    virtual void OnStart(engine::Animator&) {}
    virtual void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    using Controller = engine::Playable;
    // A subclass that overrides one form hides the other by name in its own scope, but the calls
    // below go through this class and still reach both.
    virtual void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int, const Controller&) {}
    virtual void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                             const Controller&) {}
    virtual void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int, const Controller&) {}
    virtual void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                             const Controller&) {}
    virtual void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int, const Controller&) {}
    virtual void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                               const Controller&) {}
    virtual void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int, const Controller&) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer,
                      const Controller& controller) final {
        isFirstFrame = false;
        OnSLStateEnter(animator, info, layer);
        OnSLStateEnter(animator, info, layer, controller);
    }

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer,
                       const Controller& controller) final {
        // An inactive object gets no update hooks and the flags stay as they are, so a pending
        // post-enter waits for a later update.
        if (!animator.gameObject()->activeSelf()) return;
        const bool inTransition = animator.IsInTransition(layer);
        // The hash tells which side of the blend this state is on; here it is the one coming in. A
        // state blending into itself passes both this test and the last one.
        if (inTransition && animator.GetNextAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
            OnSLTransitionToStateUpdate(animator, info, layer);
            OnSLTransitionToStateUpdate(animator, info, layer, controller);
        }
        // Tested before the block that sets isFirstFrame, so the update that raises post-enter
        // does not raise steady as well; steady starts one update later.
        if (!inTransition && isFirstFrame) {
            OnSLStateNoTransitionUpdate(animator, info, layer);
            OnSLStateNoTransitionUpdate(animator, info, layer, controller);
        }
        // Requires an earlier post-enter: a state left while still blending in gets neither
        // post-enter nor pre-exit.
        if (inTransition && !isLastFrame && isFirstFrame) {
            isLastFrame = true;
            OnSLStatePreExit(animator, info, layer);
            OnSLStatePreExit(animator, info, layer, controller);
        }
        if (!inTransition && !isFirstFrame) {
            isFirstFrame = true;
            OnSLStatePostEnter(animator, info, layer);
            OnSLStatePostEnter(animator, info, layer, controller);
        }
        if (inTransition && animator.GetCurrentAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
            OnSLTransitionFromStateUpdate(animator, info, layer);
            OnSLTransitionFromStateUpdate(animator, info, layer, controller);
        }
    }

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer,
                     const Controller& controller) final {
        isLastFrame = false;
        OnSLStateExit(animator, info, layer);
        OnSLStateExit(animator, info, layer, controller);
    }
};

}  // namespace com::quillon::games
