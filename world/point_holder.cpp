#include "world/point_holder.h"

#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/physics/sphere_collider.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

namespace {

constexpr const char* kRelease = "DeReservedPos";

void SwitchSphere(engine::Transform* point, bool on) {
    auto* sphere = point ? point->gameObject()->GetComponent<engine::SphereCollider>() : nullptr;
    if (sphere) sphere->enabled = on;
}

}  // namespace

PointHolder::PointHolder(float releaseAfter, engine::Ref<engine::Transform> gameplay::GameplayScript_Handler::*pool,
                         bool saysWhenNone)
    : releaseAfter_(releaseAfter), pool_(pool), saysWhenNone_(saysWhenNone) {}

// Shown again, it keeps its point: a release still pending would free the point it holds now.
void PointHolder::OnEnable() { CancelInvoke(kRelease); }

void PointHolder::OnDisable() {
    if (reservedPos) Invoke(kRelease, releaseAfter_, [this] { DeReservedPos(); });
}

// The spawner reserves before it shows the object, so the old point is let go here.
void PointHolder::ReservePoint(engine::Transform* point) {
    CancelInvoke(kRelease);
    if (reservedPos && reservedPos.get() != point) DeReservedPos();
    reservedPos = point;
    SwitchSphere(point, false);
}

void PointHolder::DeReservedPos() {
    if (!reservedPos) {
        if (saysWhenNone_) engine::Debug::Log("No reserve point");
        return;
    }
    SwitchSphere(reservedPos.get(), true);
    reservedPos = nullptr;
}

void PointHolder::myDeath() {
    gameObject()->SetActive(false);
    auto* hub = gameplay::GameplayScript_Handler::instance.get();
    if (hub && (hub->*pool_)) transform()->SetParent((hub->*pool_).get());
}

}  // namespace world
