/*
 * Runs scene loading, templates, cloning and scene switching through a whole test world built on a
 * temporary data folder. The fixture writes a small project, a scene and a template; a test adds
 * or replaces files before making its World, then loads by name or from JSON text. Two small
 * components registered here supply the fields to be read and the targets to be referenced.
 * Failures are checked by looking for part of the expected message in the world's log, together
 * with what is still loaded afterwards. Scene changes asked of SceneManager are seen only after
 * stepping frames.
 */
#include "engine/scene/scene_builder.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/math/quat.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

enum class Mood { Calm, Angry };

// A plain struct, no component: it is read as an element of a list, and its defaults show what an
// empty `{}` gives.
struct Stat {
    std::string id = "hp";
    float value = 1.0f;
    template <class F> void Fields(F& f) {
        f("id", id);
        f("value", value);
    }
};

// The target of component references. Each test object gives it a different `fillAmount`, so a
// value tells which lamp a reference reached.
class Lamp : public Behaviour {
public:
    float fillAmount = 1.0f;
    template <class F> void Fields(F& f) { f("fillAmount", fillAmount); }
};

// Has one field for each kind of value the reader must handle: number, text, vector, enum, list of
// structs, component reference, object reference and template reference.
class Keeper : public Behaviour {
public:
    int count = 7;
    std::string title = "default";
    Vector3 offset{0.0f};
    Mood mood = Mood::Calm;
    std::vector<Stat> stats;
    // Data names an object here, and the reader takes the Lamp found on it; an object without one
    // is an error.
    Ref<Lamp> lamp;
    Ref<GameObject> other;
    Ref<GameObject> prefab;
    template <class F> void Fields(F& f) {
        f("count", count);
        f("title", title);
        f("offset", offset);
        f("mood", mood);
        f("stats", stats);
        f("lamp", lamp);
        f("other", other);
        f("prefab", prefab);
    }
};
ENGINE_COMPONENT(Lamp);
ENGINE_COMPONENT(Keeper);

}  // namespace
}  // namespace engine
// Stands outside the namespace with the qualified enum name. These are the spellings scene data
// may use for a Mood.
ENGINE_ENUM_NAMES(engine::Mood, "Calm", "Angry");

namespace engine {
namespace {

// Files are written in the constructor but no World is made, so each test can still change the
// data before anything reads it.
struct Scenes : ::testing::Test {
    testing::TempDir data;
    Scenes() {
        // The blank names still take up a number, which puts "UI" at layer 5.
        data.Write("project.json", R"({"layers": ["Default", "", "", "", "", "UI"]})");
        data.Write("scenes/Menu.json", R"({"name": "Menu", "objects": [{"name": "Title"}]})");
        // Both references use the path "Muzzle" without "Enemy/", since paths in a template start
        // below its root.
        data.Write("templates/Enemy.json", R"({"name": "Enemy", "components": [
            {"type": "Keeper", "other": {"ref": "Muzzle"}, "lamp": {"ref": "Muzzle"}}],
            "children": [{"name": "Muzzle", "components": [{"type": "Lamp", "fillAmount": 0.25}]}]})");
    }
};

// The second entry of "stats" is empty on purpose, to show defaults inside a list. "Enemy" is used
// only as a field value, so it is loaded but never placed in the scene.
constexpr const char* kScene = R"({"name": "Level", "objects": [
    {"name": "Canvas", "layer": "UI", "children": [
        {"name": "Lamp", "components": [{"type": "Lamp", "fillAmount": 0.5}]}]},
    {"name": "Keeper", "tag": "Player", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
     "components": [{"type": "Keeper", "title": "hero", "mood": "Angry", "offset": [0, 1, 0],
                     "stats": [{"id": "mana", "value": 5}, {}],
                     "lamp": {"ref": "Canvas/Lamp"}, "other": {"ref": "Canvas"},
                     "prefab": {"template": "Enemy"}}]}]})";

