/*
 * Records where a blade's base and tip have been and turns the recent pairs into one ribbon mesh.
 * Activate waits out its delay, shows the ribbon and sets Enabled, and from then on LateUpdate
 * records a point, drops expired ones and rebuilds the mesh. Activate and InterruptTrail share a
 * serial number, so a waiting routine can tell that something newer has taken over. Setup must
 * have made the ribbon before drawing, and Activate calls it if needed.
 */
#include "combat/controller/qor_weapon_trail.h"

#include <algorithm>
#include <cmath>

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// The blade segment is drawn a fifth longer at each end.
constexpr float kOverhang = 0.2f;

}  // namespace

void QOR_WeaponTrail::Setup() {
    if (!weaponTrailObject) {
        const std::string& owner = gameObject()->name;
        engine::GameObject* ribbon = engine::Engine::Current().CreateGameObject(owner + "_QOR_WeaponTrail");
        ribbon->SetActive(false);
        auto* filter = ribbon->AddComponent<engine::MeshFilter>();
        auto* renderer = ribbon->AddComponent<engine::MeshRenderer>();
        if (engine::Material* material = trailMaterial.get()) renderer->SetSharedMaterial(material);
        // This component owns the mesh, while the filter and weaponTrailMesh only refer to it. A
        // repeated Setup, after the ribbon is gone, replaces the old mesh.
        ownedMesh_ = std::make_unique<engine::Mesh>();
        ownedMesh_->name = owner + "TrailMesh";
        weaponTrailMesh = ownedMesh_.get();
        filter->sharedMesh = ownedMesh_.get();
        weaponTrailObject = ribbon;
    }
    ParkRibbon();
}

void QOR_WeaponTrail::ParkRibbon() { QOR_Utilities::PoolObject(weaponTrailObject.get()); }

engine::Routine QOR_WeaponTrail::Activate(float Duration, float Delay, const std::vector<engine::Color>* TrailColours,
                                          AbilityPtr ActivatedAbility) {
    // Becomes null if the component is destroyed during a wait, so it is tested after each one
    // before any member is touched.
    const engine::Ref<QOR_WeaponTrail> self = this;
    if (TrailColours) trailColours = *TrailColours;
    lastActivateTime = engine::Time::time;
    // If one activation takes 1 and a second takes 2, the first wakes to find 2 and ends without
    // parking the ribbon the second is using.
    const int serial = ++activationSerial_;
    const auto hitStop = [ActivatedAbility] { return ActivatedAbility && ActivatedAbility->hitStopCurrentlyActive; };
    const auto gone = [self] { return !self; };
    co_await QOR_Utilities::HitStopCountdown(Delay, hitStop, gone);
    if (!self) co_return;
    trailPoints.clear();
    if (weaponTrailMesh) weaponTrailMesh->Clear();
    previousPosition = transform()->position();
    if (!weaponTrailObject) Setup();
    if (activationSerial_ != serial) co_return;
    weaponTrailObject->transform()->SetParent(nullptr, true);
    weaponTrailObject->SetActive(true);
    Enabled = true;
    co_await QOR_Utilities::HitStopCountdown(Duration, hitStop, gone);
    if (!self || activationSerial_ != serial) co_return;
    Enabled = false;
    ParkRibbon();
}

void QOR_WeaponTrail::InterruptTrail() {
    lastActivateTime = engine::Time::time;
    // Makes any activation still waiting see a different number and stop.
    ++activationSerial_;
    Enabled = false;
    ParkRibbon();
}

void QOR_WeaponTrail::LateUpdate() {
    if (Enabled) WeaponTrailManager();
}

void QOR_WeaponTrail::OnDisable() {
    ParkRibbon();
    Enabled = false;
}

void QOR_WeaponTrail::OnDestroy() {
    // An active ribbon has no parent, so it would not go away with the weapon's object.
    if (weaponTrailObject) engine::Destroy(weaponTrailObject.get());
    weaponTrailObject = nullptr;
}

