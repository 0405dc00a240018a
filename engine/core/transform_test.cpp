#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(glm::length(actual - expected) < 1e-4f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

struct Hierarchy : ::testing::Test {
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
    parent->Translate({0, 0, 1});  // along its own forward, which is world +x
    ExpectNear(child->position(), {13, 0, 0});
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->localScale, {2, 2, 2});
    child->SetParent(parent, false);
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
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), second);
    EXPECT_EQ(child->GetSiblingIndex(), 1);
    EXPECT_THROW(parent->GetChild(2), std::out_of_range);
    EXPECT_EQ(leaf->root(), parent);
    parent->SetParent(leaf);
    EXPECT_TRUE(world.log().Contains("own descendant")) << "no cycles";
    EXPECT_EQ(parent->parent(), nullptr);
}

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
