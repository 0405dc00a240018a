/*
 * Checks that Json::Copy of a record gives the same result as writing it to JSON and reading that
 * into a fresh one. Payload mixes references, containers, pointers, optionals and nested records,
 * and JsonCopy fills it with values chosen so that a wrong copy shows. The tests compare the copy
 * with the round trip, change the copy to see that the original stays as it was, and expect an
 * enum value without a name to throw on both routes. Records list their fields through one Fields
 * template, which serves reading and writing alike.
 */
#include "engine/core/fields_json.h"

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/math/quat.h"
#include "engine/testing/world.h"

namespace engine {

// A value with a codec of its own and no direct copy: written as text, read back rounded.
struct Tenths {
    float value = 0.0f;
};

// Writing keeps one decimal, which makes the route through text visible: 1.26 is written as "1.3"
// and read back as 1.3, while a plain member copy would keep 1.26.
template <> struct FieldCodec<Tenths> {
    static void Read(const json& v, Tenths& out, FieldReader& r, std::string_view f) {
        if (!v.is_string()) r.Fail(f, "expected a string");
        out.value = std::stof(v.get<std::string>());
    }
    static json Write(const Tenths& v) { return fmt::format("{:.1f}", v.value); }
};

enum class TestMode { Calm, Angry };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TestMode, "Calm", "Angry");

namespace engine {
namespace {

using Mode = TestMode;

struct Modifier {
    Mode mode = Mode::Calm;
    float amount = 1.0f;
    std::string stat;
    int cache = 0;  // not in the field list

    template <class F> void Fields(F& f) {
        f("mode", mode);
        f("amount", amount);
        f("stat", stat);
    }
};

// A reference that, like the by-name ones, fills its name while it is read.
struct Named {
    Ref<GameObject> object;
    std::string name;

    template <class F> void Fields(F& f) {
        f("object", object);
        f("name", name);
        // Runs on reading only, and after both fields are in, since it needs the object to take
        // the name from. A name that was read is kept; an empty one is filled, here with "Hero".
        if constexpr (std::is_same_v<F, FieldReader>)
            if (name.empty() && object) name = object->name;
    }
};

struct Payload {
    std::vector<Ref<GameObject>> pool;
    Ref<GameObject> gone;
    Named target;
    Modifier main;
    std::vector<Modifier> modifiers;
    std::shared_ptr<Modifier> shared;
    std::shared_ptr<Modifier> none;
    std::map<std::string, Modifier> byName;
    std::array<int, 3> counts{};
    std::vector<std::string> tags;
    Quaternion turn{1.0f, 0.0f, 0.0f, 0.0f};
    Color colour{1.0f};
    Tenths rounded;
    std::uint64_t big = 0;
    std::optional<float> limit;
    std::optional<Ref<GameObject>> lastHit;
    int derived = 0;           // listed through a value made on the fly
    std::string runtime = "";  // not in the field list

    template <class F> void Fields(F& f) {
        f("pool", pool);
        f("gone", gone);
        f("target", target);
        f("main", main);
        f("modifiers", modifiers);
        f("shared", shared);
        f("none", none);
        f("byName", byName);
        f("counts", counts);
        f("tags", tags);
        f("turn", turn);
        f("colour", colour);
        f("rounded", rounded);
        f("big", big);
        f("limit", limit);
        f("lastHit", lastHit);
        // With derived at 21 this writes 42; reading puts 42 into the local and the last line
        // halves it to 21 again. Without that assignment the value read would be lost with the
        // local.
        int twice = derived * 2;
        f("twice", twice);
        if constexpr (std::is_same_v<F, FieldReader>) derived = twice / 2;
    }
};

struct JsonCopy : ::testing::Test {
    testing::World world;
    // Must stay below world: members are initialised in the order they are declared, and this one
    // uses the world's engine.
    GameObject* hero = world.engine().CreateGameObject("Hero");
    Payload original;