void QOR_WeaponTrail::WeaponTrailManager() {
    engine::Transform* base = weaponBase.get();
    engine::Transform* tip = weaponTip.get();
    if (!base || !tip) {
        engine::Debug::LogWarning("Weapon Base or Tip not configured for weapon's trail");
        return;
    }
    const engine::Vector3 position = transform()->position();
    // A new pair is stored only when the object has moved. Otherwise the newest pair follows the
    // markers and keeps its creation time, so a weapon at rest does not pile up points.
    if (position != previousPosition) {
        trailPoints.push_back({engine::Time::time, base->position(), tip->position()});
        previousPosition = position;
    } else if (!trailPoints.empty()) {
        trailPoints.back().basePosition = base->position();
        trailPoints.back().tipPosition = tip->position();
    }
    RemoveOldTrailPoints();
    // One pair is only a line; a strip needs two.
    if (trailPoints.size() < 2) return;
    RebuildMesh();
}

void QOR_WeaponTrail::RemoveOldTrailPoints() {
    const float now = engine::Time::time;
    // A point exactly as old as the lifetime is kept, so with a positive lifetime the age fraction
    // stays between 0 and 1.
    std::erase_if(trailPoints, [&](const TrailPoint& p) { return now - p.timeCreated > trailLifeTime; });
}

engine::Color QOR_WeaponTrail::TrailColour(const std::vector<engine::Color>& Ramp, float T) {
    if (Ramp.empty()) {
        const float f = std::clamp(1.0f - T, 0.0f, 1.0f);
        return engine::Color(f);
    }
    const int count = static_cast<int>(Ramp.size());
    const int last = count - 1;
    // Spreads the fraction over the gaps between colours. With three colours and T = 0.25, s is
    // 0.5, lo 0, hi 1 and blend 0.5: halfway between the first two. At T = 1 both indices are 2,
    // giving the last.
    const float s = T * static_cast<float>(last);
    const int lo = static_cast<int>(std::floor(s));
    const int hi = std::clamp(std::max(static_cast<int>(std::ceil(s)), 1), 1, std::max(last, 1));
    const float blend = lo == hi ? 0.0f : std::clamp((s - static_cast<float>(lo)) / static_cast<float>(hi - lo), 0.0f, 1.0f);
    // Keeps both indices inside the ramp; with a single colour hi is 1 and is brought back to 0.
    const auto fit = [&](int i) { return static_cast<std::size_t>(i >= count ? last : i <= 0 ? 0 : i); };
    return Ramp[fit(lo)] + (Ramp[fit(hi)] - Ramp[fit(lo)]) * blend;
}

void QOR_WeaponTrail::RebuildMesh() {
    engine::Mesh* mesh = weaponTrailMesh.get();
    if (!mesh) return;
    const float now = engine::Time::time;
    const std::size_t n = trailPoints.size();
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colours;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
    vertices.reserve(2 * n);
    colours.reserve(2 * n);
    uv.reserve(2 * n);
    triangles.reserve(6 * (n - 1));
    for (std::size_t k = 0; k < n; ++k) {
        const TrailPoint& point = trailPoints[k];
        const engine::Vector3 blade = point.tipPosition - point.basePosition;
        const engine::Color colour = TrailColour(trailColours, (now - point.timeCreated) / trailLifeTime);
        // With four points u is 0, 0.25, 0.5 and 0.75, so it stays below 1.
        const float u = static_cast<float>(k) / static_cast<float>(n);
        // A blade from height 0 to 1 is drawn from -0.2 to 1.2.
        vertices.push_back(point.basePosition - blade * kOverhang);
        vertices.push_back(point.tipPosition + blade * kOverhang);
        colours.insert(colours.end(), {colour, colour});
        uv.insert(uv.end(), {engine::Vector2(u, 0.0f), engine::Vector2(u, 1.0f)});
        if (k == 0) continue;
        const int at = static_cast<int>(2 * k);
        // Point k owns vertices 2k (base) and 2k + 1 (tip). For k = 1 the triangles are 0, 1, 2
        // and 3, 2, 1, which share an edge and wind the same way.
        triangles.insert(triangles.end(), {at - 2, at - 1, at, at + 1, at, at - 1});
    }
    // Cleared first, so old triangles never refer to vertices a shorter ribbon no longer has.
    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colours));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
}

ENGINE_COMPONENT(QOR_WeaponTrail);

}  // namespace QORToolkit