TEST_F(Scenes, ObjectsComponentsAndFieldsLoad) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(kScene)) << world.log().Dump();
    EXPECT_EQ(world.ActiveSceneName(), "Level");
    GameObject* object = world.Find("Keeper");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->tag, "Player");
    EXPECT_NEAR(object->transform()->position().y, 2.0f, 1e-6f);
    // A turn of 90 degrees about y carries the forward axis onto x, which shows that rotations are
    // given in degrees.
    EXPECT_NEAR(object->transform()->forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(world.Find("Canvas")->layer(), 5);
    auto* keeper = object->GetComponent<Keeper>();
    EXPECT_EQ(keeper->count, 7) << "missing fields keep their defaults";
    EXPECT_EQ(keeper->title, "hero");
    EXPECT_EQ(keeper->mood, Mood::Angry);
    ASSERT_EQ(keeper->stats.size(), 2u);
    EXPECT_EQ(keeper->stats[0].id, "mana");
    EXPECT_EQ(keeper->stats[1].id, "hp");
    EXPECT_EQ(keeper->lamp.get(), world.Find("Canvas/Lamp")->GetComponent<Lamp>());
    EXPECT_FLOAT_EQ(keeper->lamp->fillAmount, 0.5f);
    EXPECT_EQ(keeper->other.get(), world.Find("Canvas"));
    // The reference holds the template itself, not a copy of it, which is why it is inactive and
    // why Find does not see it.
    ASSERT_TRUE(keeper->prefab);
    EXPECT_FALSE(keeper->prefab->activeInHierarchy()) << "templates never run";
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
}

// One row of the table below: a name for the test, the scene text, and a part of the message that
// must appear in the log.
struct BadCase {
    const char* name;
    const char* document;
    const char* message;
};

// Inherits the fixture, so the bad documents can name its template and the Menu scene is there to
// fall back on.
class BadScenes : public Scenes, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadScenes, FailWholeAndNameWhere) {
    testing::World world(data.path());
    // A good scene is loaded first, so the test can show that a failed load leaves it active and
    // whole.
    ASSERT_TRUE(world.LoadScene("Menu"));
    EXPECT_FALSE(world.LoadSceneJson(GetParam().document, "scenes/Bad.json"));
    EXPECT_TRUE(world.log().Contains(GetParam().message)) << world.log().Dump();
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    EXPECT_NE(world.Find("Title"), nullptr);
    EXPECT_EQ(world.Find("A"), nullptr) << "nothing of the bad scene is left";
    // A frame must still run after the failed load.
    world.StepFrames(1);
}

// Each row breaks one thing, and the messages pin down the path, the component and the field, with
// list positions counted from 0 as in 'stats[1].value'. In the last row the JSON escapes become a
// real line break and a control character, and the message must show them as visible escapes, so
// that a name cannot split a log line.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScenes,
    ::testing::Values(
        BadCase{"MissingObject",
                R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "other": {"ref": "Nope"}}]}]})",
                "scenes/Bad.json: object 'A', component 'Keeper', field 'other': no object at 'Nope'"},
        BadCase{"UnknownType",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                "scenes/Bad.json: object 'A/B': unknown component type 'Nope'"},
        BadCase{"WrongFieldType",
                R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "count": "many"}]}]})",
                "scenes/Bad.json: object 'A', component 'Keeper', field 'count': expected an integer"},
        BadCase{"NestedField",
                R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "stats": [{}, {"value": true}]}]}]})",
                "field 'stats[1].value': expected a number"},
        BadCase{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fill": 1}]}]})",
                "component 'Lamp', field 'fill': no such field"},
        BadCase{"MissingComponent",
                R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "lamp": {"ref": "A"}}]}]})",
                "field 'lamp': object 'A' has no Lamp"},
        BadCase{"UnknownEnumName", R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "mood": "Sad"}]}]})",
                "field 'mood': unknown name 'Sad'"},
        BadCase{"MissingTemplate",
                R"({"objects": [{"name": "A", "components": [{"type": "Keeper", "prefab": {"template": "Ghost"}}]}]})",
                "field 'prefab': no template 'Ghost'"},
        BadCase{"Malformed", R"({"objects": [)", "scenes/Bad.json: malformed JSON"},
        BadCase{
            "ControlCharactersInNames",
            R"({"objects": [{"name": "A", "children": [{"name": "B\nC", "components": [{"type": "No\u0007pe"}]}]}]})",
            "scenes/Bad.json: object 'A/B\\nC': unknown component type 'No\\x07pe'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, MalformedFileOnDiskIsReportedAndTheSceneStays) {
    data.Write("scenes/Broken.json", "{\"objects\": [");
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadScene("Menu"));
    // This request is carried out in the next frame, so the error appears only after the step.
    SceneManager::LoadScene("Broken");
    world.StepFrames(1);
    EXPECT_TRUE(world.log().Contains("scenes/Broken.json: malformed JSON"));
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
}

