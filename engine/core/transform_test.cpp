/*
 * Tests transforms inside a small test world: world poses and reparenting, child lists, kept world
 * values, change listeners and object lookups. Most cases build on the Hierarchy fixture, a scaled
 * and turned parent with one child, and Listening adds a change listener to it. The two broader
 * tests compare the engine with a simple model: a plain vector for the order of children, and the
 * Fresh functions for world values computed from local ones.
 */
#include "engine/core/transform.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/transform_changes.h"

#include "engine/core/object_api.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Compares by distance with an absolute tolerance, since turns by 90 degrees leave small float
// residues where the exact answer is 0.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(glm::length(actual - expected) < 1e-4f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// The numbers are chosen so each part of the parent shows: the child's local (0, 0, 1) is doubled
// by the scale, turned from +z to +x by the 90 degree yaw, then shifted by 10, which puts it at
// world (12, 0, 0).
struct Hierarchy : ::testing::Test {
    // Declared first because the initializers of the members below already create objects in it.
    testing::World world;
    Transform* parent = world.engine().CreateGameObject("Parent")->transform();
    Transform* child = world.engine().CreateGameObject("Child")->transform();
    Hierarchy() {
        parent->localPosition = {10, 0, 0};
        parent->localRotation = Quat::Euler(0, 90, 0);
        parent->localScale = {2, 2, 2};
        child->SetParent(parent, false);
        child->localPosition = {0, 0, 1};
    }
};

TEST_F(Hierarchy, WorldPoseFollowsTheParent) {
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // The step is not multiplied by the parent's own scale of 2, so the child goes from 12 to 13,
    // not 14.
    parent->Translate({0, 0, 1});  // along its own forward, which is world +x
    ExpectNear(child->position(), {13, 0, 0});
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {12, 0, 0});
    // With no parent left to supply it, the scale of 2 has to move into the local value for the
    // world pose to stay.
    ExpectNear(child->localScale, {2, 2, 2});
    child->SetParent(parent, false);
    // The local position of 12 is now read in the parent's space: doubled to 24, turned from +x to
    // -z and shifted by 10, giving (10, 0, -24).
    ExpectNear(child->localPosition, {12, 0, 0});
    ExpectNear(child->position(), {10 + 0, 0, -24});
}

TEST_F(Hierarchy, ChildrenByIndexAndPathAndSiblingOrder) {
    Transform* second = world.engine().CreateGameObject("Second")->transform();
    second->SetParent(parent);
    Transform* leaf = world.engine().CreateGameObject("Leaf")->transform();
    leaf->SetParent(child);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->GetChild(1), second);
    EXPECT_EQ(parent->Find("Child/Leaf"), leaf);
    EXPECT_EQ(parent->Find("Child/Nope"), nullptr);
    // Moving to the front shifts the other child from index 0 to 1.
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), second);
    EXPECT_EQ(child->GetSiblingIndex(), 1);
    EXPECT_THROW(parent->GetChild(2), std::out_of_range);
    EXPECT_EQ(leaf->root(), parent);
    // The leaf hangs under the parent by way of the child, so this would close a loop. The call is
    // refused with a log message and the parent stays a root.
    parent->SetParent(leaf);
    EXPECT_TRUE(world.log().Contains("own descendant")) << "no cycles";
    EXPECT_EQ(parent->parent(), nullptr);
}


