/*
 * Turns a press into a ray from the camera and collects the tagged object it hits. Collect hides
 * the item, places an effect, plays a sound and hands both objects to Countdown, which undoes the
 * first two after the delay. The item is inactive during that wait, so it can't be collected
 * twice.
 */
#include "gameplay/click_item.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/debug.h"
#include "engine/math/quat.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "platform/touch_input/touch_input.h"

namespace gameplay {

ENGINE_COMPONENT(ClickItem);

void ClickItem::Update() {
    if (!camera || !platform::TouchInput::GetMouseButtonDown(0)) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(platform::TouchInput::mousePosition()), hit)) return;
    if (!hit.collider) return;
    engine::GameObject* item = hit.collider->gameObject();
    if (!item->CompareTag("Item")) return;
    Collect(*item);
}

void ClickItem::Collect(engine::GameObject& item) {
    engine::Debug::Log(item.tag);
    item.SetActive(false);
    engine::Vector3 at = item.transform()->position();
    // An item at (0, 0, 5) with a sphere centre of (0, 0.5, 0) gets its effect at (0, 0.5, 5).
    if (auto* sphere = item.GetComponent<engine::SphereCollider>()) at += sphere->center();
    engine::GameObject* effect = NextEffect(at);
    auto* source = GetComponent<engine::AudioSource>();
    if (source && !ItemSounds.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(ItemSounds.size()));
        source->PlayOneShot(ItemSounds[static_cast<std::size_t>(pick)].get());
    }
    // Runs on the picker, because the item has just been switched off.
    StartCoroutine(Countdown(&item, effect));
}

// The effects are used in turn; an empty list places none.
engine::GameObject* ClickItem::NextEffect(const engine::Vector3& at) {
    if (CollectedEffect.empty()) return nullptr;
    // The index is also a scene field, so a loaded value outside the list restarts at 0.
    if (EffectCount < 0 || EffectCount >= static_cast<int>(CollectedEffect.size())) EffectCount = 0;
    const engine::Ref<engine::GameObject>& original = CollectedEffect[static_cast<std::size_t>(EffectCount)];
    // Advances even when the slot is empty; three effects give 0, 1, 2, 0.
    EffectCount = (EffectCount + 1) % static_cast<int>(CollectedEffect.size());
    return original ? engine::Instantiate(*original, at, engine::Quat::identity()) : nullptr;
}

engine::Routine ClickItem::Countdown(engine::Ref<engine::GameObject> items,
                                     engine::Ref<engine::GameObject> destroyedEffect) {
    co_await engine::WaitForSeconds{backAfter};
    // Either object may have gone during the wait, so each is checked alone and a missing effect
    // doesn't keep the item away.
    if (destroyedEffect) engine::Destroy(destroyedEffect);
    if (items) items->SetActive(true);
}

}  // namespace gameplay