TEST_F(Scenes, PersistentObjectsSurviveALoadAndSceneObjectsDoNot) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(kScene));
    GameObject* kept = world.Find("Keeper");
    DontDestroyOnLoad(kept);
    // A Ref turns empty once its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<GameObject> canvas = world.Find("Canvas");
    SceneManager::LoadScene("Menu");
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    EXPECT_FALSE(canvas);
    EXPECT_EQ(world.Find("Keeper"), kept);
    EXPECT_TRUE(kept->activeInHierarchy());
}

TEST_F(Scenes, FindIncludingInactiveLooksOnlyInItsOwnScene) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Level", "objects": [{"name": "Kept"},
        {"name": "Canvas", "children": [{"name": "Panel", "active": false}]}]})"));
    GameObject* kept = world.Find("Kept");
    DontDestroyOnLoad(kept);
    // Now an inactive "Panel" exists in both the persistent scene and the level, so only the scene
    // test in the search can tell them apart.
    kept->name = "Panel";
    kept->SetActive(false);
    Scene& level = SceneManager::GetActiveScene();
    GameObject* panel = level.FindIncludingInactive("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, kept) << "the persistent object is not in the level";
    EXPECT_EQ(panel->transform()->parent(), world.Find("Canvas")->transform());
    EXPECT_EQ(GameObject::Find("Panel"), nullptr) << "the plain find skips inactive objects";
    EXPECT_EQ(level.FindIncludingInactive("Nothing"), nullptr);
}

TEST_F(Scenes, AllObjectsTakesTemplatesAndObjectsMarkedToGoOnlyWhenAsked) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Level", "objects": [{"name": "Shown"},
        {"name": "Hidden", "active": false}, {"name": "Doomed"}]})"));
    // Loading the template puts its two objects, "Enemy" and "Muzzle", into the template store,
    // where the widest scope should find them.
    ASSERT_NE(world.engine().LoadTemplate("Enemy"), nullptr);
    // Destroy only marks the object; it stays in the engine until the frame ends. The calls before
    // the step therefore depend on the `marked` argument.
    Destroy(world.Find("Doomed"));
    const auto names = [](ObjectScope scope, MarkedForDestroy marked) {
        std::vector<std::string> found;
        for (GameObject* object : AllObjects(scope, marked)) found.push_back(object->name);
        return found;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(ObjectScope::LoadedScenes, MarkedForDestroy::Skip), (Names{"Shown", "Hidden"}));
    EXPECT_EQ(names(ObjectScope::LoadedScenes, MarkedForDestroy::Keep), (Names{"Shown", "Hidden", "Doomed"}));
    EXPECT_EQ(names(ObjectScope::Everything, MarkedForDestroy::Skip), (Names{"Shown", "Hidden", "Enemy", "Muzzle"}));
    world.StepFrames(1);
    // After the step even Keep finds no "Doomed", because the object is really gone.
    EXPECT_EQ(names(ObjectScope::LoadedScenes, MarkedForDestroy::Keep), (Names{"Shown", "Hidden"}));
}

TEST_F(Scenes, AsyncLoadWaitsForActivation) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(kScene));
    auto load = SceneManager::LoadSceneAsync("Menu");
    // Without permission to activate, the load stops at 0.9 however many frames pass, and the old
    // scene stays active.
    load->allowSceneActivation = false;
    world.StepFrames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.ActiveSceneName(), "Level");
    load->allowSceneActivation = true;
    // One frame is enough once activation is allowed, as the loading itself was finished before.
    world.StepFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
}

