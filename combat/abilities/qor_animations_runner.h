#pragma once
#include <memory>
#include <vector>

#include "combat/abilities/qor_animator_clip_runner_override.h"
#include "combat/core/qor_forward.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_clip_playable.h"
#include "engine/animation/animation_layer_mixer_playable.h"
#include "engine/animation/animation_mixer_playable.h"
#include "engine/animation/animator.h"
#include "engine/animation/avatar_mask.h"
#include "engine/animation/playable_graph.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// Plays single clips over a character's animator without touching its state machine: a
// graph of its own mixes a snapshot of what the animator shows with the requested clip
// (optionally under a body mask) and fades back when the clip ends. Installed clip overrides
// replace the animator's clips whose names they match.
class QOR_AnimationsRunner final : public engine::Behaviour {
public:
    engine::Ref<engine::AnimationClip> animationClip;
    engine::Ref<engine::AvatarMask> avatarMask;
    float clipProgress = 0.0f;
    bool Play = false;
    bool debugMode = false;
    engine::Ref<engine::Animator> meAni;
    EntityPtr qorEntity;
    bool blockRunnerOverrides = false;
    bool quickStartNextClipOverride = false;
    std::shared_ptr<std::vector<AnimatorClipRunnerOverride>> AnimatorClipRunnerOverrides =
        std::make_shared<std::vector<AnimatorClipRunnerOverride>>();
    engine::Ref<engine::AnimationClip> currentAnimatorAnimationOverride;
    engine::PlayableGraph playableGraph;
    std::vector<engine::PlayableGraph> oldPlayableGraphs;
    engine::AnimationMixerPlayable mixerPlayable;
    engine::AnimationLayerMixerPlayable animationLayerMixer;
    engine::AnimationClipPlayable clipPlayable;
    engine::AnimationClipPlayable clipPlayableAnimator;
    std::vector<engine::Coroutine> aniRunCoroutines;
    std::vector<engine::Coroutine> aniStopCoroutines;
    std::vector<engine::Coroutine> aniRunStopCoroutines;

    template <class F> void Fields(F& f) {
        f("animationClip", animationClip);
        f("avatarMask", avatarMask);
        f("Play", Play);
        f("debugMode", debugMode);
        f("meAni", meAni);
        f("AnimatorClipRunnerOverrides", *AnimatorClipRunnerOverrides);
    }

    // False, changing nothing, while a clip runs and no interruption is asked for.
    bool StartAnimation(engine::AnimationClip* Animation, float Delay, float Speed, engine::AvatarMask* AvatarMask,
                        bool InterruptCurrentAnimation, bool BlockRunnerOverrides, bool SkipBlending,
                        engine::AnimationClip* CurrentAnimationOverride);
    // Only for the clip that runs now, so a late end cannot stop a newer clip.
    void EndAnimation(engine::AnimationClip* Animation, float Delay);
    // Plays the clip and ends it after `Duration` (the clip's length when 0) plus the delay.
    void PlayAnimation(engine::AnimationClip* Animation, float Delay, float Speed, float Duration,
                       engine::AvatarMask* AvatarMask, bool InterruptCurrentAnimation);
    bool IsAnimationRunning(const engine::AnimationClip* Animation) const;
    bool IsAnimationClipOverrideRunning() const;
    float GetCurrentAnimationProgress() const { return animationClip ? clipProgress : 0.0f; }
    void InterruptCurrentAnimation(bool QuickStartNextClipOverride);
    // Adopts the list; an empty one is ignored.
    void AddAnimatorClipOverrides(std::shared_ptr<std::vector<AnimatorClipRunnerOverride>> ClipOverrides);
    void ClearAnimatorClipOverrides();
    bool RunnerSpeedIsFrozen() const;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine RunAnimation(engine::Ref<engine::AnimationClip> Animation, float Delay, float Speed,
                                 engine::Ref<engine::AnimationClip> CurrentRunningAnimation, bool SkipBlending);
    engine::Routine StopAnimation(float Delay);
    engine::Routine RunAndStopAnimation(engine::Ref<engine::AnimationClip> Animation, float Delay, float Speed,
                                        float Duration, engine::Ref<engine::AvatarMask> AvatarMask);
    engine::Routine GetCurrentAnimatorAnimation(engine::Ref<engine::AnimationClip> CurrentRunningAnimation);
    engine::Routine UpdateZeroLayerMixerWithCurrentAnimatorAnimation();
    engine::Routine RefreshMaskedSnapshot();
    engine::Routine CrossFade(engine::Playable Mixer, int FadeIn, int FadeOut);

    // The clip the animator's own state machine plays on layer 0; the runner's graph does not count.
    engine::AnimationClip* AnimatorClip() const;
    bool AnimatorHasClips() const;
    const AnimatorClipRunnerOverride* GetClipOverrideMatchingCurrentAnimatorAnimation() const;
    bool AnimationIsAClipOverride(const engine::AnimationClip* Animation) const;
    void HandleClipOverrides();
    void RecordAnimationClipProgress();
    void ClearClipState();
    void StopGraph();
    void DestroyOldGraphs();
    void StopRoutines(std::vector<engine::Coroutine>& Routines);
};

}  // namespace QORToolkit