    JsonCopy() {
        // Referenced while it is alive and destroyed as the last step, so that gone and lastHit
        // are left naming an object that no longer exists.
        GameObject* doomed = world.engine().CreateGameObject("Doomed");
        original.pool = {hero, nullptr};
        original.gone = doomed;
        original.target.object = hero;
        // The last value in each of these lists is cache. It is non-zero so that a copy which took
        // it along would fail the checks for 0.
        original.main = {Mode::Angry, 2.5f, "Strength", 9};
        original.modifiers = {{Mode::Angry, -1.0f, "Speed", 3}, {}};
        original.shared = std::make_shared<Modifier>(Modifier{Mode::Angry, 4.0f, "Armour", 5});
        original.byName["fire"] = {Mode::Calm, 0.5f, "Heat", 1};
        original.counts = {1, 2, 3};
        original.tags = {"A", "B"};
        original.turn = Quat::Euler(10, 20, 30);
        original.colour = {0.5f, 0.25f, 1.0f, 0.0f};
        original.rounded.value = 1.26f;
        // A double cannot hold this value exactly, so if just one of the two routes went through
        // floating point, the dumps would differ.
        original.big = std::numeric_limits<std::uint64_t>::max();
        original.limit = 2.5f;
        original.lastHit = Ref<GameObject>(doomed);
        original.derived = 21;
        original.runtime = "kept out";
        DestroyImmediate(doomed);
    }

    // Reads into a default-made record, so whatever Fields does not list keeps its initial value
    // in the result.
    template <class R> static R RoundTrip(const R& record) {
        R copy;
        Json::FromJsonOverwrite(Json::ToJson(record), copy);
        return copy;
    }
};

TEST_F(JsonCopy, GivesWhatTheJsonRoundTripGives) {
    // The yardstick is the round trip and not the original, because reading changes some values:
    // target.name goes from empty to "Hero", and rounded from 1.26 to 1.3.
    const Payload expected = RoundTrip(original);
    const Payload copy = Json::Copy(original);
    EXPECT_EQ(Json::ToJson(copy).dump(), Json::ToJson(expected).dump());
    EXPECT_EQ(copy.pool.at(0).get(), hero);
    EXPECT_FALSE(copy.gone.assigned()) << "a reference to a destroyed object is none, not a stale id";
    EXPECT_EQ(copy.target.name, "Hero") << "the read hook of a nested record runs";
    EXPECT_FLOAT_EQ(copy.rounded.value, 1.3f) << "a codec without a direct copy goes through its JSON";
    EXPECT_EQ(copy.derived, 21);
    EXPECT_EQ(copy.main.cache, 0);
    EXPECT_EQ(copy.modifiers.at(0).cache, 0);
    EXPECT_EQ(copy.shared->cache, 0);
    EXPECT_EQ(copy.byName.at("fire").cache, 0);
    EXPECT_EQ(copy.runtime, "");
    EXPECT_EQ(copy.none, nullptr);
    EXPECT_EQ(copy.limit, 2.5f);
    EXPECT_FALSE(copy.lastHit.has_value()) << "a reference to nothing writes as null, which reads as none";
}

TEST_F(JsonCopy, SharesNothingMutableWithTheOriginal) {
    const std::string before = Json::ToJson(original).dump();
    Payload copy = Json::Copy(original);
    // Stops the test on failure, since the next line writes through this pointer and would change
    // the original if both shared it.
    ASSERT_NE(copy.shared, original.shared);
    copy.shared->amount = 99.0f;
    copy.modifiers.at(0).stat = "Changed";
    copy.byName.at("fire").amount = 99.0f;
    copy.main.stat = "Changed";
    copy.tags.push_back("C");
    EXPECT_EQ(Json::ToJson(original).dump(), before);
    EXPECT_FLOAT_EQ(original.shared->amount, 4.0f);
    EXPECT_EQ(original.modifiers.at(0).stat, "Speed");
    EXPECT_FLOAT_EQ(original.byName.at("fire").amount, 0.5f);
    EXPECT_EQ(original.main.stat, "Strength");
    EXPECT_EQ(original.tags.size(), 2u);
}

struct Moody {
    Mode mode = Mode::Calm;
    template <class F> void Fields(F& f) { f("mode", mode); }
};

TEST_F(JsonCopy, AnEnumValueWithoutANameFailsAsTheJsonPathDoes) {
    // The named values are 0 and 1. The enum's underlying type is int, so 7 is a legal value to
    // hold but has no name to be written as.
    const Moody bad{static_cast<Mode>(7)};
    EXPECT_THROW(Json::Copy(bad), LoadError);
    EXPECT_THROW(RoundTrip(bad), LoadError);
}

}  // namespace
}  // namespace engine