// A pool root gives children away from anywhere in its list and takes them back at the end;
// every read of the list must still see plain list order after any mix of the changes.
TEST(ChildList, KeepsPlainOrderThroughRemovalsFromAnywhereReinsertsAndDestroys) {
    testing::World world;
    Transform* root = world.engine().CreateGameObject("Root")->transform();
    Transform* away = world.engine().CreateGameObject("Away")->transform();
    // The model: what the root's list should hold, in order. Each step below changes the engine
    // and this vector alike.
    std::vector<Transform*> expected;
    for (int i = 0; i < 40; ++i) {
        expected.push_back(world.engine().CreateGameObject(fmt::format("C{}", i))->transform());
        expected.back()->SetParent(root);
    }
    std::vector<Transform*> outside;
    // A fixed seed gives the same 400 steps on every run, so a failing step number can be
    // reproduced.
    std::uint32_t seed = 7;
    // A linear congruential generator; unsigned arithmetic wraps by definition. The low 8 bits are
    // dropped because they repeat with short periods. The bound must not be 0, hence the empty
    // checks before each draw from a list.
    auto next = [&seed](std::size_t below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>((seed >> 8) % below);
    };
    auto check = [&](int step) {
        // Checked first, because childCount subtracts the holes without closing them, while
        // children() at the end closes them. A failed ASSERT leaves only this lambda, so later
        // steps still run.
        ASSERT_EQ(root->childCount(), static_cast<int>(expected.size())) << "step " << step;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(root->GetChild(static_cast<int>(i)), expected[i]) << "step " << step << " child " << i;
            ASSERT_EQ(expected[i]->GetSiblingIndex(), static_cast<int>(i)) << "step " << step;
        }
        ASSERT_EQ(root->children(), expected) << "step " << step;
    };
    for (int step = 0; step < 400; ++step) {
        // Kinds 0 and 1 take a child out, 2 gives one back, 3 reorders and 4 destroys. Kind 5
        // changes nothing and only checks, as does a kind whose list is empty when the step number
        // calls for it.
        const std::size_t kind = next(6);
        if (kind <= 1 && !expected.empty()) {  // taken from anywhere
            const std::size_t at = next(expected.size());
            // Covers both ways out: to another parent and to no parent at all.
            expected[at]->SetParent(kind == 0 ? away : nullptr);
            outside.push_back(expected[at]);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (kind == 2 && !outside.empty()) {  // given back at the end
            const std::size_t at = next(outside.size());
            outside[at]->SetParent(root);
            expected.push_back(outside[at]);
            outside.erase(outside.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (kind == 3 && !expected.empty()) {  // moved among its siblings
            const std::size_t from = next(expected.size());
            const std::size_t to = next(expected.size());
            Transform* moved = expected[from];
            // The target index counts the list without the moved child, as the erase and insert
            // below do: moving A to 2 in A, B, C gives B, C, A.
            moved->SetSiblingIndex(static_cast<int>(to));
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
        } else if (kind == 4 && !expected.empty()) {  // destroyed in place
            const std::size_t at = next(expected.size());
            // Not added to outside, unlike a child taken away: the pointer must not be used again
            // once its object is destroyed.
            DestroyImmediate(expected[at]->gameObject());
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        // Reading only now and then lets holes pile up between reads.
        if (kind == 5 || step % 17 == 0) check(step);
    }
    // Covers changes made after the last check in the loop.
    check(400);
}
// The eye starts at the origin, and each turn is a quarter about +y: from +z to +x, then from +x
// to -z.
TEST_F(Hierarchy, LookAtAndRotate) {
    Transform* eye = world.engine().CreateGameObject("Eye")->transform();
    eye->LookAt(Vector3(0, 0, -5));
    ExpectNear(eye->forward(), {0, 0, -1});
    eye->SetRotation(Quat::identity());
    eye->Rotate({0, 90, 0});
    ExpectNear(eye->forward(), {1, 0, 0});
    eye->RotateAround(Vector3(0), Vector3(0, 1, 0), 90);
    ExpectNear(eye->forward(), {0, 0, -1});
}

// World values worked out from the local ones alone, as a reference for the kept ones.
Matrix4x4 FreshMatrix(const Transform& t) {
    // Translation times rotation times scale, so a point is scaled first and moved last. A
    // parent's matrix goes on the left.
    const Matrix4x4 local = glm::scale(glm::translate(Matrix4x4(1.0f), t.localPosition.value()) *
                                           glm::mat4_cast(t.localRotation.value()),
                                       t.localScale.value());
    return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}
// The parent's rotation goes on the left, so the local one applies first; swapping them would give
// another result for turns about different axes.
Quaternion FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation.value() : t.localRotation.value();
}
// Multiplies the scales axis by axis and ignores rotations, so under a turned, unevenly scaled
// parent it is not the exact scale of the matrix.
Vector3 FreshScale(const Transform& t) {
    return t.parent() ? FreshScale(*t.parent()) * t.localScale.value() : t.localScale.value();
}

TEST_F(Hierarchy, KeptWorldValuesFollowEveryChangeAboveAndAtTheTransform) {
    Transform* grand = world.engine().CreateGameObject("Grand")->transform();
    grand->localPosition = {0, 3, 0};
    parent->SetParent(grand, false);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one hierarchy and each starts where the last one ended, so "parent
    // put back" relies on "parent taken out". The child has a parent throughout, which the
    // position check below needs.
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"grandparent moved", [&] { grand->localPosition = {1, 2, 3}; }},
        {"grandparent moved by one axis", [&] { grand->localPosition.x = 7.0f; }},
        {"parent turned", [&] { parent->localRotation = Quat::Euler(10, 20, 30); }},
        {"grandparent scaled", [&] { grand->localScale = {1, 3, 0.5f}; }},
        {"world setter on the parent", [&] { parent->SetPositionAndRotation({4, 5, 6}, Quat::Euler(0, 45, 0)); }},
        {"child itself moved", [&] { child->localPosition = {0, 1, 2}; }},
        {"child under the grandparent", [&] { child->SetParent(grand, true); }},
        {"child back under the parent", [&] { child->SetParent(parent, false); }},
        {"parent taken out", [&] { parent->SetParent(nullptr, true); }},
        {"parent put back", [&] { parent->SetParent(grand, true); }},
    };
    // The reads before each change fill the kept values. Without them nothing would be kept, and a
    // change that failed to forget an old value could pass unnoticed.
    for (const Case& c : cases) {
        (void)child->position(), (void)child->rotation(), (void)child->lossyScale(), (void)child->worldToLocalMatrix();
        c.change();
        // These comparisons are exact, with no tolerance, so the engine must do the same float
        // operations in the same order as the reference. Reordering a product there can fail this
        // test even if the result is mathematically equal.
        EXPECT_EQ(child->localToWorldMatrix(), FreshMatrix(*child)) << c.what;
        EXPECT_EQ(child->worldToLocalMatrix(), glm::inverse(FreshMatrix(*child))) << c.what;
        EXPECT_EQ(child->rotation(), FreshRotation(*child)) << c.what;
        EXPECT_EQ(child->lossyScale(), FreshScale(*child)) << c.what;
        // Expects the local position carried through the parent's matrix, not the last column of
        // the child's own, as the two may round differently.
        EXPECT_EQ(child->position(), Vector3(FreshMatrix(*child->parent()) * Vector4(child->localPosition.value(), 1.0f)))
            << c.what;
    }
}

