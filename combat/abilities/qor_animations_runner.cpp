/*
 * Plays single clips over an Animator by building a playable graph that mixes the animator's
 * current clip with the requested one. Requests record the clip, mask and flags at once, cancel
 * earlier routines and leave the graph work to coroutines, which may wait for a delay or for the
 * animator. avatarMask picks the shape of the graph: a three-input layer mixer with a mask, a
 * two-input mixer without. Each Update also compares the animator's clip with the override list,
 * starts or ends override clips to match, and passes the animator's speed on to the mixers.
 */
#include "combat/abilities/qor_animations_runner.h"

#include <algorithm>
#include <cmath>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animation_playable_output.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// Weights move by 0.05 per step until they reach 0.9. With 18 waits of 0.008 seconds, a fade takes
// at least 0.144 seconds.
constexpr float kFadeStep = 0.05f;
constexpr float kFadeWait = 0.008f;
constexpr float kFadeEnd = 0.9f;

// Halfway values go to the even neighbour, as the default rounding mode does.
double RoundTo(double value, int decimals) {
    // For example, 0.25 to one decimal becomes 2.5, rounds to 2 and gives 0.2.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

// ---------------------------------------------------------------- requests

bool QOR_AnimationsRunner::StartAnimation(engine::AnimationClip* Animation, float Delay, float Speed,
                                          engine::AvatarMask* AvatarMask, bool InterruptCurrentAnimation,
                                          bool BlockRunnerOverrides, bool SkipBlending,
                                          engine::AnimationClip* CurrentAnimationOverride) {
    // A graph stays valid after it is stopped, so the clip is tested too: once StopAnimation has
    // cleared it, a request that may not interrupt is accepted again.
    if (!InterruptCurrentAnimation && playableGraph.IsValid() && animationClip) return false;
    StopRoutines(aniRunCoroutines);
    StopRoutines(aniStopCoroutines);
    // Kept before the field is overwritten, so that RunAnimation can blend from the clip being
    // replaced instead of from the animator's own.
    const engine::Ref<engine::AnimationClip> replaced = animationClip;
    currentAnimatorAnimationOverride = CurrentAnimationOverride;
    // The fields change now, not after the delay, so override handling and IsAnimationRunning
    // already see the new clip while the old graph may still be playing.
    animationClip = Animation;
    avatarMask = AvatarMask;
    clipProgress = 0.0f;
    blockRunnerOverrides = BlockRunnerOverrides;
    aniRunCoroutines.push_back(StartCoroutine(RunAnimation(Animation, Delay, Speed, replaced, SkipBlending)));
    return true;
}

void QOR_AnimationsRunner::EndAnimation(engine::AnimationClip* Animation, float Delay) {
    // An end request for a clip that has since been replaced is ignored, so a late caller cannot
    // stop its successor.
    if (Animation != animationClip.get()) return;
    StopRoutines(aniStopCoroutines);
    if (gameObject()->activeInHierarchy()) aniStopCoroutines.push_back(StartCoroutine(StopAnimation(Delay)));
}

void QOR_AnimationsRunner::PlayAnimation(engine::AnimationClip* Animation, float Delay, float Speed, float Duration,
                                         engine::AvatarMask* AvatarMask, bool InterruptCurrentAnimation) {
    if (!InterruptCurrentAnimation && playableGraph.IsValid() && playableGraph.IsPlaying()) return;
    // This list is separate because RunAndStopAnimation itself calls StartAnimation and
    // EndAnimation, which cancel the other two lists. Sharing one would make the routine cancel
    // itself.
    StopRoutines(aniRunStopCoroutines);
    aniRunStopCoroutines.push_back(StartCoroutine(RunAndStopAnimation(Animation, Delay, Speed, Duration, AvatarMask)));
}

bool QOR_AnimationsRunner::IsAnimationRunning(const engine::AnimationClip* Animation) const {
    return playableGraph.IsValid() && animationClip.get() == Animation;
}

bool QOR_AnimationsRunner::IsAnimationClipOverrideRunning() const {
    return playableGraph.IsValid() && AnimationIsAClipOverride(animationClip.get());
}

void QOR_AnimationsRunner::InterruptCurrentAnimation(bool QuickStartNextClipOverride) {
    StopRoutines(aniRunCoroutines);
    StopRoutines(aniStopCoroutines);
    StopRoutines(aniRunStopCoroutines);
    // A quick start leaves the current graph playing and only raises a flag, which
    // HandleClipOverrides picks up on a later Update. Without overrides there is nothing to start,
    // so the clip fades back to the animator.
    if (!QuickStartNextClipOverride || AnimatorClipRunnerOverrides->empty()) {
        StartCoroutine(StopAnimation(0.0f));
        return;
    }
    // Either of these two would keep GetClipOverrideMatchingCurrentAnimatorAnimation from
    // returning a match, and the quick start would not happen.
    currentAnimatorAnimationOverride = nullptr;
    blockRunnerOverrides = false;
    quickStartNextClipOverride = true;
}

void QOR_AnimationsRunner::AddAnimatorClipOverrides(
    std::shared_ptr<std::vector<AnimatorClipRunnerOverride>> ClipOverrides) {
    if (!ClipOverrides || ClipOverrides->empty()) return;
    // The vector is shared, not copied: changes made by another holder show up here, and
    // ClearAnimatorClipOverrides empties this same vector.
    AnimatorClipRunnerOverrides = std::move(ClipOverrides);
}

void QOR_AnimationsRunner::ClearAnimatorClipOverrides() {
    // This has to come before the list is emptied, because the check looks the clip up in that
    // list.
    if (AnimationIsAClipOverride(animationClip.get())) {
        animationClip = nullptr;
        avatarMask = nullptr;
        clipProgress = 0.0f;
        blockRunnerOverrides = false;
        StopGraph();
    }
    AnimatorClipRunnerOverrides->clear();
}

bool QOR_AnimationsRunner::RunnerSpeedIsFrozen() const {
    if (!playableGraph.IsValid() || !playableGraph.IsPlaying()) return false;
    const engine::Playable& mixer = avatarMask ? static_cast<const engine::Playable&>(animationLayerMixer)
                                               : static_cast<const engine::Playable&>(mixerPlayable);
    // Update copies the animator's speed to the mixer, so this reports an animator slowed to 0.3
    // or less, as of the last Update.
    return mixer.IsValid() && mixer.GetSpeed() <= 0.3;
}

// ---------------------------------------------------------------- lifecycle

void QOR_AnimationsRunner::Awake() {
    qorEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
    if (!meAni) meAni = GetComponent<engine::Animator>();
    if (!meAni)
        engine::Debug::LogError(
            "Animator not found on object. Please add one to the object to play animation clips using QOR's "
            "Animation Runner");
    StopRoutines(aniRunCoroutines);
    StopRoutines(aniStopCoroutines);
    StopRoutines(aniRunStopCoroutines);
    StartCoroutine(UpdateZeroLayerMixerWithCurrentAnimatorAnimation());
}

void QOR_AnimationsRunner::OnDisable() {
    if (playableGraph.IsValid()) playableGraph.Destroy();
}

void QOR_AnimationsRunner::Update() {
    HandleClipOverrides();
    if (playableGraph.IsValid() && playableGraph.IsPlaying() && meAni) {
        // The mixers have a speed of their own, so the animator's is copied each frame to make
        // slowing the animator slow the runner's clips as well.
        const double speed = meAni->speed;
        if (animationLayerMixer.IsValid()) animationLayerMixer.SetSpeed(speed);
        if (mixerPlayable.IsValid()) mixerPlayable.SetSpeed(speed);
    }
    RecordAnimationClipProgress();
    // Play is a one-shot switch: it replays the current clip unmasked at normal speed for its full
    // length, since a Duration of 0 means the clip's own.
    if (!Play) return;
    PlayAnimation(animationClip.get(), 0.0f, 1.0f, 0.0f, nullptr, true);
    Play = false;
}

// ---------------------------------------------------------------- routines

engine::Routine QOR_AnimationsRunner::RunAnimation(engine::Ref<engine::AnimationClip> Animation, float Delay,
                                                   float Speed,
                                                   engine::Ref<engine::AnimationClip> CurrentRunningAnimation,
                                                   bool SkipBlending) {
    if (!Animation) co_await engine::NextFrame{};
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    // RecordAnimationClipProgress reads the mixer's time, so the old mixers are rewound to keep
    // the previous clip's time from counting towards the new one.
    if (mixerPlayable.IsValid()) mixerPlayable.SetTime(0.0);
    if (animationLayerMixer.IsValid()) animationLayerMixer.SetTime(0.0);
    // Older graphs go first, then the current one joins the list. It keeps showing until its
    // replacement plays, and if this routine is cancelled midway, the next run finds it in the
    // list and destroys it.
    DestroyOldGraphs();
    const engine::PlayableGraph oldGraph = playableGraph;
    oldPlayableGraphs.push_back(oldGraph);

    playableGraph = engine::PlayableGraph::Create(gameObject()->name + "_QOR_AnimationsRunner");
    playableGraph.SetTimeUpdateMode(engine::DirectorUpdateMode::GameTime);
    clipPlayable = engine::AnimationClipPlayable::Create(playableGraph, Animation.get());
    clipPlayable.SetSpeed(Speed);
    clipPlayable.SetApplyFootIK(true);
    auto output = engine::AnimationPlayableOutput::Create(playableGraph, "QOR_Animation", meAni.get());
    // This fills clipPlayableAnimator inside the new graph, so it must follow the graph's creation
    // and precede the connections below. It can take several frames if the animator has no current
    // clip yet.
    co_await GetCurrentAnimatorAnimation(CurrentRunningAnimation);

    if (avatarMask) {
        // Input 0 holds the animator's pose and input 2 the masked clip laid over it. Input 1
        // stays free for RefreshMaskedSnapshot, which parks the outgoing pose there.
        animationLayerMixer = engine::AnimationLayerMixerPlayable::Create(playableGraph, 3);
        playableGraph.Connect(clipPlayableAnimator, 0, animationLayerMixer, 0);
        animationLayerMixer.SetInputWeight(0, 1.0f);
        animationLayerMixer.SetLayerMaskFromAvatarMask(2, avatarMask.get());
        playableGraph.Connect(clipPlayable, 0, animationLayerMixer, 2);
        animationLayerMixer.SetInputWeight(2, 1.0f);
        animationLayerMixer.SetLayerAdditive(2, false);
        output.SetSourcePlayable(animationLayerMixer);
        playableGraph.Play();
    } else {
        mixerPlayable = engine::AnimationMixerPlayable::Create(playableGraph, 2);
        output.SetSourcePlayable(mixerPlayable);
        playableGraph.Connect(clipPlayableAnimator, 0, mixerPlayable, 0);
        mixerPlayable.SetInputWeight(0, 0.0f);
        if (debugMode) {
            const engine::AnimationClip* from = clipPlayableAnimator.GetAnimationClip();
            engine::Debug::Log("From: " + (from ? from->name : std::string()));
            engine::Debug::Log("To: " + (Animation ? Animation->name : std::string()));
        }
        playableGraph.Connect(clipPlayable, 0, mixerPlayable, 1);
        mixerPlayable.SetInputWeight(1, 1.0f);
        playableGraph.Play();
        // Only override clips fade in. Any other clip keeps the full weight set above and cuts in
        // at once.
        if (!SkipBlending && AnimationIsAClipOverride(Animation.get())) co_await CrossFade(mixerPlayable, 1, 0);
    }

    // The old graph is removed only now that the new one plays and any fade is over, so there is
    // no gap between them. One that is not playing stays listed for the next DestroyOldGraphs.
    engine::PlayableGraph finished = oldGraph;
    if (finished.IsValid() && finished.IsPlaying()) {
        finished.Destroy();
        std::erase(oldPlayableGraphs, oldGraph);
    }
}

// Raises input `FadeIn` and lowers `FadeOut` in 18 steps, then settles them at 1 and 0.
engine::Routine QOR_AnimationsRunner::CrossFade(engine::Playable Mixer, int FadeIn, int FadeOut) {
    float w = 0.0f;
    // The first step gives 0.05 and 0.95, the last about 0.9 and 0.1. The lines after the loop
    // close the remaining gap.
    do {
        w += kFadeStep;
        Mixer.SetInputWeight(FadeOut, 1.0f - w);
        Mixer.SetInputWeight(FadeIn, w);
        co_await engine::WaitForSeconds{kFadeWait};
    } while (w < kFadeEnd);
    Mixer.SetInputWeight(FadeOut, 0.0f);
    Mixer.SetInputWeight(FadeIn, 1.0f);
}

// The stop begins half a second before the caller's delay runs out.
engine::Routine QOR_AnimationsRunner::StopAnimation(float Delay) {
    // A Delay of 2 waits 1.5 seconds before fading. A Delay of 0.5 or less waits a single frame.
    const float wait = Delay - 0.5f;
    if (wait > 0.0f) {
        co_await engine::WaitForSeconds{wait};
    } else {
        co_await engine::NextFrame{};
    }
    // The animator may have changed state since the clip began, so its clip is captured again and
    // the fade leads to what it shows now.
    co_await GetCurrentAnimatorAnimation(nullptr);
    if (!avatarMask) {
        if (playableGraph.IsValid()) {
            // The input still holds the capture made when the clip started and has to be freed
            // before the new one can take its place.
            mixerPlayable.DisconnectInput(0);
            playableGraph.Connect(clipPlayableAnimator, 0, mixerPlayable, 0);
        }
    } else {
        animationLayerMixer.DisconnectInput(0);
        playableGraph.Connect(clipPlayableAnimator, 0, animationLayerMixer, 0);
        animationLayerMixer.DisconnectInput(1);
        animationLayerMixer.DisconnectInput(2);
    }
    if (mixerPlayable.IsValid()) co_await CrossFade(mixerPlayable, 0, 1);

    engine::AnimationClip* shown = clipPlayableAnimator.GetAnimationClip();
    // The capture may itself be an override clip. The graph then keeps playing and the clip is
    // recorded as current, so that HandleClipOverrides recognises it; otherwise the graph stops
    // and the animator takes over.
    if (AnimatorHasClips() && AnimationIsAClipOverride(shown)) {
        animationClip = shown;
    } else {
        StopGraph();
        animationClip = nullptr;
    }
    // These are cleared last because the steps above still read them: the mask selects the mixer,
    // and the other fields steer the capture.
    avatarMask = nullptr;
    currentAnimatorAnimationOverride = nullptr;
    clipProgress = 0.0f;
    blockRunnerOverrides = false;
    DestroyOldGraphs();
}

engine::Routine QOR_AnimationsRunner::RunAndStopAnimation(engine::Ref<engine::AnimationClip> Animation, float Delay,
                                                          float Speed, float Duration,
                                                          engine::Ref<engine::AvatarMask> AvatarMask) {
    const float requestTime = engine::Time::time;
    if (qorEntity) StartCoroutine(qorEntity->ToggleIK(requestTime, false, 0.0f));
    StartAnimation(Animation.get(), Delay, Speed, AvatarMask.get(), true, false, false, nullptr);
    // A Duration of 0 stands for the clip's length. With a clip of 2 seconds and a Delay of 0.5
    // the wait is 2.5 seconds, as StartAnimation spends the delay before the clip begins.
    const float length = Duration == 0.0f && Animation ? Animation->length : Duration;
    co_await engine::WaitForSeconds{length + Delay};
    EndAnimation(Animation.get(), 0.0f);
    if (qorEntity) StartCoroutine(qorEntity->ToggleIK(requestTime, true, 0.4f));
}

engine::Routine QOR_AnimationsRunner::GetCurrentAnimatorAnimation(
    engine::Ref<engine::AnimationClip> CurrentRunningAnimation) {
    // Without this exit the loop below would never end for an animator that has no clips.
    if (!AnimatorHasClips()) co_return;
    while (!AnimatorClip()) co_await engine::NextFrame{};
    const engine::AnimatorStateInfo state = meAni->GetCurrentAnimatorStateInfo(0);
    const double n = state.normalizedTime;
    // The clip being replaced takes precedence, then the caller's override, then the animator's
    // own clip. Whichever is chosen starts at the animator's progress.
    engine::AnimationClip* shown = CurrentRunningAnimation            ? CurrentRunningAnimation.get()
                                   : currentAnimatorAnimationOverride ? currentAnimatorAnimationOverride.get()
                                                                      : AnimatorClip();
    // The whole part of normalizedTime counts finished loops, so only the fraction is used. At
    // 2.345 this gives 34.5 percent, which in a clip of 2 seconds is 0.69 seconds.
    const double percent = RoundTo(std::fmod(n, 1.0) * 100.0, 1);
    clipPlayableAnimator = engine::AnimationClipPlayable::Create(playableGraph, shown);
    clipPlayableAnimator.SetSpeed(state.speed * state.speedMultiplier);
    clipPlayableAnimator.SetTime(RoundTo(percent * shown->length / 100.0, 3));
    // An explicitly chosen source, or a block on overrides, keeps the playable just made.
    // Otherwise a matching override clip replaces it below.
    if (CurrentRunningAnimation || currentAnimatorAnimationOverride || blockRunnerOverrides) co_return;
    const AnimatorClipRunnerOverride* match = GetClipOverrideMatchingCurrentAnimatorAnimation();
    if (!match) co_return;
    engine::AnimationClip* overrideClip = match->animationRunnerClip.Get();
    // An override that is already the requested clip would be blended with itself, so the
    // animator's clip stays as the source.
    if (overrideClip == animationClip.get() || !overrideClip) co_return;
    clipPlayableAnimator = engine::AnimationClipPlayable::Create(playableGraph, overrideClip);
    clipPlayableAnimator.SetSpeed(match->animationRunnerClipSpeed);
    clipPlayableAnimator.SetTime(overrideClip->length * n - engine::Time::deltaTime);
}

// Keeps the pose under a masked clip following the animator's own states.
engine::Routine QOR_AnimationsRunner::UpdateZeroLayerMixerWithCurrentAnimatorAnimation() {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        // Only masked graphs need this, as they show the animator's pose for as long as they play.
        // Skipping is cheap: the loop returns to its wait for the end of the frame.
        if (!playableGraph.IsValid() || !playableGraph.IsPlaying() || !avatarMask || !AnimatorClip()) continue;
        const engine::AnimationClip* snapshot = clipPlayableAnimator.GetAnimationClip();
        const AnimatorClipRunnerOverride* match = GetClipOverrideMatchingCurrentAnimatorAnimation();
        const bool animatorMoved = !match && !currentAnimatorAnimationOverride && AnimatorClip() != snapshot;
        const bool overrideMoved = currentAnimatorAnimationOverride && currentAnimatorAnimationOverride != snapshot;
        const bool matchMoved =
            match && (match->animationRunnerMask.Get() || match->animationRunnerClip.Get() != snapshot);
        // The loop waits for the refresh to finish, so two refreshes started here never work on
        // the mixer at the same time.
        if (animatorMoved || overrideMoved || matchMoved) co_await RefreshMaskedSnapshot();
    }
}