TEST_F(Scenes, AnAdditiveSceneLoadsBesideTheActiveOneAndUnloadsByNameAtTheEndOfTheFrame) {
    data.Write("scenes/Overlay.json", R"({"name": "Overlay", "objects": [{"name": "Board"}]})");
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadScene("Menu"));
    auto load = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    world.StepFrames(2);
    ASSERT_TRUE(load->isDone);
    // An additive load does not change which scene is active.
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    ASSERT_NE(world.Find("Title"), nullptr);
    Ref<GameObject> board = world.Find("Board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->scene(), SceneManager::GetSceneByName("Overlay"));

    auto unload = SceneManager::UnloadSceneAsync("Overlay");
    ASSERT_NE(unload, nullptr);
    // The unload has been accepted, but the objects live on until the step below.
    EXPECT_TRUE(board) << "gone only at the end of the frame";
    world.StepFrames(1);
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(board);
    EXPECT_NE(world.Find("Title"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Overlay"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, UnloadingTheActiveSceneHandsOverToTheAddedOneAndASingleLoadReplacesBoth) {
    data.Write("scenes/Overlay.json", R"({"name": "Overlay", "objects": [{"name": "Board"}]})");
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadScene("Menu"));
    // LoadSceneNow acts at once, with no frame in between, so both scenes are loaded when the
    // unload is asked for.
    ASSERT_TRUE(world.engine().LoadSceneNow("Overlay", LoadSceneMode::Additive));
    SceneManager::UnloadSceneAsync("Menu");
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Overlay");
    EXPECT_EQ(world.Find("Title"), nullptr);

    // Brings the count back to two, so that the single load has both scenes to replace. It names a
    // scene that is already loaded, and one fresh "Menu" must remain.
    ASSERT_TRUE(world.engine().LoadSceneNow("Menu", LoadSceneMode::Additive));
    SceneManager::LoadScene("Menu");
    world.StepFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(world.Find("Board"), nullptr);
}

TEST_F(Scenes, UnloadingAnUnknownOrTheOnlySceneIsRefusedAndLogged) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadScene("Menu"));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(world.log().Contains("Scene 'Nowhere' can't be unloaded: no loaded scene has that name"));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr);
    // Two requests have been refused by now but only one warning is logged, so the two refusals
    // are not logged at the same level.
    EXPECT_EQ(world.log().CountOf(LogType::Warning), 1);
    EXPECT_TRUE(world.log().Contains("Scene 'Menu' is the only loaded scene and is kept"));
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    EXPECT_NE(world.Find("Title"), nullptr);
}

TEST_F(Scenes, InstantiatedTemplatesPointInsideTheirCopy) {
    testing::World world(data.path());
    GameObject* enemy = Resources::Load<GameObject>("Enemy");
    ASSERT_NE(enemy, nullptr) << world.log().Dump();
    // The second copy is made without a place, so comparing the two shows that neither shares
    // objects with the other.
    GameObject* first = Instantiate(*enemy, Vector3(5, 0, 0), Quat::identity());
    GameObject* second = Instantiate(*enemy);
    EXPECT_EQ(first->name, "Enemy(Clone)");
    EXPECT_TRUE(first->activeInHierarchy());
    auto* keeper = first->GetComponent<Keeper>();
    // The field was copied from the template, where it pointed at the template's own Muzzle; it
    // must now point at this copy's.
    EXPECT_EQ(keeper->other.get(), first->transform()->Find("Muzzle")->gameObject());
    EXPECT_FLOAT_EQ(keeper->lamp->fillAmount, 0.25f);
    EXPECT_NE(keeper->lamp.get(), second->GetComponent<Keeper>()->lamp.get());
    // Muzzle has no offset of its own, so its world x is that of the root, 5.
    EXPECT_NEAR(first->transform()->Find("Muzzle")->position().x, 5.0f, 1e-6f);
}

