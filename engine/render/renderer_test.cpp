/*
 * Checks the state held by renderers, materials, meshes, lines, trails and lights, without
 * drawing. RenderWorld writes a material and a mesh into a temporary resource folder, then builds
 * a world on it. Tests load objects that refer to those assets by path and compare what the
 * components report. Because assets are shared, several tests compare pointers to tell an asset
 * from a renderer's own copy.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Two renderers sharing a material, and a unit cube mesh.
class RenderWorld {
public:
    // The resource files are written before the world is built on their folder.
    RenderWorld() {
        dir_.Write("resources/Mats/Skin.json", R"({"type": "Material", "shader": "Standard",
            "colors": {"_Color": [1, 0, 0, 1]}, "floats": {"_Glossiness": 0.5}, "textures": {"_MainTex": "skin"},
            "keywords": ["_EMISSION"], "globalIlluminationFlags": 4})");
        dir_.Write("resources/Meshes/Cube.json", R"({"type": "Mesh",
            "vertices": [[-0.5, -0.5, -0.5], [0.5, 0.5, 0.5], [0.5, -0.5, 0.5]], "triangles": [0, 1, 2]})");
        world_ = std::make_unique<testing::World>(dir_.path());
    }
    testing::World& world() { return *world_; }
    const testing::TempDir& dir() const { return dir_; }

    // Takes the objects as comma-separated JSON without the enclosing list, and returns false when
    // the scene is refused.
    bool Load(const std::string& objects) { return world_->LoadSceneJson(R"({"objects": [)" + objects + "]}").ok(); }

private:
    // Declared before the world so that it is destroyed after it; the folder has to outlast the
    // world that reads from it.
    testing::TempDir dir_;
    std::unique_ptr<testing::World> world_;
};

constexpr const char* kTwoBodies = R"(
    {"name": "A", "components": [{"type": "MeshRenderer", "sharedMaterials": [{"asset": "Mats/Skin"}]}]},
    {"name": "B", "components": [{"type": "MeshRenderer", "sharedMaterials": [{"asset": "Mats/Skin"}]}]})";

TEST(Renderer, ReadingMaterialMakesThisRenderersOwnCopy) {
    RenderWorld w;
    ASSERT_TRUE(w.Load(kTwoBodies)) << w.world().log().Dump();
    auto* a = w.world().Find("A")->GetComponent<Renderer>();
    auto* b = w.world().Find("B")->GetComponent<Renderer>();
    // Loading by path gives the same object the scene's renderers refer to, which makes the
    // pointer comparisons below meaningful.
    Material* asset = Resources::Load<Material>("Mats/Skin");
    EXPECT_EQ(a->sharedMaterial(), asset);

    Material* own = a->material();
    ASSERT_NE(own, asset);
    EXPECT_EQ(own->name, "Skin (Instance)");
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy takes the slot";
    // Recolouring the copy must leave both the asset and the other renderer that uses it as they
    // were.
    own->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(asset->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(b->sharedMaterial(), asset);
    EXPECT_EQ(own->GetFloat("_Glossiness"), 0.5f) << "the copy keeps the values";
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));
}

TEST(Renderer, PropertyBlockOverridesWithoutTouchingMaterials) {
    RenderWorld w;
    ASSERT_TRUE(w.Load(kTwoBodies));
    auto* a = w.world().Find("A")->GetComponent<Renderer>();
    MaterialPropertyBlock block;
    // Blocks are copied in both directions, so edits to `block` reach the renderer only through
    // SetPropertyBlock.
    a->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", Color(0, 0, 1, 1));
    a->SetPropertyBlock(block);
    EXPECT_TRUE(a->HasPropertyBlock());
    MaterialPropertyBlock read;
    a->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color(0, 0, 1, 1));
    // A property the block does not hold reads as zero.
    EXPECT_EQ(read.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(a->sharedMaterial()->color(), Color(1, 0, 0, 1));
    // Clearing the local copy changes nothing on the renderer; setting the emptied block is what
    // removes the override.
    read.Clear();
    a->SetPropertyBlock(read);
    EXPECT_FALSE(a->HasPropertyBlock());
}

TEST(Material, HoldsShaderKeywordsFlagsAndProperties) {
    RenderWorld w;
    Material* material = Resources::Load<Material>("Mats/Skin");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), Shader::Find("Standard"));
    EXPECT_EQ(material->shader()->name, "Standard");
    // The data gives this flag as the number 4, which loads as the enum value.
    EXPECT_EQ(material->globalIlluminationFlags, MaterialGlobalIlluminationFlags::EmissiveIsBlack);
    EXPECT_TRUE(material->HasProperty("_MainTex"));
    EXPECT_FALSE(material->HasProperty("_EmissionColor"));
    EXPECT_EQ(material->GetTexture("_MainTex"), "skin");
    material->DisableKeyword("_EMISSION");
    material->EnableKeyword("_NORMALMAP");
    // Enabling a keyword twice must leave a single entry in the list.
    material->EnableKeyword("_NORMALMAP");
    EXPECT_EQ(material->shaderKeywords(), (std::vector<std::string>{"_NORMALMAP"}));
    // No file describes this shader: asking for a non-empty name is enough to create it, and the
    // material takes over its name.
    Material made(*Shader::Find("QOR/QOR_OutlineGlow"));
    EXPECT_EQ(made.shaderName, "QOR/QOR_OutlineGlow");
    EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST(Mesh, BoundsFollowTheVertices) {
    RenderWorld w;
    Mesh* cube = Resources::Load<Mesh>("Meshes/Cube");
    ASSERT_NE(cube, nullptr);
    // The vertices span -0.5 to 0.5 on each axis, which gives centre 0 and size 1.
    EXPECT_EQ(cube->bounds().center, Vector3(0.0f));
    EXPECT_EQ(cube->bounds().size, Vector3(1.0f));
    Mesh made;
    made.SetVertices({{1, 2, 3}, {3, 2, 1}});
    // The extremes are (1, 2, 1) and (3, 2, 3), so the centre is (2, 2, 2) although no vertex lies
    // there.
    EXPECT_EQ(made.bounds().center, Vector3(2, 2, 2));
    // Two vertices allow only the indices 0 and 1.
    EXPECT_FALSE(made.SetTriangles({0, 1, 2}));
    EXPECT_TRUE(w.world().log().Contains("triangle index 2 is outside the 2 vertices"));
    // These indices are in range, but two of them do not make a whole triangle. Neither refused
    // call leaves triangles behind.
    EXPECT_FALSE(made.SetTriangles({0, 1}));
    EXPECT_TRUE(made.triangles().empty());
}

TEST(Mesh, BadTrianglesInDataFailTheLoad) {
    RenderWorld w;
    // Written after the world was built, which works because the mesh is read only when asked for.
    w.dir().Write("resources/Meshes/Bad.json", R"({"type": "Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0, 4]})");
    EXPECT_EQ(Resources::Load<Mesh>("Meshes/Bad"), nullptr);
    EXPECT_TRUE(w.world().log().Contains("field 'triangles': triangle index 4 is outside the 1 vertices"));
}

TEST(Renderer, BoundsComeFromTheMeshInTheWorld) {
    RenderWorld w;
    ASSERT_TRUE(w.Load(R"(
        {"name": "Box", "transform": {"position": [10, 0, 0], "scale": [2, 2, 2]}, "components": [
            {"type": "MeshFilter", "sharedMesh": {"asset": "Meshes/Cube"}}, {"type": "MeshRenderer"}]},
        {"name": "Bare", "transform": {"position": [0, 3, 0]}, "components": [{"type": "MeshRenderer", "enabled": false}]},
        {"name": "Skin", "transform": {"position": [0, 0, 5]}, "components": [
            {"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "Meshes/Cube"},
             "localBounds": {"center": [0, 1, 0], "size": [1, 2, 1]}}]})"))
        << w.world().log().Dump();
    // The unit cube scaled by 2 has size 2, and the object's position moves its centre to x = 10.
    const Bounds box = w.world().Find("Box")->GetComponent<Renderer>()->bounds();
    EXPECT_EQ(box.center, Vector3(10, 0, 0));
    EXPECT_EQ(box.size, Vector3(2.0f));
    EXPECT_FALSE(w.world().Find("Bare")->GetComponent<Renderer>()->enabled);
    // With no mesh filter the bounds shrink to a point at the object's position, even while the
    // renderer is disabled.
    const Bounds bare = w.world().Find("Bare")->GetComponent<Renderer>()->bounds();
    EXPECT_EQ(bare.center, Vector3(0, 3, 0));
    EXPECT_EQ(bare.size, Vector3(0.0f));
    // The explicit local box wins over the mesh's own: its centre (0, 1, 0) moved by the object's
    // (0, 0, 5) gives (0, 1, 5), and its height of 2 is kept.
    const Bounds skin = w.world().Find("Skin")->GetComponent<Renderer>()->bounds();
    EXPECT_EQ(skin.center, Vector3(0, 1, 5));
    EXPECT_EQ(skin.size, Vector3(1, 2, 1));
}

TEST(LineRenderer, PositionsWidthsAndSpace) {
    RenderWorld w;
    ASSERT_TRUE(w.Load(R"({"name": "Rope", "transform": {"position": [0, 5, 0]}, "components": [
        {"type": "LineRenderer", "useWorldSpace": false, "startWidth": 0.05, "endWidth": 0.05}]})"));
    auto* line = w.world().Find("Rope")->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    // Growing the line fills it with zero points, so index 0 can be read without having been set.
    line->SetPositionCount(3);
    line->SetPosition(2, Vector3(4, 0, 0));
    EXPECT_EQ(line->GetPosition(2), Vector3(4, 0, 0));
    EXPECT_EQ(line->GetPosition(0), Vector3(0.0f));
    // Three points end at index 2, so this write is logged and refused.
    line->SetPosition(3, Vector3(1.0f));
    EXPECT_TRUE(w.world().log().Contains("index 3 is out of bounds (the line has 3 points)"));
    // The points span x from 0 to 4, so the middle is 2, and the object's height of 5 is added. In
    // world space the same points are taken as they stand and y falls back to 0.
    EXPECT_EQ(line->bounds().center, Vector3(2, 5, 0)) << "local points move with the object";
    line->useWorldSpace = true;
    EXPECT_EQ(line->bounds().center, Vector3(2, 0, 0));
    line->SetPositionCount(0);
    EXPECT_TRUE(line->GetPositions().empty());
    EXPECT_EQ(line->startWidth, 0.05f);
}

TEST(TrailRenderer, KeepsRecentPointsWhileEmitting) {
    RenderWorld w;
    ASSERT_TRUE(w.Load(R"({"name": "Blade", "components": [{"type": "TrailRenderer", "time": 0.5}]})"));
    GameObject* blade = w.world().Find("Blade");
    auto* trail = blade->GetComponent<TrailRenderer>();
    // The object moves before each step because trails are recorded as the frame ends. At 60
    // frames a second, a trail time of 0.5 keeps the last 30 of the 60 points.
    for (int frame = 0; frame < 60; ++frame) {
        blade->transform()->Translate(Vector3(1, 0, 0));
        w.world().StepFrames(1);
    }
    EXPECT_EQ(trail->positionCount(), 30) << "the points of the last half second";
    // Turning emission off adds no points but lets old ones expire: after 0.6 seconds all have
    // passed the 0.5 second limit.
    trail->emitting = false;
    w.world().StepSeconds(0.6f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    // Two new frames put points back, so that Clear has something to remove.
    w.world().StepFrames(2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(Light, ShadowsAndTypeFromData) {
    RenderWorld w;
    // The light's kind is stored under "lightType" because "type" already names the component.
    ASSERT_TRUE(w.Load(R"({"name": "Sun", "components": [
        {"type": "Light", "lightType": "Directional", "shadows": "Soft", "intensity": 1.2}]})"));
    auto* light = w.world().Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(light->type, LightType::Directional);
    EXPECT_EQ(light->shadows, LightShadows::Soft);
    light->shadows = LightShadows::Hard;
    EXPECT_FLOAT_EQ(light->intensity, 1.2f);
}

}  // namespace
}  // namespace engine