engine::Routine QOR_AnimationsRunner::RefreshMaskedSnapshot() {
    // The outgoing clip is copied with its speed and time because the capture below overwrites
    // clipPlayableAnimator, and the fade needs both poses.
    engine::AnimationClipPlayable previous =
        engine::AnimationClipPlayable::Create(playableGraph, clipPlayableAnimator.GetAnimationClip());
    previous.SetSpeed(clipPlayableAnimator.GetSpeed());
    previous.SetTime(clipPlayableAnimator.GetTime());
    co_await GetCurrentAnimatorAnimation(nullptr);
    animationLayerMixer.DisconnectInput(0);
    playableGraph.Connect(clipPlayableAnimator, 0, animationLayerMixer, 0);
    // The new pose starts at weight 0 and the copy at 1, so the picture does not jump when the
    // inputs are swapped. The masked clip on input 2 is left untouched.
    animationLayerMixer.SetInputWeight(0, 0.0f);
    playableGraph.Connect(previous, 0, animationLayerMixer, 1);
    animationLayerMixer.SetInputWeight(1, 1.0f);
    float w = 0.0f;
    do {
        w += kFadeStep;
        animationLayerMixer.SetInputWeight(1, 1.0f - w);
        animationLayerMixer.SetInputWeight(0, w);
        co_await engine::WaitForSeconds{kFadeWait};
    } while (w < kFadeEnd);
    animationLayerMixer.DisconnectInput(1);
    previous.Destroy();
}

