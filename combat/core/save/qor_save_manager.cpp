/*
 * Saves the state of scene objects as JSON text, encrypted and Base64-coded when a key is given,
 * and loads it back, through a file or a string held by the caller. A save turns the chosen
 * objects into records, merges them with earlier records of persistent names, seals that list and
 * stores it as a string inside a master record, which is sealed again. A load first decrypts,
 * parses and checks the texts, then matches records to scene objects by name and changes them. The
 * Manager singleton, claimed in Awake, carries the current master and the last record list from
 * one save to the next.
 */
#include "combat/core/save/qor_save_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <deque>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon_pick_up.h"
#include "combat/core/save/qor_save_json.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/application.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/scene/json_nesting.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/durable_file.h"
#include "engine/store/pref_store.h"

namespace QORToolkit {

namespace fs = std::filesystem;
using engine::json;
using engine::Quoted;

namespace {

constexpr const char* kSettings = "QOR_SaveManager";
constexpr const char* kSavesFolder = "Saves";
// Used both when a save is written and when Awake sweeps up leftovers; the two must agree or the
// sweep finds nothing.
constexpr std::string_view kTempMark = ".tmp";

// ---------------------------------------------------------------- JSON text

// An ASCII character that JSON text must escape, spelt as the JSON library spells it.
void AppendEscape(std::string& out, char c) {
    // The two strings pair up by index: a newline is at index 4 of kShort, and index 4 of kLetter
    // is 'n', so it is written as \n. An entry added to one needs its partner at the same place in
    // the other.
    constexpr std::string_view kShort = "\"\\\b\t\n\f\r";
    constexpr std::string_view kLetter = "\"\\btnfr";
    if (const auto at = kShort.find(c); at != std::string_view::npos) {
        out += '\\';
        out += kLetter[at];
        return;
    }
    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
}

// A JSON string. The big texts of a save (component JSON, Base64) are plain ASCII, escaped here
// in runs; other text is left to the JSON library, which checks its UTF-8.
void AppendText(std::string& out, std::string_view text) {
    // One byte of 0x80 or above sends the whole text to the library, whose dump throws on invalid
    // UTF-8. The cast matters where char is signed: such bytes would be negative and the test
    // would not see them.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        out += json(text).dump();
        return;
    }
    out += '"';
    const auto plain = [](char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; };
    // Each pass copies a run of plain characters in one append and then escapes the character that
    // ended it. The text a"b is written as a, then \", then b; a text without special characters
    // takes a single pass.
    for (auto at = text.begin(); at != text.end();) {
        const auto special = std::find_if_not(at, text.end(), plain);
        out.append(at, special);
        if (special == text.end()) break;
        AppendEscape(out, *special);
        at = special + 1;
    }
    out += '"';
}

// A save text is player data: it gets the data files' nesting limit on the raw text, before any
// parser or recursive walk sees it. False with the reason when it is not JSON.
bool ParseSaveText(std::string_view text, json& out, std::string& error) {
    if (engine::NestsTooDeeply(text)) {
        error = fmt::format("a save text nests deeper than {} levels", engine::kMostJsonNesting);
        return false;
    }
    // ParseSaveJson reports bad text by throwing; here that becomes false with the library's
    // message, so callers have one way of handling failure.
    try {
        out = ParseSaveJson(text);
        return true;
    } catch (const json::exception& failure) {
        error = failure.what();
        return false;
    }
}

// Reads the members present in the JSON over the record; false with the reason when it is not
// of the record's shape.
template <class R> bool ReadRecord(const json& value, R& record, std::string& error) {
    // Members absent from the JSON keep the value the record came with, which PlanLoad uses for
    // its defaults. After false the callers drop the record, so it need not be intact.
    try {
        engine::Json::FromJsonOverwrite(value, record);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

// The second step runs only if the first succeeded, so the error is that of the step that failed.
template <class R> bool ReadRecordText(const std::string& text, R& record, std::string& error) {
    json parsed;
    return ParseSaveText(text, parsed, error) && ReadRecord(parsed, record, error);
}

// ---------------------------------------------------------------- settings and files

std::string Setting(const char* key) {
    // The constructor reads its defaults through here, so a missing engine, section or key, or a
    // value that is not a string, gives an empty string instead of an exception.
    const engine::Engine* current = engine::Engine::TryCurrent();
    if (!current) return {};
    const json& project = current->project();
    const auto section = project.find(kSettings);
    if (section == project.end() || !section->is_object()) return {};
    const auto value = section->find(key);
    return value != section->end() && value->is_string() ? value->get<std::string>() : std::string();
}

std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns the number of characters written, or 0 if the buffer is too small, so the
    // result is then empty and not built from unset bytes. The format follows the C locale and is
    // meant for display, not for sorting.
    return std::string(text, std::strftime(text, sizeof text, "%x %X", &local));
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    // Opening at the end makes tellg return the size, so the buffer is allocated once. Binary mode
    // keeps that size equal to the bytes read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    // A file that cannot be opened or measured ends here with -1. An empty file has size 0 and
    // gives an empty string, which is not the same as a failure.
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A short read, as when the file shrinks after being measured, counts as a failure and no
    // partial text is returned.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return std::nullopt;
    return text;
}

// ---------------------------------------------------------------- the cipher around a text

std::optional<std::string> SealText(const std::string& text, const std::string& CryptoKey) {
    // An empty key means the text is kept as plain JSON; OpenText applies the same rule, so both
    // sides must be given the same key.
    if (CryptoKey.empty()) return text;
    const auto bytes = QOR_SaveManager::Encrypt(text, CryptoKey);
    if (!bytes) return std::nullopt;
    // Cipher bytes can have any value, so they are coded as Base64 to fit in a JSON string. The
    // result is ASCII, which AppendText copies in long runs when the record list is nested in the
    // master.
    return QOR_SaveManager::ToBase64(*bytes);
}

// The reason of a refusal goes into `error` alone, so a load that fails says it in one line.
std::optional<std::string> OpenText(const std::string& text, const std::string& CryptoKey, std::string& error) {
    if (CryptoKey.empty()) return text;
    // Under a key an empty text cannot be a sealed one. ReadSaveData accepts empty data as "no
    // records" before it gets here.
    if (text.empty()) {
        error = "the text is empty";
        return std::nullopt;
    }
    const auto bytes = QOR_SaveManager::FromBase64(text);
    if (!bytes) {
        error = "the text is not Base64";
        return std::nullopt;
    }
    try {
        // The vector is read at the time of the call, from the live manager if there is one, so it
        // must equal the one in force when the text was sealed.
        const std::string iv = QOR_SaveManager::ActiveInitializationVector();
        return QOR_SaveManager::DecryptStringFromBytes(*bytes, {CryptoKey.begin(), CryptoKey.end()},
                                                       {iv.begin(), iv.end()});
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// A sealed text that decrypts to something that is not JSON was sealed under another key or
// initialisation vector (a wrong vector garbles only the first block, which the padding misses).
template <class R> bool ReadSealedText(const std::string& plain, R& record, const std::string& CryptoKey,
                                       std::string& error) {
    // The normal path parses once. Only after a failure under a key is the text tested again: if
    // it is valid JSON, the specific reason is kept, otherwise the reason becomes a wrong key or
    // vector.
    if (ReadRecordText(plain, record, error)) return true;
    if (!CryptoKey.empty() && !json::accept(plain))
        error = "the text does not decrypt to a save under this key and initialisation vector";
    return false;
}

// Records are read one by one: one that does not fit its shape (a number out of range, say) is
// left out with a line naming it, and the others are kept.
std::optional<SaveData> ReadSaveData(const std::string& Data, const std::string& CryptoKey, std::string& error) {
    SaveData data;
    // No data is a valid start, as on a first save, and gives an empty list. The test must come
    // before OpenText, which refuses an empty text when there is a key.
    if (Data.empty()) return data;
    const auto plain = OpenText(Data, CryptoKey, error);
    json parsed;
    if (!plain || !ParseSaveText(*plain, parsed, error)) return std::nullopt;
    // For a value that is not an object, the end iterator only fills the variable; the next test
    // refuses the value before it is used. A missing list is accepted, a member of another type is
    // not.
    const auto records = parsed.is_object() ? parsed.find("saveData") : parsed.end();
    if (!parsed.is_object() || (records != parsed.end() && !records->is_array())) {
        error = "the saved data is not an object with a \"saveData\" list";
        return std::nullopt;
    }
    if (records == parsed.end()) return data;
    data.saveData.reserve(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        // A new record for each entry, so members missing from one entry take their defaults and
        // not the values of the entry before.
        GameData record;
        std::string problem;
        if (ReadRecord((*records)[i], record, problem)) {
            data.saveData.push_back(std::move(record));
            continue;
        }
        // The number is the position in the saved list, counted from 0 and including records left
        // out earlier.
        engine::Debug::LogError(fmt::format("Save data: record {} is left out: {}", i, problem));
    }
    return data;
}

// ---------------------------------------------------------------- component texts

// References inside component texts are written by their object's path in the scene: run-time
// ids would name other objects in another run. Anything else referred to is written as none;
// the toolkit's by-name references find their object again by the name they keep.
std::string PathOf(const engine::GameObject& object) {
    // Built from the object upwards: for Hand under Arm under Root it goes Hand, Arm/Hand,
    // Root/Arm/Hand. Siblings of one name share a path, and SceneIndex::AtPath then gives the
    // first of them.
    std::string path = object.name;
    for (engine::Transform* up = object.transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name + "/" + path;
    return path;
}

// A reference to a component is reduced to the object that holds it. Null comes back for a null
// target, for other kinds of object and for an object whose scene is not live, and is saved as
// none.
const engine::GameObject* SceneObjectOf(const engine::Object* target) {
    const auto* object = dynamic_cast<const engine::GameObject*>(target);
    if (const auto* component = dynamic_cast<const engine::Component*>(target)) object = component->gameObject();
    return object && object->scene() && object->scene()->live() ? object : nullptr;
}

// Matches only the engine's exact form, such as {"id":[12,3]}: one member holding two unsigned
// integers. An object with any further member is ordinary data and is walked as such.
bool IsIdReference(const json& value) {
    if (!value.is_object() || value.size() != 1) return false;
    const auto id = value.find("id");
    return id != value.end() && id->is_array() && id->size() == 2 && (*id)[0].is_number_unsigned() &&
           (*id)[1].is_number_unsigned();
}

// A number that JSON cannot spell (infinite, not a number) would be written as null, which no
// load takes back: the nearest finite value is written instead, 0 for not a number.
double SaveableNumber(double value) {
    // Not-a-number must be tested first, since isinf is false for it and the next line would
    // return it unchanged.
    if (std::isnan(value)) return 0.0;
    if (!std::isinf(value)) return value;
    // The float limit is used for doubles too, so the written number also fits a field of type
    // float.
    const double most = std::numeric_limits<float>::max();
    return value > 0 ? most : -most;
}

// Engine-written values are made saveable: references turned into paths, numbers made finite.
void ForSaving(json& value) {
    if (value.is_number_float()) {
        value = SaveableNumber(value.get<double>());
        return;
    }
    // This must come before the walk below, which would treat the two id numbers as plain values
    // and leave the run-time id in the save.
    if (IsIdReference(value)) {
        const json& id = value["id"];
        const engine::Object* target =
            engine::ObjectTable::Find({id[0].get<std::uint32_t>(), id[1].get<std::uint32_t>()});
        const engine::GameObject* object = SceneObjectOf(target);
        // The id refers into the value being overwritten, so the target has to be looked up before
        // this assignment.
        value = object ? json{{"ref", PathOf(*object)}} : json(nullptr);
        return;
    }
    if (value.is_structured())
        for (json& item : value) ForSaving(item);
}

// ---------------------------------------------------------------- compact JSON in field order

template <class V> struct IsList : std::false_type {};
// These traits let AppendJson pick its branch from the field's type at compile time; a type
// matched by none of the tests there is handed to the engine's own writer.
template <class V> struct IsList<std::vector<V>> : std::true_type {};
template <class V, std::size_t N> struct IsList<std::array<V, N>> : std::true_type {};
template <class V> struct IsOptional : std::false_type {};
template <class V> struct IsOptional<std::optional<V>> : std::true_type {};
template <class V> struct IsRef : std::false_type {};
template <class T> struct IsRef<engine::Ref<T>> : std::true_type {};

// Declared ahead because the writer below and AppendJson call each other: a record's field may
// itself be a record or a list of them.
template <class V> void AppendJson(std::string& out, const V& value);

// Writes a record's fields as members in their declared order.
class CompactWriter {
public:
    // A record's Fields calls this object once per field with name and value. The comma state
    // belongs to one JSON object, so each nested record gets a new writer.
    explicit CompactWriter(std::string& out) : out_(out) {}
    template <class V> void operator()(const char* name, const V& value) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendText(out_, name);
        out_ += ':';
        AppendJson(out_, value);
    }

private:
    std::string& out_;
    bool first_ = true;
};

// Writes {"ref":"Root/Arm"} or null, the same form ForSaving produces, so that a load can resolve
// both through SavedReferences.
void AppendReference(std::string& out, const engine::Object* target) {
    const engine::GameObject* object = SceneObjectOf(target);
    if (!object) {
        out += "null";
        return;
    }
    out += R"({"ref":)";
    AppendText(out, PathOf(*object));
    out += '}';
}

// Records, lists and plain values are written here; other values (vectors, colours, enumerations,
// wired events) as the engine writes them, with their references turned into paths.
template <class V> void AppendJson(std::string& out, const V& value) {
    if constexpr (engine::Record<V>) {
        out += '{';
        CompactWriter writer(out);
        // Fields is also used for reading and so is called on a non-const record. The cast is
        // harmless to the record here because the writer takes each value as const.
        const_cast<V&>(value).Fields(writer);
        out += '}';
    } else if constexpr (IsList<V>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            AppendJson(out, value[i]);
        }
        out += ']';
    } else if constexpr (IsOptional<V>::value) {
        if (!value) {
            out += "null";
        } else {
            AppendJson(out, *value);
        }
    } else if constexpr (IsRef<V>::value) {
        AppendReference(out, value.get());
    } else if constexpr (std::is_same_v<V, std::string>) {
        AppendText(out, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<V>) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else if constexpr (std::is_floating_point_v<V>) {
        // A float is widened to double first and written with the digits that restore the double:
        // 0.1f becomes 0.10000000149011612.
        fmt::format_to(std::back_inserter(out), "{}", SaveableNumber(value));
    } else {
        // The engine's JSON for such a value can hold run-time ids and numbers that are not
        // finite, so it must pass through ForSaving before it is dumped.
        json written = engine::WriteValue(value);
        ForSaving(written);
        out += written.dump();
    }
}

template <class R> std::string CompactJson(const R& record) {
    std::string out;
    AppendJson(out, record);
    return out;
}

// The loaded scenes' objects by name (in scene order) and, made on first use, by path.
class SceneIndex {
public:
    // The names are a snapshot of the objects there now, held as plain pointers. The index must
    // therefore be made after a scene change and used while those objects live.
    SceneIndex() {
        for (engine::GameObject* object : QOR_Utilities::GetAllObjectsInScene())
            byName_[object->name].push_back(object);
    }

    // An unknown name gives a new empty list. The list is returned by reference because
    // MatchObject removes the objects it has handed out.
    std::vector<engine::GameObject*>& Named(const std::string& name) { return byName_[name]; }

    engine::GameObject* AtPath(const std::string& path) {
        // Paths cost a walk up the parents of each object, so they are built only when a saved
        // reference asks for one. The scene is walked again because MatchObject shortens the lists
        // in byName_; try_emplace keeps the first object of a path in scene order.
        if (byPath_.empty())
            for (engine::GameObject* object : QOR_Utilities::GetAllObjectsInScene())
                byPath_.try_emplace(PathOf(*object), object);
        const auto found = byPath_.find(path);
        return found == byPath_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, std::vector<engine::GameObject*>> byName_;
    std::unordered_map<std::string, engine::GameObject*> byPath_;
};

// Saved texts are read as data: objects by their path in the scene, never by a run-time id,
// which would bind to whatever holds that slot now. A path that names nothing now reads as none.
class SavedReferences final : public engine::ReferenceResolver {
public:
    explicit SavedReferences(SceneIndex& scene) : scene_(scene) {}
    engine::GameObject* ResolvePath(const std::string& path) override { return scene_.AtPath(path); }
    bool AcceptsRunTimeIds() const override { return false; }
    bool MissingPathsReadAsNone() const override { return true; }

private:
    SceneIndex& scene_;
};

// An empty text and "{}" differ on load. Empty means the object had no such component, and the
// load leaves that component alone; "{}" means it was there without fields to save, and it is
// still set up again after the load.
template <class T> std::string ComponentText(engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    if (!component) return {};
    if constexpr (engine::Record<T>) {
        return CompactJson(*component);
    } else {
        return "{}";
    }
}

// One component of an object and its saved text; `before` holds its fields while a record is
// being applied, so a text that does not fit (a wired call whose method is gone, a number out of
// range) can put them back.
template <class T> struct SavedComponent {
    // Null when nothing was saved for this type or the object has no such component; the methods
    // and ApplyRecord then skip it.
    T* component;
    // Refers to JSON owned by ParsedTexts, which has to outlive this object.
    const json& saved;
    json before;

    SavedComponent(engine::GameObject& object, const json& text)
        : component(text.is_null() ? nullptr : object.GetComponent<T>()), saved(text) {}

    void Read(SceneIndex& scene) {
        if constexpr (engine::Record<T>) {
            if (!component) return;
            // Taken before the first field is read, because a reader that throws halfway leaves
            // the earlier fields changed.
            before = engine::Json::ToJson(*component);
            SavedReferences references(scene);
            engine::FieldReader reader(saved, &references, false, engine::TypeInfoOf<T>().name);
            component->Fields(reader);
        }
    }
    void PutBack() {
        // A copy that is still null means Read did not get as far as this component, so there is
        // nothing to undo. That lets ApplyRecord call PutBack on all three without tracking which
        // one failed.
        if constexpr (engine::Record<T>)
            if (component && !before.is_null()) engine::Json::FromJsonOverwrite(before, *component);
    }
};

std::optional<json> ParseComponentText(const std::string& text, std::string& error) {
    // No text becomes a JSON null, while a bad text becomes nullopt. The literal text "null" is
    // refused below as not an object, so a null result stands for an absent component alone.
    if (text.empty()) return json(nullptr);
    json parsed;
    if (!ParseSaveText(text, parsed, error)) return std::nullopt;
    if (parsed.is_object()) return parsed;
    error = "a component text is not a JSON object";
    return std::nullopt;
}

// ---------------------------------------------------------------- saving

GameData RecordOf(engine::GameObject& object) {
    const engine::Vector3 position = object.transform()->position();
    const engine::Quaternion rotation = object.transform()->rotation();
    // The rotation is stored in the order x, y, z, w, while the engine's constructor takes w
    // first; ApplyRecord swaps the order back.
    GameData data(object.name, object.GetInstanceID(), {position.x, position.y, position.z},
                  {rotation.x, rotation.y, rotation.z, rotation.w}, object.activeInHierarchy());
    data.dataQOR_Controller = ComponentText<QOR_Controller>(object);
    data.dataQOR_StateManager = ComponentText<QOR_StateManager>(object);
    data.dataQOR_WeaponPickUp = ComponentText<QOR_WeaponPickUp>(object);
    return data;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<engine::GameObject*> ObjectsToSave(const std::vector<std::string>& IncludeObjTags) {
    std::vector<engine::GameObject*> objects = QOR_Utilities::GetAllQORObjects(false);
    // An object can be in the toolkit's list and also carry one or more of the tags. The set lets
    // it in once, so it gets one record.
    std::unordered_set<engine::GameObject*> listed(objects.begin(), objects.end());
    for (const std::string& tag : IncludeObjTags)
        for (engine::GameObject* object : QOR_Utilities::GetAllObjectsWithTag(tag))
            if (listed.insert(object).second) objects.push_back(object);
    return objects;
}

// ---------------------------------------------------------------- loading

// One record with its component texts parsed, so a bad text stops the load before it changes anything.
struct LoadRecord {
    // The pointers own nothing: this one refers to an element of SaveData's list, the others to
    // entries of ParsedTexts. Both must stay alive and unchanged until the records are applied.
    const GameData* data;
    const json* controller;
    const json* stateManager;
    const json* weaponPickUp;
};

// Entities of one kind in one state save the same component text, so each text is parsed once.
class ParsedTexts {
public:
    const json* Parse(const std::string& text, std::string& error) {
        // Returned pointers stay good as more texts are added, because an unordered_map does not
        // move its elements when it grows.
        if (const auto found = parsed_.find(text); found != parsed_.end()) return &found->second;
        auto parsed = ParseComponentText(text, error);
        // A null pointer means the text is bad. An empty text instead gives a pointer to a JSON
        // null, which is a valid result.
        if (!parsed) return nullptr;
        return &parsed_.emplace(text, std::move(*parsed)).first->second;
    }

private:
    std::unordered_map<std::string, json> parsed_;
};

std::optional<std::vector<LoadRecord>> ParseRecords(const SaveData& data, ParsedTexts& texts, std::string& error) {
    std::vector<LoadRecord> records;
    records.reserve(data.saveData.size());
    for (const GameData& record : data.saveData) {
        // Each text is parsed only if the one before succeeded, so the first reason stays in the
        // error and the last pointer alone tells whether all three were good. One bad text refuses
        // the whole list.
        const json* controller = texts.Parse(record.dataQOR_Controller, error);
        const json* stateManager = controller ? texts.Parse(record.dataQOR_StateManager, error) : nullptr;
        const json* pickUp = stateManager ? texts.Parse(record.dataQOR_WeaponPickUp, error) : nullptr;
        if (!pickUp) return std::nullopt;
        records.push_back({&record, controller, stateManager, pickUp});
    }
    return records;
}

// Several objects of one name: the one of the saved identity, else the next one in order.
engine::GameObject* MatchObject(const GameData& record, SceneIndex& scene) {
    std::vector<engine::GameObject*>& named = scene.Named(record.objName);
    // A lone object is taken by its name whatever its identity, and it stays in the list.
    if (named.size() <= 1) return named.empty() ? nullptr : named.front();
    // The saved identity helps within the same run; in a later run the ids may differ, and the
    // order decides.
    const auto same = std::find_if(named.begin(), named.end(), [&record](engine::GameObject* object) {
        return object->GetInstanceID() == record.objID;
    });
    if (same != named.end()) return *same;
    engine::GameObject* next = named.front();
    // Removed so the next record of this name gets the next object. With objects A and B and two
    // records of unknown identity, the first record takes A and the second takes B.
    named.erase(named.begin());
    return next;
}

// A record is applied whole or not at all: one text that does not fit leaves the object as it was.
void ApplyRecord(const LoadRecord& record, engine::GameObject& object, bool LoadTransform, bool LoadEnableState,
                 SceneIndex& scene) {
    // Nothing is changed yet: these only find the components and bind their saved JSON.
    SavedComponent<QOR_Controller> controller(object, *record.controller);
    SavedComponent<QOR_StateManager> stateManager(object, *record.stateManager);
    SavedComponent<QOR_WeaponPickUp> pickUp(object, *record.weaponPickUp);
    try {
        controller.Read(scene);
        stateManager.Read(scene);
        pickUp.Read(scene);
    } catch (const std::exception& failure) {
        // Undone in the reverse order of reading, and for all three, since an earlier component
        // may have been read in full before a later one threw.
        pickUp.PutBack();
        stateManager.PutBack();
        controller.PutBack();
        engine::Debug::LogError(
            fmt::format("Loading: the saved record of {} is left out: {}", Quoted(object.name), failure.what()));
        return;
    }
    // Set-up waits until all three texts have been read, because PutBack restores fields only and
    // could not undo what these calls do.
    if (controller.component) controller.component->Reload();
    if (stateManager.component) stateManager.component->Reload();
    if (pickUp.component) {
        pickUp.component->SetupCollison();
        pickUp.component->CreateGraphic();
    }
    const GameData& data = *record.data;
    if (LoadTransform) {
        const SaveQuaternion& r = data.transformRotation;
        object.transform()->SetPositionAndRotation(
            engine::Vector3(data.transformPosition.x, data.transformPosition.y, data.transformPosition.z),
            engine::Quaternion(r.w, r.x, r.y, r.z));
    }
    // Done last, so the object is switched on or off with its fields and transform already in
    // place.
    if (LoadEnableState) object.SetActive(data.objEnabled);
}

void ApplyRecords(const std::vector<LoadRecord>& records, bool LoadTransform, bool LoadEnableState,
                  const std::vector<std::string>* OnlyLoadObjectName) {
    // One index per load: it lists the objects present now, after any scene change, and the
    // removals made while matching end with it.
    SceneIndex scene;
    for (const LoadRecord& record : records) {
        // A null list means no filter and lets every record through; an empty list lets none
        // through.
        if (OnlyLoadObjectName && !Holds(*OnlyLoadObjectName, record.data->objName)) continue;
        engine::GameObject* object = MatchObject(*record.data, scene);
        // Loading does not create objects: a record whose name is not in the scene is passed over.
        if (!object) continue;
        ApplyRecord(record, *object, LoadTransform, LoadEnableState, scene);
    }
    // Runs once, after the loop, so entities are set up again when all the others have their
    // loaded state too.
    QOR_Utilities::ReSetupAllQOREntities();
}

bool IsKnownScene(const std::string& name) {
    // The active scene is accepted even when the engine's list does not name it, so a save made
    // there can be loaded there.
    if (name == engine::SceneManager::GetActiveScene().name) return true;
    const std::vector<std::string> names = engine::Engine::Current().sceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Everything a load needs, read and checked before anything changes.
struct LoadPlan {
    // The records point into the data and texts beside them, so the four travel as one. Moving the
    // plan is fine, as a moved vector or unordered_map keeps its elements where they are; copying
    // it would leave the pointers on the old plan.
    SaveMaster master;
    SaveData data;
    ParsedTexts texts;
    std::vector<LoadRecord> records;
};

std::optional<LoadPlan> PlanLoad(const std::string& Text, const std::string& CryptoKey,
                                 const std::shared_ptr<SaveMaster>& current, std::string& error) {
    auto plan = std::make_optional<LoadPlan>();
    // Starts from a copy of the current master, so members missing from the text keep their
    // present values and a refused load leaves the current master unchanged.
    if (current) plan->master = *current;
    const auto plain = OpenText(Text, CryptoKey, error);
    if (!plain || !ReadSealedText(*plain, plan->master, CryptoKey, error)) return std::nullopt;
    // The name comes from the text and later becomes saveFileName, from which file paths are
    // built, so it must meet the same rule as a name given by a caller.
    if (!QOR_SaveManager::IsValidSaveName(plan->master.saveName)) {
        error = "the save name " + Quoted(plan->master.saveName) + " is not allowed";
        return std::nullopt;
    }
    // Checked now because the load may switch to this scene, and by then it is too late to refuse
    // without having changed anything.
    if (!IsKnownScene(plan->master.sceneName)) {
        error = "the scene " + Quoted(plan->master.sceneName) + " is not a scene of this game";
        return std::nullopt;
    }
    // The record list was sealed on its own before the master was sealed around it, so it needs a
    // second opening with the same key.
    auto data = ReadSaveData(plan->master.savedData, CryptoKey, error);
    if (!data) return std::nullopt;
    plan->data = std::move(*data);
    // Parsed only after the list has reached its final place in the plan, since the records keep
    // pointers to its elements.
    auto records = ParseRecords(plan->data, plan->texts, error);
    if (!records) return std::nullopt;
    plan->records = std::move(*records);
    return plan;
}

void LoadFailed(const std::string& error) { engine::Debug::LogError("Game Loading Failed: " + error); }

}  // namespace

// ---------------------------------------------------------------- the component

QOR_SaveManager::QOR_SaveManager()
    : key32Char(Setting("key32Char")), initializationVector(Setting("initializationVector")) {}

void QOR_SaveManager::Awake() {
    // When another manager already holds the claim, this copy stops here and touches neither the
    // scene nor the save folder.
    if (!engine::ClaimSingleton(Manager, this, engine::SingletonClaim::FirstWinsDestroyCopy)) return;
    // A load that changes the scene runs as a coroutine started on this component, which has to
    // outlast the old scene.
    engine::DontDestroyOnLoad(gameObject());
    // A save stopped by a crash leaves its temporary file; the save itself is the old one.
    engine::RemoveStaleTemps(SaveFolder(), kTempMark,
                             [](std::string_view target) { return target.ends_with(kFileSuffix); });
}

void QOR_SaveManager::OnDestroy() {
    // A rejected copy is destroyed as well, and it must not clear the pointer to the manager that
    // holds the claim.
    if (Manager.get() == this) Manager = nullptr;
}

std::string QOR_SaveManager::ActiveInitializationVector() {
    // The cipher helpers also work without a manager, and then use the project setting that a new
    // manager starts from.
    return Manager ? Manager->initializationVector : Setting("initializationVector");
}

bool QOR_SaveManager::IsValidSaveName(const std::string& SaveName) {
    // The limit counts bytes, which equals characters here because only ASCII passes the next
    // test.
    if (SaveName.empty() || SaveName.size() > kMaxSaveNameLength) return false;
    // Dots and slashes are refused, so a name cannot step out of the folder or bring its own
    // extension. The ranges are spelt out so that the locale has no say in what counts as a
    // letter.
    return std::all_of(SaveName.begin(), SaveName.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

fs::path QOR_SaveManager::SaveFolder() const {
    const fs::path base =
        usePersistantDataPath ? fs::path(engine::Application::persistentDataPath()) : fs::path(saveFilePath);
    return base / kSavesFolder;
}

fs::path QOR_SaveManager::SaveFile(const std::string& SaveName) const {
    return SaveFolder() / (SaveName + kFileSuffix);
}

// Gives the resolved path, or nothing after logging why; the Failure word, such as "Saving", opens
// the message. The file itself need not exist, since a first save has none.
std::optional<fs::path> QOR_SaveManager::CheckedSaveFile(const std::string& SaveName, const char* Failure) const {
    const auto refuse = [&] {
        engine::Debug::LogError(
            fmt::format("{} Failed, the save name {} is not allowed: use letters, digits, \"_\" "
                        "and \"-\", at most {} of them",
                        Failure, Quoted(SaveName), kMaxSaveNameLength));
        return std::nullopt;
    };
    if (!IsValidSaveName(SaveName)) return refuse();
    std::error_code ec;
    // The link test needs the path as built, because weakly_canonical below would follow the link
    // and hide it. A missing file is not a link and passes.
    if (fs::is_symlink(fs::symlink_status(SaveFile(SaveName), ec))) {
        engine::Debug::LogError(fmt::format("{} Failed, the save file {} is a symbolic link; saves are plain files",
                                            Failure, SaveFile(SaveName).string()));
        return std::nullopt;
    }
    // Both paths are resolved, so links or ".." in the configured folder affect the two sides
    // alike. The file must then lie directly in the folder, not deeper.
    const fs::path folder = fs::weakly_canonical(SaveFolder());
    const fs::path file = fs::weakly_canonical(SaveFile(SaveName));
    if (file.parent_path() != folder) return refuse();
    return file;
}

// False, with one line naming what is there instead, when the save file is not a plain file.
bool QOR_SaveManager::IsSaveFileThere(const fs::path& file, const std::string& SaveName, const char* Failure) const {
    std::error_code ec;
    // With an error code passed, a missing file comes back as a status to test and not as an
    // exception.
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_regular_file(status)) return true;
    if (!fs::exists(status)) {
        engine::Debug::LogError(fmt::format("{} Failed, File {} does not exist in the following location: {}", Failure,
                                            SaveName, SaveFolder().string()));
    } else {
        engine::Debug::LogError(fmt::format("{} Failed, {} is not a plain file", Failure, file.string()));
    }
    return false;
}

void QOR_SaveManager::SaveGameLocally() {
    // The name is checked first, so a refused name costs no work and leaves the current master as
    // it is.
    const auto file = CheckedSaveFile(saveFileName, "Saving");
    if (!file) return;
    const std::string text = CreateSaveMaster(key32Char);
    // An empty text means no save could be made; stopping here keeps the existing file.
    if (text.empty()) return;
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    std::string error;
    // Writing is tried only if the folder is there. The message below then takes its reason from
    // whichever of the two steps failed.
    if (ec || !engine::ReplaceFileDurably(*file, text, kTempMark, error)) {
        engine::Debug::LogError(fmt::format("Saving Failed, {}: {}", SaveFolder().string(), ec ? ec.message() : error));
        return;
    }
    engine::Debug::Log("Game Saved Locally to: " + SaveFolder().string());
}

void QOR_SaveManager::NewSaveGameLocally(const std::string& NewSaveName) {
    // The new name stays in force for later saves and loads, and CreateSaveMaster stores it in the
    // save.
    saveFileName = NewSaveName;
    SaveGameLocally();
}

void QOR_SaveManager::LoadGameLocally(bool LoadPersistantObjectsOnly) {
    const auto file = CheckedSaveFile(saveFileName, "Loading");
    if (!file) return;
    if (!IsSaveFileThere(*file, saveFileName, "Loading")) return;
    auto text = ReadWholeFile(*file);
    if (!text) {
        LoadFailed("the file " + file->string() + " cannot be read");
        return;
    }
    // The text is moved into the coroutine, which goes on after this call has returned; failures
    // past this point are reported from there.
    StartCoroutine(LoadSaveMaster(std::move(*text), LoadPersistantObjectsOnly, key32Char));
}

void QOR_SaveManager::NewLoadGameLocally(const std::string& SaveFileNameToLoad, bool LoadPersistantObjectsOnly) {
    saveFileName = SaveFileNameToLoad;
    LoadGameLocally(LoadPersistantObjectsOnly);
}

void QOR_SaveManager::DeleteLocalSaveFile(const std::string& SaveFileName) {
    // Works on the given name alone and leaves saveFileName as it was.
    const auto file = CheckedSaveFile(SaveFileName, "Delete");
    if (!file) return;
    if (!IsSaveFileThere(*file, SaveFileName, "Delete")) return;
    std::error_code ec;
    if (!fs::remove(*file, ec))
        engine::Debug::LogError(fmt::format("Delete Failed, {}: {}", file->string(), ec.message()));
}

std::string QOR_SaveManager::CreateSaveGame() { return CreateSaveMaster(key32Char); }

std::string QOR_SaveManager::CreateNewSaveGame(const std::string& NewSaveName) {
    saveFileName = NewSaveName;
    return CreateSaveGame();
}

void QOR_SaveManager::LoadGame(const std::string& SaveFile, bool LoadPersistantObjectsOnly) {
    // Despite its name, the argument is the save text itself, as CreateSaveGame returns it, and
    // not a path.
    StartCoroutine(LoadSaveMaster(SaveFile, LoadPersistantObjectsOnly, key32Char));
}

void QOR_SaveManager::AddPersistantObject(const std::string& EntityName) {
    if (EntityName.empty() || !Manager) return;
    // Duplicates are accepted, so a name added twice has to be removed twice. For merging records
    // they make no difference, as UpdateSaveData puts the names in a set.
    Manager->persistantEntityNames.push_back(EntityName);
}

void QOR_SaveManager::RemovePersistantObject(const std::string& EntityName) {
    if (!Manager) return;
    std::vector<std::string>& names = Manager->persistantEntityNames;
    const auto found = std::find(names.begin(), names.end(), EntityName);
    if (found != names.end()) names.erase(found);
}

// ---------------------------------------------------------------- shared operations

std::string QOR_SaveManager::CreateSaveMaster(const std::string& CryptoKey) {
    if (!Manager) return {};
    QOR_SaveManager& manager = *Manager;
    // The master is kept between saves because its savedData is the source of the earlier records:
    // that is how a persistent object missing from the current scene keeps its record.
    if (!manager.currentSaveMaster) manager.currentSaveMaster = std::make_shared<SaveMaster>();
    SaveMaster& master = *manager.currentSaveMaster;
    master.saveDate = LocalDateTime();
    master.saveName = manager.saveFileName;
    master.sceneName = engine::SceneManager::GetActiveScene().name;
    master.persistantEntityNames = manager.persistantEntityNames;
    master.includeObjTags = manager.includeObjTags;
    master.loadTransform = manager.loadTransform;
    master.loadEnableState = manager.loadEnableState;
    master.loadScene = manager.loadScene;
    // The old record list goes in and the merged one comes out, already sealed under the same key.
    std::string savedData =
        UpdateSaveData(master.savedData, ObjectsToSave(master.includeObjTags), CryptoKey, master.persistantEntityNames);
    // On failure the master keeps its previous record list, so the earlier records are there for
    // the next attempt.
    if (savedData.empty()) return {};
    master.savedData = std::move(savedData);
    // The outer seal goes around a list that is already sealed, and PlanLoad opens the two in the
    // opposite order. If it fails, the callers get an empty string.
    return SealText(CompactJson(master), CryptoKey).value_or(std::string());
}

// Earlier records survive only for the persistent names, and only until an object of that name
// is saved again; two live objects of one name both keep their records.
std::string QOR_SaveManager::UpdateSaveData(const std::string& Data,
                                            const std::vector<engine::GameObject*>& NewObjectsToSave,
                                            const std::string& CryptoKey,
                                            const std::vector<std::string>& DontDeleteObjectsName) {
    QOR_SaveManager* manager = Manager.get();
    std::optional<SaveData> earlier;
    // When text and key are those of the last result, the records behind it are already in memory,
    // and decrypting and parsing are skipped. Empty data is excluded because a cleared cache also
    // has an empty text and would match it.
    if (manager && !Data.empty() && Data == manager->lastSavedDataText_ && CryptoKey == manager->lastSavedDataKey_) {
        // Taken, not copied: the records are replaced below, and the text no longer names them.
        earlier = std::move(manager->lastSavedData_);
        // Marks the cache as empty now that its records are taken; if sealing fails below, a later
        // save reads the text again.
        manager->lastSavedDataText_.clear();
    } else {
        std::string error;
        earlier = ReadSaveData(Data, CryptoKey, error);
        if (!earlier) {
            engine::Debug::LogError("Saving: the earlier records cannot be read and are left out: " + error);
            // The save goes on with an empty list, so unreadable old records do not prevent the
            // present objects from being saved.
            earlier.emplace();
        }
    }
    const std::unordered_set<std::string> keep(DontDeleteObjectsName.begin(), DontDeleteObjectsName.end());
    std::vector<GameData>& kept = earlier->saveData;
    // Dropped before the positions are collected below, since erasing shifts the records that
    // follow.
    std::erase_if(kept, [&keep](const GameData& record) { return !keep.contains(record.objName); });
    // Positions are queued per name, so each live object replaces one earlier record, oldest
    // first. With two kept records named Ally and one live Ally, the first is replaced and the
    // second stays.
    std::unordered_map<std::string, std::deque<std::size_t>> keptByName;
    for (std::size_t i = 0; i < kept.size(); ++i) keptByName[kept[i].objName].push_back(i);
    std::vector<bool> replaced(kept.size(), false);
    std::vector<GameData> fresh;
    fresh.reserve(NewObjectsToSave.size());
    for (engine::GameObject* object : NewObjectsToSave) {
        if (!object) continue;
        if (auto same = keptByName.find(object->name); same != keptByName.end() && !same->second.empty()) {
            // Only marked here; removing the record at once would shift the positions still
            // waiting in the queues.
            replaced[same->second.front()] = true;
            same->second.pop_front();
        }
        fresh.push_back(RecordOf(*object));
    }
    SaveData result;
    // Survivors go in first and fresh records after them. Loading applies records in this order,
    // so where both reach the same object the fresh one has the last word.
    result.saveData.reserve(kept.size() + fresh.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!replaced[i]) result.saveData.push_back(std::move(kept[i]));
    std::move(fresh.begin(), fresh.end(), std::back_inserter(result.saveData));
    std::string text = SealText(CompactJson(result), CryptoKey).value_or(std::string());
    // The cache is filled only when sealing succeeded, so its text, key and records belong
    // together. The records are moved last, after their text has been made.
    if (manager && !text.empty()) {
        manager->lastSavedDataText_ = text;
        manager->lastSavedDataKey_ = CryptoKey;
        manager->lastSavedData_ = std::move(result);
    }
    return text;
}

std::string QOR_SaveManager::CreateSaveData(const std::vector<engine::GameObject*>& ObjectsToSave,
                                            const std::string& CryptoKey) {
    // Records just the given objects: no earlier records are merged, and the manager's master and
    // cache are not touched. Null entries are skipped.
    SaveData data;
    for (engine::GameObject* object : ObjectsToSave)
        if (object) data.saveData.push_back(RecordOf(*object));
    return SealText(CompactJson(data), CryptoKey).value_or(std::string());
}

// Text and key are taken by value because the coroutine can pause for several frames, by which
// time the caller's strings may be gone.
engine::Routine QOR_SaveManager::LoadSaveMaster(std::string SaveData, bool LoadPersistantObjectsOnly,
                                                std::string CryptoKey) {
    if (!Manager) {
        LoadFailed("there is no save manager");
        co_return;
    }
    std::string error;
    // All refusals happen here, before the first change, so a bad text leaves scene and manager as
    // they were.
    std::optional<LoadPlan> plan = PlanLoad(SaveData, CryptoKey, Manager->currentSaveMaster, error);
    if (!plan) {
        LoadFailed(error);
        co_return;
    }
    // The manager gets its own copy. The plan keeps another in the coroutine, so a save made
    // during the wait below cannot change what this load applies.
    Manager->currentSaveMaster = std::make_shared<SaveMaster>(plan->master);
    const SaveMaster& master = plan->master;
    // Loading only persistent objects stays in the present scene, and a save of the active scene
    // does not load it again.
    if (!LoadPersistantObjectsOnly && master.loadScene &&
        engine::SceneManager::GetActiveScene().name != master.sceneName) {
        const auto loading = engine::SceneManager::LoadSceneAsync(master.sceneName);
        // Gives control back once per frame until the new scene is there; the records must wait,
        // because their objects are looked up in it.
        while (!loading->isDone) {
            engine::Debug::Log(fmt::format("Loading {:.2f}", loading->progress));
            co_await engine::NextFrame{};
        }
    }
    // Tested again because frames may have passed since the first check and the manager could have
    // been destroyed meanwhile. The records are applied either way.
    if (Manager) {
        QOR_SaveManager& manager = *Manager;
        manager.saveFileName = master.saveName;
        manager.persistantEntityNames = master.persistantEntityNames;
        manager.includeObjTags = master.includeObjTags;
        manager.loadTransform = master.loadTransform;
        manager.loadEnableState = master.loadEnableState;
        manager.loadScene = master.loadScene;
    }
    // The name list comes from the loaded save, not from what the manager held before the load.
    ApplyRecords(plan->records, master.loadTransform, master.loadEnableState,
                 LoadPersistantObjectsOnly ? &master.persistantEntityNames : nullptr);
    engine::Debug::Log("Game Loading Completed");
}

// Applies a bare record list at once, without a master, a scene change or the manager's settings.
// True means the list was readable and was applied; single records that did not fit are logged and
// left out without making it false.
bool QOR_SaveManager::LoadSaveData(const std::string& Data, bool LoadTransform, bool LoadEnableState,
                                   const std::string& CryptoKey, const std::vector<std::string>* OnlyLoadObjectName) {
    std::string error;
    const std::optional<SaveData> data = ReadSaveData(Data, CryptoKey, error);
    ParsedTexts texts;
    // If the data could not be read, its error is already set and parsing is skipped. The data and
    // texts stay in this function because the records point into both.
    auto records = data ? ParseRecords(*data, texts, error) : std::nullopt;
    if (!records) {
        LoadFailed(error);
        return false;
    }
    ApplyRecords(*records, LoadTransform, LoadEnableState, OnlyLoadObjectName);
    return true;
}

ENGINE_COMPONENT(QOR_SaveManager);

}  // namespace QORToolkit