TEST_F(Scenes, ATemplateCopyTakesFieldsOverItsComponentsAndAddsComponentsAndChildren) {
    // Captain is itself made from Enemy. Its "Keeper" entry changes the copied component, its
    // "Lamp" entry adds one, and "Flag" is a new child. The lamp reference names "Flag" although
    // children are built after components, which works because fields are read last.
    data.Write("templates/Captain.json", R"({"name": "Captain", "template": "Enemy", "components": [
        {"type": "Keeper", "count": 3, "lamp": {"ref": "Flag"}, "other": {"ref": "Muzzle"}}, {"type": "Lamp", "fillAmount": 0.75}],
        "children": [{"name": "Flag", "components": [{"type": "Lamp", "fillAmount": 0.5}]}]})");
    testing::World world(data.path());
    // The scene copies Captain in turn, so the references checked below have been redirected by
    // two rounds of cloning.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"template": "Captain"}]})")) << world.log().Dump();
    GameObject* captain = world.Find("Captain");
    ASSERT_NE(captain, nullptr);
    ASSERT_EQ(captain->components().size(), 3u) << "the transform, the copied keeper and the added lamp";
    auto* keeper = captain->GetComponent<Keeper>();
    EXPECT_EQ(keeper->count, 3);
    EXPECT_EQ(keeper->other.get(), world.Find("Captain/Muzzle")) << "paths inside the copy are the template's own";
    // The entry does not mention "title", so the value comes through unchanged from Enemy.
    EXPECT_EQ(keeper->title, "default");
    EXPECT_EQ(keeper->lamp.get(), world.Find("Captain/Flag")->GetComponent<Lamp>());
    EXPECT_FLOAT_EQ(captain->GetComponent<Lamp>()->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(world.Find("Captain/Muzzle")->GetComponent<Lamp>()->fillAmount, 0.25f)
        << "what no entry names keeps the template's values";
    EXPECT_EQ(captain->transform()->GetChild(1)->gameObject()->name, "Flag") << "added children follow the copied ones";
}

TEST_F(Scenes, AnEntryMatchingTwoComponentsOfACopyIsRefused) {
    // Two lamps on one object are allowed in a template; it is the entry laid over the copy that
    // becomes ambiguous.
    data.Write("templates/Twins.json", R"({"name": "Twins", "components": [{"type": "Lamp"}, {"type": "Lamp"}]})");
    testing::World world(data.path());
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [{"template": "Twins", "components": [{"type": "Lamp"}]}]})"));
    EXPECT_TRUE(world.log().Contains("the template's copy has 2 'Lamp' components")) << world.log().Dump();
}

// A cycle can close directly, through other templates, or through a field. 'Loop' has itself as a
// child, 'A' reaches itself by way of 'B', and 'Self' only refers to itself in a "prefab" field.
TEST_F(Scenes, TemplateCyclesAreRefusedNamingTheChain) {
    data.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    // "Slot" is an ordinary object between the two templates; the chain in the message lists
    // templates only.
    data.Write("templates/A.json", R"({"name": "A", "children": [{"name": "Slot", "children": [{"template": "B"}]}]})");
    data.Write("templates/B.json", R"({"name": "B", "children": [{"template": "A"}]})");
    data.Write("templates/Self.json",
               R"({"name": "Self", "components": [{"type": "Keeper", "prefab": {"template": "Self"}}]})");
    testing::World world(data.path());
    const struct {
        const char* root;
        const char* chain;
    } cases[] = {{"Loop", "template cycle: 'Loop' includes 'Loop'"},
                 {"A", "template cycle: 'A' includes 'B' includes 'A'"},
                 {"Self", "template cycle: 'Self' includes 'Self'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        // Cleared for each case, so a message left by an earlier one cannot satisfy the check.
        world.log().Clear();
        EXPECT_FALSE(world.LoadSceneJson(std::string(R"({"objects": [{"template": ")") + c.root + R"("}]})"));
        EXPECT_TRUE(world.log().Contains(c.chain)) << world.log().Dump();
    }
    EXPECT_TRUE(world.LoadSceneJson(R"({"objects": [{"template": "Enemy"}, {"template": "Enemy"}]})"))
        << "a template used twice is no cycle";
}

// A chain of `depth` objects, each the only child of the one before.
std::string Chain(int depth, const std::string& leaf = R"({"name": "Leaf"})") {
    std::string text;
    // For a depth of 3 the loop writes two opening parents, then the leaf follows, and two
    // closings end it. A depth of 1 gives the leaf alone.
    for (int i = 1; i < depth; ++i) text += R"({"name": "L", "children": [)";
    text += leaf;
    for (int i = 1; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(Scenes, HierarchiesDeeperThanTheLimitAreRefusedWithoutRecursingThere) {
    constexpr int kLimit = SceneBuilder::kMaxDepth;
    testing::World world(data.path());
    // Exactly at the limit is allowed. The text opens 2001 brackets at once: two for the document
    // and its list, two for each of 999 parents, and one for the leaf.
    EXPECT_TRUE(world.LoadSceneJson(R"({"objects": [)" + Chain(kLimit) + "]}")) << world.log().Dump();
    // One level more opens 2003, still below the raw text limit of 2064, so it is the builder's
    // own depth check that answers.
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [)" + Chain(kLimit + 1) + "]}"));
    EXPECT_TRUE(world.log().Contains("objects nest deeper than 1000 levels")) << world.log().Dump();

    // Here 40001 brackets would be open at once, so the text is refused by the nesting scan, with
    // a different message from the builder's.
    data.Write("scenes/Abyss.json", R"({"objects": [)" + Chain(20000) + "]}");
    world.log().Clear();
    EXPECT_FALSE(world.LoadScene("Abyss"));
    EXPECT_TRUE(world.log().Contains("scenes/Abyss.json: nested deeper than 2064 levels")) << world.log().Dump();

    // The template is 501 levels high, within the limit by itself.
    data.Write("templates/Half.json", Chain(kLimit / 2 + 1));
    world.log().Clear();
    // Its root lands at depth 501, and 501 + 501 - 1 = 1001 is one too many, though neither part
    // is too deep alone.
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [)" + Chain(kLimit / 2 + 1, R"({"template": "Half"})") + "]}"));
    EXPECT_TRUE(world.log().Contains("objects nest deeper than 1000 levels")) << "the template's depth counts";
    // One parent fewer puts the root at depth 500 and the deepest object at exactly 1000.
    EXPECT_TRUE(world.LoadSceneJson(R"({"objects": [)" + Chain(kLimit / 2, R"({"template": "Half"})") + "]}"));
}