// ---------------------------------------------------------------- per frame

void QOR_AnimationsRunner::HandleClipOverrides() {
    if (!AnimatorClip() || blockRunnerOverrides) return;
    // While a key is reported, a state in the first 8 percent of its first pass is left alone:
    // 0.08 seconds for a state of one second. A quick start skips this wait.
    if (!quickStartNextClipOverride && QOR_InputManager::AnyKey() &&
        meAni->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.08f)
        return;
    const AnimatorClipRunnerOverride* match = GetClipOverrideMatchingCurrentAnimatorAnimation();
    if (!match) {
        // With no match, only a running override clip is ended. A clip started by a direct request
        // is left to its caller.
        if (!AnimationIsAClipOverride(animationClip.get())) return;
        ClearClipState();
        StopGraph();
        return;
    }
    engine::AnimationClip* overrideClip = match->animationRunnerClip.Get();
    engine::AvatarMask* overrideMask = match->animationRunnerMask.Get();
    // Without a quick start, a directly requested clip is not displaced, and an override already
    // running with the same clip and mask is not restarted every frame.
    if (!quickStartNextClipOverride && animationClip) {
        const bool differs = animationClip.get() != overrideClip || avatarMask.get() != overrideMask;
        if (!differs || !AnimationIsAClipOverride(animationClip.get())) return;
    }
    StartAnimation(overrideClip, match->animationRunnerClipDelay, match->animationRunnerClipSpeed, overrideMask, true,
                   false, quickStartNextClipOverride, nullptr);
    // Lowered only after the call above has used it to skip blending, so the quick start applies
    // to one clip.
    quickStartNextClipOverride = false;
}

