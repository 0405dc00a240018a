/*
 * Runs the 2D simulation on a b2World and keeps it matched with the engine's components. Each
 * joined rigidbody and collider has a heap record here and points back at it; a collider's
 * fixtures hang on the nearest joined body, or on a static body of its own. A step first carries
 * component and transform changes into the solver, then advances it, then writes poses back to the
 * transforms. Only after that are touching pairs collected, compared with the previous step's
 * pairs in pairs_, and sent as enter, stay and exit calls.
 */
#include "engine/physics2d/detail/box2d_world.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"

namespace engine::physics2d_detail {

namespace {

// Rounds of contact solving given to b2World::Step; more rounds make contacts firmer and cost more
// time per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Child colliders are placed through their transforms each step; changes below this (in
// world units) are rounding and do not rebuild their fixtures.
constexpr float kOutlineTolerance = 1e-4f;
// Pieces Box2D would weld into nothing, in square metres.
constexpr float kSmallestPieceArea = 1e-7f;

// The cast is unchecked, so T must be the type the id was taken from. Ids are kept instead of
// pointers where an object may be gone by the time it is needed.
template <class T> T* Find(ObjectId id) { return static_cast<T*>(ObjectTable::Find(id)); }

bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The angle is the direction of the transform's right axis seen in the x-y plane. A quarter turn
// about z makes right (0, 1, 0), and atan2(1, 0) gives pi/2. Tilt about x or y survives only as
// far as it moves that axis.
Pose2D ReadPose(const Transform& transform) {
    const Vector3 position = transform.position();
    const Vector3 right = transform.rotation() * Vector3(1.0f, 0.0f, 0.0f);
    return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

bool FinitePose(const Pose2D& pose) { return Finite(pose.position) && std::isfinite(pose.angle); }

// Depth is kept, but the whole rotation is replaced by a turn about z, so a tilt about x or y does
// not outlast the first write.
void WritePose(Transform& transform, const Pose2D& pose) {
    const float z = transform.position().z;
    transform.SetPositionAndRotation({pose.position.x, pose.position.y, z},
                                     glm::angleAxis(pose.angle, Vector3(0.0f, 0.0f, 1.0f)));
}

// Undoes the frame's position, then its turn. With the frame at (1, 0) turned by pi/2, the world
// point (1, 2) gives d = (0, 2) and the local point (2, 0).
Vector2 ToLocal(const Pose2D& frame, const Vector2& world) {
    const Vector2 d = world - frame.position;
    const float c = std::cos(frame.angle), s = std::sin(frame.angle);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

// Points are compared index by index, so the same shape with its points in another order counts as
// different. A tolerance of 0 asks for exact equality.
bool Near(const Outline2D& x, const Outline2D& y, float tolerance) {
    auto near = [tolerance](const Vector2& a, const Vector2& b) {
        return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
    };
    if (x.circle != y.circle || x.pieces.size() != y.pieces.size()) return false;
    if (x.circle) return near(x.center, y.center) && std::abs(x.radius - y.radius) <= tolerance;
    for (std::size_t i = 0; i < x.pieces.size(); ++i) {
        if (x.pieces[i].size() != y.pieces[i].size()) return false;
        for (std::size_t k = 0; k < x.pieces[i].size(); ++k)
            if (!near(x.pieces[i][k], y.pieces[i][k])) return false;
    }
    return true;
}

b2BodyType SolverType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    // Dynamic leaves the switch by break and shares this return, so the function yields a type for
    // any value.
    return b2_dynamicBody;
}

// Build stores the record's address in each fixture it makes. Records are held by unique_ptr, so
// the address stays good when colliders_ grows.
ColliderRecord2D* RecordOf(const b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Behaviours that may answer contact calls: the engine's 2D physics components never do.
bool MayListen(const engine::Component& component) {
    // Types are compared by address, which relies on one TypeInfo object per type.
    static const std::array<const TypeInfo*, 4> silent{&TypeInfoOf<BoxCollider2D>(), &TypeInfoOf<CircleCollider2D>(),
                                                       &TypeInfoOf<PolygonCollider2D>(), &TypeInfoOf<Rigidbody2D>()};
    const TypeInfo& type = component.type();
    // The isBehaviour test is also what makes the cast to Behaviour in Listens valid.
    return type.isBehaviour && std::find(silent.begin(), silent.end(), &type) == silent.end();
}

bool Listens(const GameObject* object) {
    for (const auto& component : object->components())
        if (MayListen(*component) && static_cast<const Behaviour&>(*component).isActiveAndEnabled()) return true;
    return false;
}

// The objects a side's calls go to: the collider's, and its body's when that differs.
std::array<GameObject*, 2> Audience(ObjectId collider, ObjectId body) {
    std::array<GameObject*, 2> objects{nullptr, nullptr};
    if (const Collider2D* self = Find<Collider2D>(collider)) objects[0] = self->gameObject();
    // The second slot stays null when the body sits on the collider's own object, so that object
    // is not called twice.
    if (const Rigidbody2D* carrier = Find<Rigidbody2D>(body); carrier && carrier->gameObject() != objects[0])
        objects[1] = carrier->gameObject();
    return objects;
}

// The phase is the numeric value of Phase, so the columns must keep its order. A trigger with
// phase 2 gives OnTriggerExit2D.
const char* CallName(bool trigger, int phase) {
    static constexpr const char* names[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                                {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
    return names[trigger ? 1 : 0][phase];
}

}  // namespace

Box2DWorld::Box2DWorld() {
    // All bits set: each layer meets every other until the project settings clear a pair.
    layerMatrix_.fill(0xFFFFFFFFu);
    // Must come before the b2World is made, since its gravity is taken from the settings loaded
    // here.
    LoadProjectSettings();
    world_ = std::make_unique<b2World>(ToSolver(gravity_));
    // Makes Box2D ask ShouldCollide before it creates a contact.
    world_->SetContactFilter(this);
}

// Components can outlive this world. Clearing their pointers keeps a later disable or destruction
// from calling into it.
Box2DWorld::~Box2DWorld() {
    for (auto& record : colliders_) {
        record->collider->world_ = nullptr;
        record->collider->record_ = nullptr;
    }
    for (auto& body : bodies_) {
        body->rigidbody->world_ = nullptr;
        body->rigidbody->record_ = nullptr;
    }
}

// "physics2d": {"gravity": [x, y] in world units per second squared, "unitsPerMeter": n,
// "ignore": [["LayerA", "LayerB"], ...]}
void Box2DWorld::LoadProjectSettings() {
    const json& project = Engine::Current().project();
    const auto settings = project.find("physics2d");
    if (settings == project.end() || !settings->is_object()) return;
    if (const auto units = settings->find("unitsPerMeter"); units != settings->end()) {
        // The finiteness test matters because a number too large for a float can turn into
        // infinity, which is above 0.
        if (units->is_number() && units->get<float>() > 0.0f && std::isfinite(units->get<float>()))
            unitsPerMeter_ = units->get<float>();
        else
            Debug::LogError("project.json: physics2d.unitsPerMeter must be a number above 0");
    }
    if (const auto gravity = settings->find("gravity"); gravity != settings->end()) {
        if (gravity->is_array() && gravity->size() == 2 && (*gravity)[0].is_number() && (*gravity)[1].is_number())
            gravity_ = {(*gravity)[0].get<float>(), (*gravity)[1].get<float>()};
        else
            Debug::LogError("project.json: physics2d.gravity must be two numbers");
    }
    const auto ignore = settings->find("ignore");
    if (ignore == settings->end()) return;
    // A value that is not a list is replaced by a list holding one null, so it falls into the same
    // error branch and is logged once.
    for (const json& pair : ignore->is_array() ? *ignore : json::array({nullptr})) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            Debug::LogError("project.json: physics2d.ignore must be a list of layer name pairs");
            continue;
        }
        const int a = Engine::Current().NameToLayer(pair[0].get<std::string>());
        const int b = Engine::Current().NameToLayer(pair[1].get<std::string>());
        if (a < 0 || b < 0) {
            Debug::LogError(fmt::format("project.json: physics2d.ignore names an unknown layer in {}", pair.dump()));
            continue;
        }
        // Both rows are cleared so that the answer does not depend on argument order. For layers 3
        // and 5, bit 5 of row 3 and bit 3 of row 5 go to zero.
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
}

bool Box2DWorld::LayersCollide(int a, int b) const {
    // A layer outside 0 to 31 has no row or bit, and a shift that large would be undefined; such
    // layers collide with everything.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMatrix_[a] >> b) & 1u;
}

bool Box2DWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Sensors get no solver contacts at all; CollectTriggers finds their overlaps by its own
    // queries.
    if (a->IsSensor() || b->IsSensor()) return false;
    return LayersCollide(RecordOf(a)->layer, RecordOf(b)->layer);
}

// ---------------------------------------------------------------- membership

void Box2DWorld::Join(Rigidbody2D& rigidbody) {
    // A record means the body has already joined; a second join would make a second solver body.
    if (rigidbody.record_) return;
    auto record = std::make_unique<BodyRecord2D>();
    record->rigidbody = &rigidbody;
    record->id = rigidbody.id();
    record->pose = ReadPose(*rigidbody.transform());
    // Box2D requires finite positions, so a broken transform starts at the origin with no turn.
    if (!FinitePose(record->pose)) record->pose = {};
    b2BodyDef definition;
    definition.type = SolverType(rigidbody.bodyType);
    definition.position = ToSolver(record->pose.position);
    definition.angle = record->pose.angle;
    // Leave stores the velocity in the component, so a body that is disabled and enabled again
    // carries on at the same speed.
    definition.linearVelocity = ToSolver(rigidbody.velocity_);
    record->body = world_->CreateBody(&definition);
    rigidbody.world_ = this;
    rigidbody.record_ = record.get();
    // Taken before the move below empties the unique_ptr; the record itself does not move.
    BodyRecord2D& body = *record;
    bodies_.push_back(std::move(record));
    ApplySettings(body);
    // The new body may now be the nearest one for colliders on its object or below it, so each
    // collider is asked again.
    RebindAll();
}

void Box2DWorld::Leave(Rigidbody2D& rigidbody) {
    BodyRecord2D* body = rigidbody.record_;
    if (!body) return;
    // Has to be read before Forget destroys the solver body and the record. RebindAll then hands
    // the colliders to a body further up, or to static bodies of their own.
    rigidbody.velocity_ = Velocity(*body);
    Forget(rigidbody);
    RebindAll();
}

void Box2DWorld::Forget(Rigidbody2D& rigidbody) {
    BodyRecord2D* body = rigidbody.record_;
    if (!body) return;
    // DestroyBody frees the body's fixtures too, so the colliders must let go of theirs first or
    // keep dangling pointers. They stay joined without a carrier until the next Bind, which
    // Simulate runs at the latest.
    for (auto& record : colliders_)
        if (record->body == body) {
            Unbuild(*record);
            record->body = nullptr;
        }
    world_->DestroyBody(body->body);
    rigidbody.world_ = nullptr;
    rigidbody.record_ = nullptr;
    // Comes last because it frees the record that body points to.
    std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
}

void Box2DWorld::Join(Collider2D& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord2D>();
    record->collider = &collider;
    record->id = collider.id();
    // Numbers only grow and are not reused on rejoining. They fix which collider is first in a
    // pair and identify the collider when its pairs are dropped.
    record->order = ++nextOrder_;
    record->trigger = collider.isTrigger;
    record->layer = collider.gameObject()->layer();
    collider.world_ = this;
    collider.record_ = record.get();
    ColliderRecord2D& raw = *record;
    colliders_.push_back(std::move(record));
    Bind(raw);
}

// Exits are sent while the collider is still joined, so listeners can look up both sides; the
// fixtures and the record go afterwards.
void Box2DWorld::Leave(Collider2D& collider) {
    ColliderRecord2D* record = collider.record_;
    if (!record) return;
    Drop(*record, true);
    Remove(*record);
}

// The path taken from the collider's destructor: its pairs end without any exit calls.
void Box2DWorld::Forget(Collider2D& collider) {
    ColliderRecord2D* record = collider.record_;
    if (!record) return;
    Drop(*record, false);
    Remove(*record);
}

void Box2DWorld::Remove(ColliderRecord2D& record) {
    Unbuild(record);
    // Losing fixtures makes Box2D work the mass out from density again, so the body's own mass has
    // to be put back.
    if (record.body) record.body->massDirty = true;
    record.collider->world_ = nullptr;
    record.collider->record_ = nullptr;
    // Frees the record, so nothing may use the reference after this.
    std::erase_if(colliders_, [&record](const auto& r) { return r.get() == &record; });
}

Rigidbody2D* Box2DWorld::AttachedBody(const Collider2D& collider) const {
    const ColliderRecord2D* record = collider.record_;
    return record && record->body ? record->body->rigidbody : nullptr;
}

// The nearest joined body on the collider's object or above it.
BodyRecord2D* Box2DWorld::Wanted(const Collider2D& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        if (const auto* body = t->gameObject()->GetComponent<Rigidbody2D>(); body && body->record_)
            return body->record_;
    return nullptr;
}

// Moves the collider to another carrier only when the nearest body has changed, or when it has
// neither a body nor a static body of its own. Otherwise the fixtures stay and Build checks
// whether the shape has changed.
void Box2DWorld::Bind(ColliderRecord2D& record) {
    BodyRecord2D* wanted = Wanted(*record.collider);
    if (wanted != record.body || (!wanted && !record.own)) {
        // Must run while record.body still names the old carrier, because Unbuild destroys the
        // fixtures through it.
        Unbuild(record);
        if (record.body) record.body->massDirty = true;
        record.body = wanted;
    }
    Build(record);
}

void Box2DWorld::RebindAll() {
    for (auto& record : colliders_) Bind(*record);
    // Masses follow once all colliders are placed, so a body that gains or loses several is worked
    // out from its final set of shapes.
    for (auto& body : bodies_) ApplyMass(*body);
}

// ---------------------------------------------------------------- fixtures

void Box2DWorld::Unbuild(ColliderRecord2D& record) {
    // A collider hangs either on a rigidbody's solver body or on its own static one. With neither
    // there can be no fixtures, and only the lists are cleared.
    b2Body* carrier = record.body ? record.body->body : record.own;
    if (carrier)
        for (b2Fixture* fixture : record.fixtures) carrier->DestroyFixture(fixture);
    record.fixtures.clear();
    record.built = {};
    // The static body belongs to this record alone and goes with its fixtures; the exchange leaves
    // own null so that it is not destroyed twice.
    if (record.own) world_->DestroyBody(std::exchange(record.own, nullptr));
}

// The outline in the frame of the body that carries it, in world units.
bool Box2DWorld::CarrierOutline(ColliderRecord2D& record, Outline2D& outline) {
    const Collider2D& collider = *record.collider;
    if (!collider.Outline(outline)) {
        // Build runs every step, so the error is logged once and again only after the collider has
        // been valid in between.
        if (!record.refusalReported) {
            const char* why = collider.InvalidReason();
            Debug::LogError(fmt::format("{} on '{}' takes no part in 2D physics: {}", collider.TypeName(),
                                        collider.gameObject()->name, why ? why : "it makes no shape"));
        }
        record.refusalReported = true;
        return false;
    }
    record.refusalReported = false;
    const Transform& own = *collider.transform();
    const Vector3 scale = own.lossyScale();
    std::function<Vector2(const Vector2&)> place;
    // The carrier already has this transform's position and turn, so only scale is left to apply.
    if (!record.body || record.body->rigidbody->gameObject() == collider.gameObject()) {
        place = [scale](const Vector2& p) { return Vector2(p.x * scale.x, p.y * scale.y); };
    } else {
        // A child collider goes through world space and back into the body's frame, which takes in
        // every transform between the two. The frame is the body's transform, not its solver pose,
        // because SyncBody moves the solver body there afterwards.
        const Pose2D frame = ReadPose(*record.body->rigidbody->transform());
        place = [&own, frame](const Vector2& p) {
            const Vector3 world = own.TransformPoint(Vector3(p, 0.0f));
            return ToLocal(frame, {world.x, world.y});
        };
    }
    if (outline.circle) {
        outline.center = place(outline.center);
        // A circle cannot be stretched, so the larger scale wins whatever its sign: radius 0.5
        // under scale (2, -3) becomes 1.5.
        outline.radius *= std::max(std::abs(scale.x), std::abs(scale.y));
        return true;
    }
    for (auto& piece : outline.pieces)
        for (Vector2& point : piece) point = place(point);
    return true;
}

void Box2DWorld::Build(ColliderRecord2D& record) {
    record.trigger = record.collider->isTrigger;
    Outline2D outline;
    if (!CarrierOutline(record, outline)) {
        Unbuild(record);
        return;
    }
    // Only a child's points make the round trip through world space and pick up rounding, so only
    // they get a tolerance. The others are a plain product of size and scale and must match
    // exactly.
    const bool childOfBody = record.body && record.body->rigidbody->gameObject() != record.collider->gameObject();
    if ((record.body || record.own) && !record.fixtures.empty() &&
        Near(outline, record.built, childOfBody ? kOutlineTolerance : 0.0f))
        return;
    b2Body* carrier = record.body ? record.body->body : record.own;
    if (!carrier) {
        // Without a rigidbody the collider gets a static body at its transform. ownPose remembers
        // that place so that SyncCollider can tell when the transform has moved.
        record.ownPose = ReadPose(*record.collider->transform());
        if (!FinitePose(record.ownPose)) record.ownPose = {};
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = ToSolver(record.ownPose.position);
        definition.angle = record.ownPose.angle;
        carrier = record.own = world_->CreateBody(&definition);
    }
    // Fixtures are remade whole rather than edited, so the contacts Box2D held for the old ones go
    // with them.
    for (b2Fixture* fixture : record.fixtures) carrier->DestroyFixture(fixture);
    record.fixtures.clear();
    b2FixtureDef definition;
    // Any positive density will do here, since ApplyMass scales the result to the rigidbody's
    // mass; it must not be zero, or the shapes would give no mass to scale.
    definition.density = 1.0f;
    definition.friction = 0.4f;
    definition.isSensor = record.trigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    // CreateFixture copies the shape, so the local shapes below may go out of scope.
    auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        record.fixtures.push_back(carrier->CreateFixture(&definition));
    };
    if (outline.circle) {
        b2CircleShape circle;
        circle.m_p = ToSolver(outline.center);
        circle.m_radius = outline.radius / unitsPerMeter_;
        add(circle);
    }
    // A circle outline has no pieces, so this loop does nothing for it.
    for (const auto& piece : outline.pieces) {
        std::array<b2Vec2, b2_maxPolygonVertices> points;
        // Points beyond the array's size are cut off, as Box2D accepts no more per polygon.
        const int count = static_cast<int>(std::min<std::size_t>(piece.size(), points.size()));
        float twiceArea = 0.0f;
        for (int i = 0; i < count; ++i) points[i] = ToSolver(piece[i]);
        // The cross products of neighbouring points add up to twice the signed area: a 1 by 1
        // square gives 2 or -2. The sign depends on the winding, which a negative scale on one
        // axis reverses, hence the abs below.
        for (int i = 0; i < count; ++i) twiceArea += b2Cross(points[i], points[(i + 1) % count]);
        // A skipped piece leaves no fixture. If all are skipped, the list stays empty and Build
        // tries again on its next run.
        if (count < 3 || std::abs(twiceArea) * 0.5f < kSmallestPieceArea) continue;
        b2PolygonShape polygon;
        polygon.Set(points.data(), count);
        add(polygon);
    }
    record.built = std::move(outline);
    // Box2D recomputes the mass when a fixture is created, so what ApplyMass set before no longer
    // holds.
    if (record.body) record.body->massDirty = true;
}

// Box2D finds the mass from density; the body's own mass replaces it, keeping the centre
// and the spread of the shapes.
void Box2DWorld::ApplyMass(BodyRecord2D& body) {
    const Rigidbody2D& rigidbody = *body.rigidbody;
    if (!body.massDirty && body.mass == rigidbody.mass) return;
    // The flag is cleared even when the body is not dynamic and no mass is set. That loses
    // nothing, because ApplySettings raises it again when the type changes.
    body.massDirty = false;
    body.mass = rigidbody.mass;
    if (body.body->GetType() != b2_dynamicBody) return;
    body.body->ResetMassData();
    b2MassData data;
    body.body->GetMassData(&data);
    const float mass = std::max(rigidbody.mass, 1e-4f);
    // Inertia is scaled with the mass: shapes of mass 4 and inertia 8 on a body of mass 2 end with
    // inertia 4. Without shapes there may be no mass to divide by, so the inertia is zero.
    data.I = data.mass > 0.0f ? data.I * mass / data.mass : 0.0f;
    data.mass = mass;
    body.body->SetMassData(&data);
}

void Box2DWorld::ApplySettings(BodyRecord2D& body) {
    const Rigidbody2D& rigidbody = *body.rigidbody;
    if (SolverType(rigidbody.bodyType) != body.body->GetType()) {
        body.body->SetType(SolverType(rigidbody.bodyType));
        // SetType recomputes the mass from density, so the body's own mass must be applied again.
        body.massDirty = true;
    }
    body.type = rigidbody.bodyType;
    if (body.gravityScale != rigidbody.gravityScale) body.body->SetGravityScale(body.gravityScale = rigidbody.gravityScale);
    if (body.drag != rigidbody.drag) body.body->SetLinearDamping(body.drag = std::max(0.0f, rigidbody.drag));
    ApplyMass(body);
}

// ---------------------------------------------------------------- step

void Box2DWorld::Step(float dt) {
    Simulate(dt);
    Report();
}

void Box2DWorld::Simulate(float dt) {
    // Binding every collider on each step is how new parents, sizes and scales are noticed. It
    // comes before the bodies move, and child shapes are worked out from the same transforms the
    // bodies are then moved to.
    for (auto& record : colliders_) Bind(*record);
    for (auto& body : bodies_) SyncBody(*body, dt);
    for (auto& record : colliders_) SyncCollider(*record);
    for (auto& body : bodies_) ApplyMass(*body);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Runs after the solver and before Report, so the contact calls see transforms that are
    // already up to date.
    for (auto& body : bodies_) WriteBack(*body);
}

// A transform moved since the last step moves the body there before the step.
void Box2DWorld::SyncBody(BodyRecord2D& body, float dt) {
    ApplySettings(body);
    const Pose2D now = ReadPose(*body.rigidbody->transform());
    if (!FinitePose(now)) {
        if (!body.badPoseReported)
            Debug::LogError(fmt::format("Rigidbody2D on '{}': its position is not finite; the body stays where it was",
                                        body.rigidbody->gameObject()->name));
        body.badPoseReported = true;
    } else if (now != body.pose) {
        body.badPoseReported = false;
        const Pose2D from = body.pose;
        body.pose = now;
        // Box2D caps how far a body moves in one step at b2_maxTranslation, so travel over a
        // longer distance would fall short. Such moves, and those of bodies that are not
        // kinematic, are placed directly.
        if (body.body->GetType() == b2_kinematicBody && dt > 0.0f &&
            glm::length(now.position - from.position) / unitsPerMeter_ <= b2_maxTranslation) {
            Travel(body, now, dt);
            body.travelled = true;
        } else {
            body.body->SetTransform(ToSolver(now.position), now.angle);
        }
        // A sleeping body would otherwise ignore that it has been moved.
        body.body->SetAwake(true);
    }
    if (!body.target) return;
    // The target is used up by this step and comes after the transform's move, so it wins when
    // both are set.
    const Vector2 target = *std::exchange(body.target, std::nullopt);
    if (body.body->GetType() == b2_kinematicBody && dt > 0.0f) {
        Travel(body, {target, body.body->GetAngle()}, dt);
        return;
    }
    body.body->SetTransform(ToSolver(target), body.body->GetAngle());
    body.body->SetAwake(true);
}

// A kinematic body goes where its transform was moved by travelling there in the step, so it
// pushes what it meets (a claw lifting prizes) instead of jumping through it.
// The velocities run from where the solver has it, so rounding never adds up.
void Box2DWorld::Travel(BodyRecord2D& body, const Pose2D& to, float dt) {
    // Saved only once per step. When the transform and a target both move the body, a second save
    // would store the first travel speed as the body's own velocity.
    if (!body.velocityAfterMove) {
        body.velocityAfterMove = body.body->GetLinearVelocity();
        body.spinAfterMove = body.body->GetAngularVelocity();
    }
    // The remainder picks the short way round. From -3.1 to 3.1 the plain difference is 6.2, but
    // the turn becomes about -0.083.
    const float turn = std::remainder(to.angle - body.body->GetAngle(), 2.0f * b2_pi);
    // Speed is distance over time: 0.1 metres in a step of 0.02 seconds needs 5 metres per second.
    body.body->SetLinearVelocity((1.0f / dt) * (ToSolver(to.position) - body.body->GetPosition()));
    body.body->SetAngularVelocity(turn / dt);
}

void Box2DWorld::SyncCollider(ColliderRecord2D& record) {
    const int layer = record.collider->gameObject()->layer();
    if (layer != record.layer) {
        record.layer = layer;
        // Makes Box2D ask ShouldCollide again for contacts that already exist, which it would
        // otherwise keep under the old layer.
        for (b2Fixture* fixture : record.fixtures) fixture->Refilter();
    }
    // A collider on a rigidbody moves with that body; only one with its own static body has to
    // follow its transform here.
    if (!record.own) return;
    const Pose2D now = ReadPose(*record.collider->transform());
    if (!FinitePose(now)) {
        if (!record.badPoseReported)
            Debug::LogError(fmt::format("{} on '{}': its position is not finite; it stays where it was",
                                        record.collider->TypeName(), record.collider->gameObject()->name));
        record.badPoseReported = true;
        return;
    }
    record.badPoseReported = false;
    // An unchanged pose leaves the solver untouched, so resting colliders cost nothing more here.
    if (now == record.ownPose) return;
    record.ownPose = now;
    record.own->SetTransform(ToSolver(now.position), now.angle);
}

void Box2DWorld::WriteBack(BodyRecord2D& body) {
    // Travel speeds last for one step only; the velocity the body had before comes back, so it
    // does not drift on.
    if (body.velocityAfterMove) body.body->SetLinearVelocity(*std::exchange(body.velocityAfterMove, std::nullopt));
    if (body.spinAfterMove) body.body->SetAngularVelocity(*std::exchange(body.spinAfterMove, std::nullopt));
    // A body that travelled already has its transform at the goal, and static or sleeping ones
    // have not moved. The exchange stands first so that the flag is cleared whichever test
    // decides.
    if (std::exchange(body.travelled, false) || body.body->GetType() == b2_staticBody || !body.body->IsAwake()) return;
    Transform& transform = *body.rigidbody->transform();
    WritePose(transform, {FromSolver(body.body->GetPosition()), body.body->GetAngle()});
    // Read back rather than copied, because the way through a quaternion rounds the angle. A copy
    // could differ from the next reading and look like a move made by other code.
    body.pose = ReadPose(transform);
}

// ---------------------------------------------------------------- body calls

Vector2 Box2DWorld::Velocity(const BodyRecord2D& body) const { return FromSolver(body.body->GetLinearVelocity()); }

void Box2DWorld::SetVelocity(BodyRecord2D& body, const Vector2& velocity) {
    // Settings changed since the last step are applied first, so the velocity meets the current
    // body type; Box2D ignores a velocity set on a static body.
    ApplySettings(body);
    body.body->SetLinearVelocity(ToSolver(velocity));
    body.body->SetAwake(true);
}

void Box2DWorld::AddForce(BodyRecord2D& body, const Vector2& force, ForceMode2D mode) {
    // Brings type and mass up to date before the push. An impulse changes the velocity at once,
    // while a force acts during the next step.
    ApplySettings(body);
    if (mode == ForceMode2D::Impulse)
        body.body->ApplyLinearImpulseToCenter(ToSolver(force), true);
    else
        body.body->ApplyForceToCenter(ToSolver(force), true);
}

// Only stored here: SyncBody carries it out in the next step, and a later call before then
// replaces it.
void Box2DWorld::MovePosition(BodyRecord2D& body, const Vector2& position) { body.target = position; }

Vector2 Box2DWorld::Position(const BodyRecord2D& body) const { return FromSolver(body.body->GetPosition()); }

// ---------------------------------------------------------------- contacts

bool Box2DWorld::Before(const Pair& x, const Pair& y) { return physics_detail::PairBefore(x, y); }

// Looked up once per report for each collider in a contact.
bool Box2DWorld::Heard(ColliderRecord2D& record) const {
    // heardAt is the number of the report the answer belongs to. Report raises reports_ before
    // collecting, so an answer from an earlier step is not reused.
    if (record.heardAt == reports_) return record.heard;
    record.heardAt = reports_;
    const GameObject* own = record.collider->gameObject();
    const GameObject* body = record.body ? record.body->rigidbody->gameObject() : nullptr;
    record.heard = Listens(own) || (body && body != own && Listens(body));
    return record.heard;
}

Box2DWorld::Pair Box2DWorld::MakePair(ColliderRecord2D& a, ColliderRecord2D& b, bool trigger) {
    // The lower order comes first whichever way the two arrive, so a contact keeps the same key
    // from step to step: orders 7 and 3 give first = 3 and second = 7.
    const bool swap = a.order > b.order;
    ColliderRecord2D& x = swap ? b : a;
    ColliderRecord2D& y = swap ? a : b;
    Pair pair;
    pair.first = x.order;
    pair.second = y.order;
    pair.a = x.id;
    pair.b = y.id;
    pair.bodyA = x.body ? x.body->id : ObjectId{};
    pair.bodyB = y.body ? y.body->id : ObjectId{};
    pair.trigger = trigger;
    pair.heard = Heard(x) || Heard(y);
    // A collider without a body counts as standing still.
    pair.velocityA = x.body ? Velocity(*x.body) : Vector2(0.0f);
    pair.velocityB = y.body ? Velocity(*y.body) : Vector2(0.0f);
    return pair;
}

void Box2DWorld::CollectCollisions(std::vector<Pair>& found) {
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap, so those without real touch
        // are passed over.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        ColliderRecord2D* a = RecordOf(contact->GetFixtureA());
        ColliderRecord2D* b = RecordOf(contact->GetFixtureB());
        Pair pair = MakePair(*a, *b, false);
        // Nobody would receive the points, so the pair is recorded without working them out.
        if (!pair.heard) {
            found.push_back(std::move(pair));
            continue;
        }
        // The stored normal is for pair.a's side. If A has order 2 and B has order 5, A is that
        // side and the normal is reversed to point from B to A; with the orders swapped it is kept
        // as it is.
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B; a side's normal points from the other to it.
        const Vector2 normal = Vector2(manifold.normal.x, manifold.normal.y) * (a->order < b->order ? -1.0f : 1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.points.push_back({FromSolver(manifold.points[i]), normal});
        found.push_back(std::move(pair));
    }
}

void Box2DWorld::CollectTriggers(std::vector<Pair>& found) {
    struct Query final : b2QueryCallback {
        std::vector<b2Fixture*> hits;
        bool ReportFixture(b2Fixture* fixture) override {
            hits.push_back(fixture);
            return true;
        }
    };
    Query query;
    std::vector<const ColliderRecord2D*> met;  // colliders of several pieces show up more than once
    for (const auto& trigger : colliders_) {
        ColliderRecord2D& t = *trigger;
        // Each trigger asks what overlaps it, so colliders that are not triggers need no query of
        // their own.
        if (!t.trigger || t.fixtures.empty()) continue;
        // One box around all pieces serves for a single query. Box2D's stored boxes have a margin,
        // so a hit is only a candidate until the overlap test below.
        b2AABB box = t.fixtures.front()->GetAABB(0);
        for (const b2Fixture* fixture : t.fixtures) box.Combine(fixture->GetAABB(0));
        query.hits.clear();
        world_->QueryAABB(&query, box);
        met.clear();
        for (b2Fixture* hit : query.hits) {
            ColliderRecord2D& other = *RecordOf(hit);
            if (&other == &t || (other.trigger && other.order < t.order)) continue;  // both triggers: once
            // Two colliders without bodies make no trigger pair, and neither do two on the same
            // body.
            if (!t.body && !other.body) continue;
            if (t.body && t.body == other.body) continue;
            if (!LayersCollide(t.layer, other.layer)) continue;
            if (std::find(met.begin(), met.end(), &other) != met.end()) continue;
            const b2Transform& xt = t.fixtures.front()->GetBody()->GetTransform();
            const b2Transform& xo = hit->GetBody()->GetTransform();
            bool touching = false;
            // The query names just one piece of the other collider, but all pieces of both are
            // tested, so one touching hit settles the pair and later hits are skipped through met.
            for (const b2Fixture* mine : t.fixtures) {
                for (const b2Fixture* theirs : other.fixtures)
                    if (b2TestOverlap(mine->GetShape(), 0, theirs->GetShape(), 0, xt, xo)) touching = true;
                if (touching) break;
            }
            if (!touching) continue;
            met.push_back(&other);
            found.push_back(MakePair(t, other, true));
        }
    }
}

std::vector<Box2DWorld::Pair> Box2DWorld::Collect() {
    std::vector<Pair> found;
    CollectCollisions(found);
    CollectTriggers(found);
    // Sorting puts equal pairs side by side for the merge below and gives the calls a fixed order;
    // the stable sort keeps the points of equal pairs in the order they were found.
    std::stable_sort(found.begin(), found.end(), Before);
    // Colliders of several pieces touch in several contacts: one pair, its points joined.
    std::vector<Pair> merged;
    for (Pair& pair : found) {
        // In a sorted list, a pair that the last one does not come before must have the same key.
        if (!merged.empty() && !Before(merged.back(), pair)) {
            auto& points = merged.back().points;
            points.insert(points.end(), pair.points.begin(), pair.points.end());
            continue;
        }
        merged.push_back(std::move(pair));
    }
    return merged;
}

void Box2DWorld::Report() {
    ++reports_;
    std::vector<Pair> now = Collect();
    const std::vector<Event> events = Compare(now);
    // The new list must be in place before anything is sent, because Send checks it through
    // Current and a listener that disables a collider changes it through Drop. The events are a
    // separate copy, so the loop is not disturbed.
    pairs_ = std::move(now);
    for (const Event& event : events) Send(event);
}

std::vector<Box2DWorld::Event> Box2DWorld::Compare(const std::vector<Pair>& now) const {
    return physics_detail::ComparePairs(pairs_, now, [](const Pair& pair) { return pair.heard; });
}

bool Box2DWorld::Current(const Pair& pair) const { return physics_detail::PairCurrent(pairs_, pair); }

void Box2DWorld::Drop(const ColliderRecord2D& record, bool notify) {
    const std::vector<Pair> ended = physics_detail::DropPairs(pairs_, record.order);
    // The pairs are dropped either way; notify only decides whether listeners hear of it.
    if (!notify) return;
    for (const Pair& pair : ended) Send({Phase::Exit, pair});
}

namespace {

struct Side {
    ObjectId self, other, selfBody, otherBody;
};

// Resolves the audience from ids at the time of the call, so objects gone since the pair was
// collected are looked up afresh.
template <class Call> void CallSide(const Side& side, const char* name, Call call) {
    physics_detail::CallSide<Collider2D>(Audience(side.self, side.selfBody), side.self, side.other, name, MayListen,
                                         call);
}

}  // namespace

void Box2DWorld::Send(const Event& event) const {
    const Pair& pair = event.pair;
    const auto anyone = [](ObjectId collider, ObjectId body) {
        for (const GameObject* object : Audience(collider, body))
            if (object && Listens(object)) return true;
        return false;
    };
    // Listeners are checked again here, since an earlier call in the same report may have disabled
    // or removed them.
    if (!anyone(pair.a, pair.bodyA) && !anyone(pair.b, pair.bodyB)) return;
    const int phase = static_cast<int>(event.phase);
    const char* name = CallName(pair.trigger, phase);
    // The first round tells a's side about b, the second tells b's side about a.
    for (int flip = 0; flip < 2; ++flip) {
        // A call may have ended the contact (by disabling a collider), which sent its exits.
        if (event.phase != Phase::Exit && !Current(pair)) return;
        const Side side =
            flip ? Side{pair.b, pair.a, pair.bodyB, pair.bodyA} : Side{pair.a, pair.b, pair.bodyA, pair.bodyB};
        if (pair.trigger) {
            CallSide(side, name, [phase](Behaviour& behaviour, Collider2D& other) {
                if (phase == 0) behaviour.OnTriggerEnter2D(other);
                if (phase == 1) behaviour.OnTriggerStay2D(other);
                if (phase == 2) behaviour.OnTriggerExit2D(other);
            });
            continue;
        }
        // Always the other side minus this one: if A moves right at 3 and B rests, A's side gets
        // -3 and B's side gets 3.
        const Vector2 relative = flip ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
        CallSide(side, name, [&](Behaviour& behaviour, Collider2D& other) {
            // Built anew for each behaviour, so the lookups reflect what earlier calls did and no
            // listener receives a list another has used.
            Collision2D collision;
            collision.collider = &other;
            collision.otherCollider = Find<Collider2D>(side.self);
            collision.rigidbody = Find<Rigidbody2D>(side.otherBody);
            collision.otherRigidbody = Find<Rigidbody2D>(side.selfBody);
            collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other.transform();
            collision.gameObject = other.gameObject();
            collision.relativeVelocity = relative;
            if (event.phase != Phase::Exit)
                for (const ContactPoint2D& point : pair.points)
                    collision.contacts.push_back({point.point, flip ? -point.normal : point.normal});
            if (phase == 0) behaviour.OnCollisionEnter2D(collision);
            if (phase == 1) behaviour.OnCollisionStay2D(collision);
            if (phase == 2) behaviour.OnCollisionExit2D(collision);
        });
    }
}

}  // namespace engine::physics2d_detail