TEST_F(Scenes, LayerNamesPastTheThirtySecondAreRefused) {
    std::string layers = R"("Default")";
    // Together with "Default" this makes 40 names, and each name L<i> stands at number i: L31 is
    // the last usable layer and L32 the first refused.
    for (int i = 1; i < 40; ++i) layers += ", \"L" + std::to_string(i) + "\"";
    data.Write("project.json", "{\"layers\": [" + layers + "]}");
    testing::World world(data.path());
    EXPECT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "A", "layer": "L31"}]})"));
    EXPECT_EQ(world.Find("A")->layer(), 31);
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [{"name": "B", "layer": "L32"}]})"));
    EXPECT_TRUE(world.log().Contains("object 'B': unknown layer 'L32': a layer is one of the first 32 names"))
        << world.log().Dump();
}

TEST_F(Scenes, RunTimeCopiesStillUseIds) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(kScene));
    auto* keeper = world.Find("Keeper")->GetComponent<Keeper>();
    GameObject* copy = Instantiate(*world.Find("Keeper"));
    // The lamp hangs below Canvas, which is not part of what is copied, so the copy keeps pointing
    // at the original lamp.
    EXPECT_EQ(copy->GetComponent<Keeper>()->lamp.get(), keeper->lamp.get()) << "outside the copy: the same lamp";
    const json written = FieldCodec<Keeper>::Write(*keeper);
    // Outside a scene build a reference is written as an id, not a path, and reading it back in
    // the same run finds the same object.
    EXPECT_TRUE(written["other"].contains("id"));
    Keeper overwritten;
    Json::FromJsonOverwrite(written, overwritten);
    EXPECT_EQ(overwritten.other.get(), world.Find("Canvas"));
}

TEST_F(Scenes, JsonCopyIsDeep) {
    Stat original{"speed", 3.5f};
    Stat copy = Json::Copy(original);
    copy.value = 1.0f;
    EXPECT_FLOAT_EQ(original.value, 3.5f);
    EXPECT_EQ(copy.id, "speed");
    Stat overwritten;
    // Unlike scene data, this kind of reading lets an unknown key pass. The missing "id" keeps its
    // default, and the integer 9 is accepted for a float.
    Json::FromJsonOverwrite(json{{"value", 9}, {"unknown", 1}}, overwritten);
    EXPECT_EQ(overwritten.id, "hp");
    EXPECT_FLOAT_EQ(overwritten.value, 9.0f);
}

}  // namespace
}  // namespace engine