// Progress of the clip in percent, looping, from the mixer's own time.
void QOR_AnimationsRunner::RecordAnimationClipProgress() {
    const bool masked = static_cast<bool>(avatarMask);
    const engine::Playable& mixer = masked ? static_cast<const engine::Playable&>(animationLayerMixer)
                                           : static_cast<const engine::Playable&>(mixerPlayable);
    if (!mixer.IsValid()) return;
    const engine::AnimationClip* clip = clipPlayable.GetAnimationClip();
    if (!clip) return;
    const double speed = clipPlayable.GetSpeed();
    // The mixer runs in real playing time, so the length is scaled by the clip's speed. A clip of
    // 2 seconds at speed 2 lasts 1 second, and a mixer time of 1.25 gives 25 percent. The other
    // branch avoids dividing by zero.
    const double length = speed == 0.0 ? clip->length / 100.0 : clip->length / speed;
    clipProgress = static_cast<float>(std::fmod(mixer.GetTime() / length * 100.0, 100.0));
}

// ---------------------------------------------------------------- helpers

engine::AnimationClip* QOR_AnimationsRunner::AnimatorClip() const {
    engine::Animator* animator = meAni.get();
    if (!animator || animator->layerCount() == 0) return nullptr;
    engine::AnimatorController* controller = animator->runtimeAnimatorController();
    // The state info identifies the state only by a hash, so the states of the first layer are
    // hashed by name until one fits.
    const int hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    for (const engine::AnimatorState& state : controller->layers.front().states)
        if (engine::Animator::StringToHash(state.name) == hash) return controller->ClipOf(state);
    return nullptr;
}

