/*
 * Keeps one counted hold per entity in an engine module, so that overlapping hit stops share a
 * single saved speed. Freeze and Release have to come in pairs; a Release with no hold does
 * nothing. With a speed of 1.5, two freezes bring the count to 2, the first release only lowers it
 * to 1, and the second restores 1.5 and drops the hold.
 */
#include "combat/core/qor_hit_stop_freezes.h"

#include "combat/core/qor_ientity.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// Entities without a game object all get the key {0, 0} and so share one hold.
std::pair<unsigned, unsigned> KeyOf(QOR_IEntity& Entity) {
    const engine::GameObject* object = Entity.gameObject();
    if (!object) return {0, 0};
    return {object->id().index, object->id().generation};
}

}  // namespace

QOR_HitStopFreezes& QOR_HitStopFreezes::Current() { return engine::Engine::Current().Module<QOR_HitStopFreezes>(); }

void QOR_HitStopFreezes::Freeze(QOR_IEntity& Entity) {
    Hold& hold = Current().holds_[KeyOf(Entity)];
    // The speed is read on the first freeze only, before it is set to 0; a later freeze would note
    // the 0 as the speed to return to.
    if (hold.count++ == 0) {
        const engine::Animator* animator = Entity.animator();
        hold.baseSpeed = animator ? animator->speed : 1.0f;
    }
    Entity.ModifyAnimatorSpeed(engine::Time::time, 0.0f);
}

void QOR_HitStopFreezes::Release(QOR_IEntity& Entity) {
    auto& holds = Current().holds_;
    const auto it = holds.find(KeyOf(Entity));
    if (it == holds.end()) return;
    if (--it->second.count > 0) return;
    // Copied out first, because erasing the entry destroys the hold.
    const float speed = it->second.baseSpeed;
    holds.erase(it);
    Entity.ModifyAnimatorSpeed(engine::Time::time, speed);
}

int QOR_HitStopFreezes::Count(QOR_IEntity& Entity) {
    const auto& holds = Current().holds_;
    const auto it = holds.find(KeyOf(Entity));
    return it == holds.end() ? 0 : it->second.count;
}

}  // namespace QORToolkit
