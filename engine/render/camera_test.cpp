/*
 * Runs cameras in small worlds loaded from scene JSON and checks screen size, projection, field
 * loading, the choice of main camera, frustum planes, command buffers and render events.
 * CameraWorld supplies the common case: one tagged camera, moved and turned so that a mistake in
 * position or rotation shows up in the results. Two parameterised suites run one test body over
 * both projections and over a table of boxes. The last test records into a CommandBuffer with no
 * camera involved.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/geometry_utility.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// A scene with a main camera; `cameraFields` adds to the camera's data.
class CameraWorld {
public:
    // The fields are pasted right after the component's type, so a value that is not empty must
    // start with a comma. The project file is written first because the World constructor reads
    // it.
    explicit CameraWorld(const std::string& cameraFields = "", const std::string& project = "{}") {
        dir_.Write("project.json", project);
        world_ = std::make_unique<testing::World>(dir_.path());
        world_->LoadSceneJson(R"({"objects": [
            {"name": "Eye", "tag": "MainCamera", "transform": {"position": [0, 1, -10], "rotation": [10, 20, 0]},
             "components": [{"type": "Camera")" +
                              cameraFields + R"(}]}]})");
    }
    testing::World& world() { return *world_; }
    // Dereferences main(), so it needs the camera to stay enabled and tagged.
    Camera& camera() { return *Camera::main(); }

private:
    // Members are destroyed in reverse order, so the world goes before the directory it was loaded
    // from.
    testing::TempDir dir_;
    std::unique_ptr<testing::World> world_;
};

// Removes the part of the offset that runs along the ray and measures the rest, which needs a
// direction of unit length. It measures to the whole line, so a point behind the origin can also
// give zero.
float DistanceToRay(const Ray& ray, const Vector3& point) {
    const Vector3 offset = point - ray.origin;
    return glm::length(offset - ray.direction * glm::dot(offset, ray.direction));
}

TEST(Camera, ScreenSizeComesFromTheProjectOrDefaults) {
    {
        // The inner block ends this world before the next ones are built.
        CameraWorld sized("", R"({"screen": {"width": 800, "height": 600}})");
        EXPECT_EQ(sized.camera().pixelWidth(), 800);
        EXPECT_EQ(sized.camera().pixelHeight(), 600);
    }
    // One case each for a negative, a zero, a fractional, a too large and a quoted size. The value
    // 1e12 is whole but does not fit an int.
    for (const char* bad : {R"({"width": -5})", R"({"height": 0})", R"({"width": 800.5})", R"({"width": 1e12})",
                            R"({"height": "600"})"}) {
        testing::TempDir dir;
        dir.Write("project.json", std::string(R"({"screen": )") + bad + "}");
        try {
            // The constructor itself must throw, so the next line is reached only if the bad size
            // was accepted.
            testing::World refused(dir.path());
            ADD_FAILURE() << bad << " was taken";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("is not a positive integer"), std::string::npos) << e.what();
        }
    }
    // A screen object without sizes falls back on the defaults, just like a project without the
    // object.
    CameraWorld plain("", R"({"screen": {}})");
    EXPECT_EQ(plain.camera().pixelWidth(), 1920);
    EXPECT_EQ(plain.camera().pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(plain.camera().aspect(), 1920.0f / 1080.0f);
}

class Projection : public ::testing::TestWithParam<const char*> {};

TEST_P(Projection, ScreenPointAndRayAreInverseInFront) {
    CameraWorld w(GetParam());
    const Camera& camera = w.camera();
    // All four points lie in front of the camera, where the conversions can be undone. The last is
    // only about 1.4 units away from it.
    const Vector3 points[] = {{0, 1, 0}, {3, -1, 5}, {-4, 2.5f, 20}, {1, 1, -9}};
    for (const Vector3& point : points) {
        const Vector3 screen = camera.WorldToScreenPoint(point);
        ASSERT_GT(screen.z, 0.0f) << "in front";
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(DistanceToRay(ray, point), 1e-3f);
        // DistanceToRay would also accept a ray pointing the wrong way, so the direction needs its
        // own check.
        EXPECT_GT(glm::dot(point - ray.origin, ray.direction), 0.0f) << "the point lies ahead along the ray";
        const Vector3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_LT(glm::length(back - point), 1e-3f);
    }
    // Five units straight back must come out as z = -5: the sign is what marks a point as behind.
    const Vector3 behind = camera.transform()->position() - camera.transform()->forward() * 5.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint(behind).z, -5.0f, 1e-4f);
    // The z of 0 passed here is ignored; the ray still starts on the near plane, as the last check
    // of this test confirms.
    const Ray centre = camera.ViewportPointToRay(Vector3(0.5f, 0.5f, 0.0f));
    EXPECT_LT(glm::length(centre.direction - camera.transform()->forward()), 1e-5f);
    EXPECT_NEAR(glm::dot(centre.origin - camera.transform()->position(), centre.direction), camera.nearClipPlane,
                1e-4f);
}

// The empty string keeps the default perspective view; the other value switches to an orthographic
// one 16 units high.
INSTANTIATE_TEST_SUITE_P(Both, Projection, ::testing::Values("", R"(, "orthographic": true, "orthographicSize": 8)"));

TEST(Camera, LayerCullDistancesComeFromSceneData) {
    {
        // Ten values are given for 32 layers, so index 9 is the last one set and the rest keep
        // their 0.
        CameraWorld w(R"(, "layerCullDistances": [0, 50, 0, 0, 0, 0, 0, 0, 0, 120])");
        EXPECT_EQ(w.camera().layerCullDistances[1], 50.0f);
        EXPECT_EQ(w.camera().layerCullDistances[9], 120.0f);
        EXPECT_EQ(w.camera().layerCullDistances[31], 0.0f) << "layers not given keep the far plane";
    }

    testing::World bad;
    std::string tooMany = "[";
    // Builds 33 items, one more than there are layers. The load must fail with a message instead
    // of cutting the list short.
    for (int i = 0; i < 33; ++i) tooMany += i ? ", 1" : "1";
    EXPECT_FALSE(bad.LoadSceneJson(R"({"objects": [{"name": "Eye", "components": [
        {"type": "Camera", "layerCullDistances": )" +
                                   tooMany + "]}]}]}"));
    EXPECT_TRUE(bad.log().Contains("field 'layerCullDistances': expected an array of at most 32 items"))
        << bad.log().Dump();
}

TEST(Camera, ViewportCornersMatchTheFieldOfView) {
    CameraWorld w(R"(, "fieldOfView": 90)");
    Camera& camera = w.camera();
    // At the origin with the identity rotation (w comes first), world space equals camera space
    // and the numbers below can be worked out by hand.
    camera.transform()->SetPositionAndRotation(Vector3(0.0f), Quaternion(1, 0, 0, 0));
    // At 90 degrees the half height at distance 2 is 2 * tan(45 degrees) = 2 and the half width is
    // aspect * 2, so this point is exactly the top right corner.
    const Vector3 topRight = camera.WorldToViewportPoint(Vector3(camera.aspect() * 2.0f, 2.0f, 2.0f));
    EXPECT_NEAR(topRight.x, 1.0f, 1e-5f);
    EXPECT_NEAR(topRight.y, 1.0f, 1e-5f);
    EXPECT_NEAR(topRight.z, 2.0f, 1e-5f);
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(0, 0, 7));
    // A point on the camera's axis lands mid-screen at any distance: half of the default 1920 by
    // 1080.
    EXPECT_NEAR(screen.x, 960.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 540.0f, 1e-3f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMain) {
    testing::World world;
    // Side is enabled but untagged, A is tagged but disabled, and B is both tagged and enabled, so
    // B alone qualifies at first.
    world.LoadSceneJson(R"({"objects": [
        {"name": "Side", "components": [{"type": "Camera"}]},
        {"name": "A", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
        {"name": "B", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    EXPECT_EQ(Camera::main()->gameObject()->name, "B");
    world.Find("A")->GetComponent<Camera>()->enabled = true;
    // A stands before B in the scene but was enabled after it, so B stays main: the order of
    // enabling counts, not the order in the scene.
    EXPECT_EQ(Camera::main()->gameObject()->name, "B") << "enabled later";
    world.Find("B")->SetActive(false);
    EXPECT_EQ(Camera::main()->gameObject()->name, "A");
    world.Find("A")->GetComponent<Camera>()->enabled = false;
    EXPECT_EQ(Camera::main(), nullptr);
    // Side is still listed, though without the tag it cannot be main.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

struct BoxCase {
    Vector3 centre;  // in camera space: z forward
    float size;
    bool visible;
};

class Frustum : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Frustum, BoxesInsideOrAcrossTheViewPass) {
    const BoxCase c = GetParam();
    // The far plane is pulled in from 1000 to 100 so that the table can place boxes on both sides
    // of it.
    CameraWorld w(R"(, "farClipPlane": 100)");
    const Camera& camera = w.camera();
    // Only the centre follows the camera's pose; the box stays aligned to the world axes.
    const Vector3 centre = camera.transform()->TransformPoint(c.centre);
    const auto planes = GeometryUtility::CalculateFrustumPlanes(camera);
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(centre, Vector3(c.size))), c.visible);
}

// At distance 10 the default 60 degrees give a half height of about 5.8 and a half width of about
// 10.3, so x = 60 and y = 30 are far outside. The box at 100.2 has its centre past the far plane
// but reaches back across it. The one at 0.1 lies wholly before the near plane at 0.3, while the
// box of size 2 around the camera crosses that plane.
INSTANTIATE_TEST_SUITE_P(Table, Frustum,
                         ::testing::Values(BoxCase{{0, 0, 10}, 1, true}, BoxCase{{0, 0, -10}, 1, false},
                                           BoxCase{{0, 0, 150}, 1, false}, BoxCase{{0, 0, 100.2f}, 1, true},
                                           BoxCase{{60, 0, 10}, 1, false}, BoxCase{{0, 0, 0.1f}, 0.1f, false},
                                           BoxCase{{0, 30, 10}, 1, false}, BoxCase{{0, 0, 0}, 2, true}));

TEST(Camera, FrustumPlanesPointInward) {
    CameraWorld w;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(w.camera());
    const Vector3 inside = w.camera().transform()->TransformPoint(Vector3(0, 0, 5));
    // Five units ahead on the axis is between the near and far planes and within the sides, so
    // each distance must be positive.
    for (const Plane& plane : planes) EXPECT_GT(plane.GetDistanceToPoint(inside), 0.0f);
    // The camera sits 0.3 behind its near plane, hence the negative distance. This also fixes
    // index 4 as the near plane.
    EXPECT_NEAR(planes[4].GetDistanceToPoint(w.camera().transform()->position()), -0.3f, 1e-4f) << "near plane";
}

TEST(Camera, CommandListsAttachByEventAndFramesEndWithRenderNotices) {
    testing::World world;
    // Late comes first in the scene but has the higher depth, so the notices below can only match
    // if cameras are ordered by depth.
    world.LoadSceneJson(R"({"objects": [
        {"name": "Late", "components": [{"type": "Camera", "depth": 5}]},
        {"name": "Early", "components": [{"type": "Camera", "depth": -1}]}]})");
    Camera* late = world.Find("Late")->GetComponent<Camera>();
    auto buffer = std::make_unique<CommandBuffer>();
    buffer->name = "outline";
    late->AddCommandBuffer(CameraEvent::AfterForwardAlpha, buffer.get());
    // Pins the enumerator's number, which counts from 0; adding or moving an entry before it would
    // break this.
    EXPECT_EQ(static_cast<int>(CameraEvent::AfterForwardAlpha), 17);
    EXPECT_EQ(late->GetCommandBuffers(CameraEvent::AfterForwardAlpha).size(), 1u);
    EXPECT_TRUE(late->GetCommandBuffers(CameraEvent::AfterEverything).empty());

    std::vector<std::string> notices;
    Camera::onPreRender().Subscribe([&](Camera& c) { notices.push_back("pre " + c.gameObject()->name); });
    Camera::onPostRender().Subscribe([&](Camera& c) { notices.push_back("post " + c.gameObject()->name); });
    // One frame gives each camera its pre and post notice together, before the next camera starts.
    world.StepFrames(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"pre Early", "post Early", "pre Late", "post Late"}));

    late->RemoveCommandBuffer(CameraEvent::AfterForwardAlpha, buffer.get());
    EXPECT_EQ(late->commandBufferCount(), 0);
    late->AddCommandBuffer(CameraEvent::AfterForwardAlpha, buffer.get());
    // The camera holds a Ref and does not own the buffer, so destroying it here, without a remove
    // call, must bring the count back to zero.
    buffer.reset();
    EXPECT_EQ(late->commandBufferCount(), 0) << "a destroyed list is gone from the camera";
}

TEST(CommandBuffer, RecordsCommandsAndCountsHeldTargets) {
    testing::World world;
    CommandBuffer buffer;
    const int silhouette = Shader::PropertyToID("_SilhouetteBuffer");
    // Asking again for the same name must return the same id, since the id is also what names the
    // temporary target below.
    EXPECT_EQ(Shader::PropertyToID("_SilhouetteBuffer"), silhouette);
    EXPECT_EQ(Shader::PropertyName(silhouette), "_SilhouetteBuffer");
    buffer.SetRenderTarget(BuiltinRenderTextureType::CameraTarget);
    buffer.GetTemporaryRT(silhouette, 1920, 1080, 0, FilterMode::Point, GraphicsFormat::R8_UNorm);
    buffer.SetGlobalVector(Shader::PropertyToID("_AxisWidth"), Vector4(1.5f, 0, 0, 0));
    buffer.Blit(silhouette, BuiltinRenderTextureType::CameraTarget, nullptr, 5);
    // One target was taken and none released yet; the blit that reads it does not change the
    // count.
    EXPECT_EQ(buffer.heldTemporaryTargets(), 1);
    buffer.ReleaseTemporaryRT(silhouette);
    EXPECT_EQ(buffer.heldTemporaryTargets(), 0);
    EXPECT_EQ(buffer.Count(RenderCommandType::Blit), 1);
    // The blit was the fourth call recorded, so it sits at index 3, and the release recorded after
    // it does not move it.
    const RenderCommand& blit = buffer.commands()[3];
    EXPECT_EQ(blit.source, RenderTargetIdentifier(silhouette));
    EXPECT_EQ(blit.destination.builtin, BuiltinRenderTextureType::CameraTarget);
    EXPECT_EQ(blit.pass, 5);
    buffer.Clear();
    EXPECT_TRUE(buffer.commands().empty());
}

}  // namespace
}  // namespace engine