bool QOR_AnimationsRunner::AnimatorHasClips() const {
    engine::Animator* animator = meAni.get();
    return animator && animator->runtimeAnimatorController() &&
           !animator->runtimeAnimatorController()->animationClips().empty();
}

const AnimatorClipRunnerOverride* QOR_AnimationsRunner::GetClipOverrideMatchingCurrentAnimatorAnimation() const {
    if (currentAnimatorAnimationOverride || blockRunnerOverrides) return nullptr;
    const engine::AnimationClip* shown = AnimatorClip();
    if (!shown) return nullptr;
    // The first entry in list order wins, and a name matches anywhere in the clip's name, so "Run"
    // also matches "RunForward". The returned pointer refers into the list and lasts only until
    // the list changes.
    for (const AnimatorClipRunnerOverride& candidate : *AnimatorClipRunnerOverrides)
        for (const std::string& part : candidate.animatorClipNamesToOverride)
            if (shown->name.find(part) != std::string::npos) return &candidate;
    return nullptr;
}

bool QOR_AnimationsRunner::AnimationIsAClipOverride(const engine::AnimationClip* Animation) const {
    // Without this, a null clip would match an override entry that has no clip set.
    if (!Animation) return false;
    return std::any_of(AnimatorClipRunnerOverrides->begin(), AnimatorClipRunnerOverrides->end(),
                       [&](const AnimatorClipRunnerOverride& o) { return o.animationRunnerClip.Get() == Animation; });
}

void QOR_AnimationsRunner::ClearClipState() {
    animationClip = nullptr;
    avatarMask = nullptr;
    currentAnimatorAnimationOverride = nullptr;
    clipProgress = 0.0f;
    blockRunnerOverrides = false;
}

void QOR_AnimationsRunner::StopGraph() {
    // The graph is stopped but not destroyed, so it stays valid until RunAnimation retires it or
    // OnDisable destroys it.
    if (playableGraph.IsValid() && playableGraph.IsPlaying()) playableGraph.Stop();
}

void QOR_AnimationsRunner::DestroyOldGraphs() {
    // The list can hold invalid handles, such as the empty one the first RunAnimation adds, hence
    // the test before each use.
    for (engine::PlayableGraph& graph : oldPlayableGraphs)
        if (graph.IsValid()) {
            graph.Stop();
            graph.Destroy();
        }
    oldPlayableGraphs.clear();
}

void QOR_AnimationsRunner::StopRoutines(std::vector<engine::Coroutine>& Routines) {
    for (const engine::Coroutine& routine : Routines) StopCoroutine(routine);
    Routines.clear();
}

ENGINE_COMPONENT(QOR_AnimationsRunner);

}  // namespace QORToolkit