// Ids the listener was given, with destroyed transforms as null.
std::vector<const Transform*> Taken(int listener) {
    // Reading empties the listener's list, so a bare call to Taken serves to discard earlier
    // moves.
    std::vector<ObjectId> ids;
    TransformChanges::Take(listener, ids);
    std::vector<const Transform*> found;
    for (ObjectId id : ids) found.push_back(static_cast<Transform*>(ObjectTable::Find(id)));
    return found;
}

// The destructor body runs before the base fixture and its world are torn down, so StopListening
// can still look up the listed transforms. It also gives the slot back, which matters because the
// 32 slots are shared by the whole program.
struct Listening : Hierarchy {
    Transform* other = world.engine().CreateGameObject("Other")->transform();
    int listener = TransformChanges::Listen();
    ~Listening() override { TransformChanges::StopListening(listener); }
};

TEST_F(Listening, EveryWayOfMovingListsTheTransformAndWhatHangsUnderItOnce) {
    struct Case {
        const char* what;
        std::function<void(Transform&)> move;
    };
    const std::vector<Case> cases = {
        {"whole local position", [](Transform& t) { t.localPosition = {1, 2, 3}; }},
        {"one component", [](Transform& t) { t.localPosition.y = 4.0f; }},
        {"compound component", [](Transform& t) { t.localScale.z *= 2.0f; }},
        {"compound whole", [](Transform& t) { t.localPosition += Vector3(1, 0, 0); }},
        {"rotation component", [](Transform& t) { t.localRotation.w = 0.5f; }},
        {"world setter", [](Transform& t) { t.SetPosition({5, 5, 5}); }},
        {"rotate", [](Transform& t) { t.Rotate({0, 10, 0}); }},
        {"reparent", [this](Transform& t) { t.SetParent(other); }},
    };
    // With no slot free the listener is -1 and its lists stay empty, which would make the failures
    // below misleading.
    ASSERT_GE(listener, 0);
    for (const Case& c : cases) {
        // Drops whatever the fixture or the previous case left in the list.
        Taken(listener);
        c.move(*parent);
        // The second move finds both transforms already listed and adds nothing. The parent comes
        // before the child because a transform is listed before its children are walked.
        c.move(*parent);
        EXPECT_EQ(Taken(listener), (std::vector<const Transform*>{parent, child})) << c.what;
    }
    child->localPosition.x = 7.0f;
    // Moves spread downwards only, so the parent is not listed.
    EXPECT_EQ(Taken(listener), (std::vector<const Transform*>{child}));
    EXPECT_EQ(child->localPosition.x, 7.0f);
    EXPECT_TRUE(Taken(listener).empty()) << "nothing moved since the last take";
    child->localPosition.x = 7.0f;
    child->localScale = Vector3(child->localScale);
    EXPECT_TRUE(Taken(listener).empty()) << "writing the value it already has is no move";
}

TEST_F(Listening, ReadsWritesAndCopiesBehaveAsThePlainValues) {
    Taken(listener);
    // Naming the type converts to a plain vector, while auto on the next line deduces the field
    // type and makes a copy without an owner.
    const Vector3 read = parent->localPosition;
    auto detached = parent->localScale;
    detached.x = 5.0f;
    EXPECT_EQ(read, Vector3(10, 0, 0));
    EXPECT_EQ(parent->localScale, Vector3(2, 2, 2)) << "a copy belongs to no transform";
    EXPECT_EQ(parent->localPosition + Vector3(1, 0, 0), Vector3(11, 0, 0));
    EXPECT_EQ(parent->localScale * 0.5f, Vector3(1, 1, 1));
    EXPECT_TRUE(Taken(listener).empty()) << "reading is not moving";
    other->localRotation = parent->localRotation;
    EXPECT_EQ(other->localRotation, parent->localRotation);
    // Only the side written to is listed; the parent's rotation was merely read.
    EXPECT_EQ(Taken(listener), (std::vector<const Transform*>{other}));
}

TEST_F(Listening, ADestroyedTransformIsListedAsNullAndANewListenerHearsOnlyNewMoves) {
    Taken(listener);
    // The transform is listed on its way out, and by the time the list is read its id no longer
    // finds an object.
    DestroyImmediate(other->gameObject());
    EXPECT_EQ(Taken(listener), (std::vector<const Transform*>{nullptr}));
    parent->localPosition = {0, 0, 0};
    // Opened after the parent moved, so its list starts empty although both transforms are still
    // listed for the first listener.
    const int late = TransformChanges::Listen();
    EXPECT_TRUE(Taken(late).empty());
    child->localPosition = {0, 0, 0};
    // The child already carries the first listener's bit from the parent's move, so this write
    // adds it to the late list alone. The first list keeps parent and child, each once.
    EXPECT_EQ(Taken(late), (std::vector<const Transform*>{child}));
    EXPECT_EQ(Taken(listener), (std::vector<const Transform*>{parent, child}));
    TransformChanges::StopListening(late);
}

// Three objects are loaded, one of them inactive: the tag search finds one of the two enemies, and
// the type search finds two transforms, or three when passed true.
TEST(Lookups, FindByNamePathTagAndType) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Root", "children": [{"name": "Hidden", "active": false, "tag": "Enemy"},
                                      {"name": "Shown", "tag": "Enemy"}]}]})"));
    EXPECT_NE(GameObject::Find("Root/Shown"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Transform>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), 3u);
}

}  // namespace
}  // namespace engine
