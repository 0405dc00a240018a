/*
 * Turns the JSON wiring of a scene event into PersistentCall records, writes them back, and runs
 * them. Reading checks each call in full, target, component, method and argument kind, and reports
 * a problem through FieldReader::Fail with a path such as onClick[0].arg. The checks rely on Fail
 * not returning, since the lines after them use what was just checked. InvokePersistent looks up
 * the target, component and method again on every run, because the scene can change after loading.
 * A call that no longer fits is then logged and skipped, not treated as an error.
 */
#include "engine/scene/scene_event.h"

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/debug.h"

namespace engine {

namespace {

// Objects themselves take one wired method, so data can show and hide panels directly.
constexpr std::string_view kObjectType = "GameObject";
// The one method an object accepts here; MethodKind and InvokePersistent both test for it, so
// another would have to be added in both.
constexpr std::string_view kSetActive = "SetActive";

// ReadCall rejects a key that is not in this set, so a new key in the format has to be listed here
// as well.
const std::set<std::string, std::less<>> kCallKeys{"target", "component", "method", "arg", "dynamic"};

// Field onClick and index 0 give "onClick[0]", the prefix that the readers below extend with
// ".arg" or ".method" in their messages.
std::string CallField(std::string_view field, std::size_t index, std::string_view key = {}) {
    std::string path = fmt::format("{}[{}]", field, index);
    if (!key.empty()) path += "." + std::string(key);
    return path;
}

// A missing key is reported at the call itself, as there is no value to point at; a wrong type or
// an empty string is reported at the key.
std::string RequireText(const json& call, const char* key, FieldReader& r, const std::string& where) {
    const auto it = call.find(key);
    if (it == call.end()) r.Fail(where, fmt::format("needs \"{}\"", key));
    if (!it->is_string() || it->get<std::string>().empty()) r.Fail(where + "." + key, "expected a non-empty string");
    return it->get<std::string>();
}

// Returns null only when a reference is given but its object no longer exists. A missing or null
// "target" is a mistake in the data and fails.
GameObject* ReadTarget(const json& call, FieldReader& r, const std::string& where) {
    const auto it = call.find("target");
    if (it == call.end() || it->is_null()) r.Fail(where, "needs a \"target\" object");
    Object* found = ReadReference(*it, typeid(GameObject), true, r, where + ".target");
    if (!found) return nullptr;  // a runtime copy of a call whose target has gone
    auto* object = dynamic_cast<GameObject*>(found);
    if (!object) r.Fail(where + ".target", "must name an object");
    return object;
}

// The argument kind of the named method, checking that the target carries the component.
ArgKind MethodKind(const PersistentCall& call, const GameObject* target, FieldReader& r, const std::string& where) {
    // Handled before the registry lookup, because SetActive is called directly on the object and
    // not through a MethodInfo.
    if (call.component == kObjectType) {
        if (call.method != kSetActive)
            r.Fail(where + ".method", fmt::format("an object has no method '{}'", call.method));
        return ArgKind::Bool;
    }
    const TypeInfo* type = TypeRegistry::Find(call.component);
    if (!type || !type->isComponent)
        r.Fail(where + ".component", fmt::format("unknown component type '{}'", call.component));
    // With a null target there is no object to search, but the component type and method name are
    // still checked against the registry.
    if (target && !target->GetComponent(call.component))
        r.Fail(where + ".component", fmt::format("object '{}' has no {}", target->name, call.component));
    const MethodInfo* method = type->FindMethod(call.method);
    if (!method) r.Fail(where + ".method", fmt::format("{} has no method '{}'", call.component, call.method));
    return method->arg;
}

// Float takes any JSON number, so 2 suits a float method, while Int refuses 1.5.
bool Fits(const json& value, ArgKind kind) {
    switch (kind) {
        case ArgKind::Int:
            return FittingInteger<int>(value).has_value();
        case ArgKind::Float:
            return value.is_number();
        case ArgKind::String:
            return value.is_string();
        case ArgKind::Bool:
            return value.is_boolean();
        case ArgKind::None:
            return false;
    }
    return false;
}

// Call only after Fits has accepted the same value and kind: the Int case dereferences the
// optional unchecked.
MethodArg ToArg(const json& value, ArgKind kind) {
    switch (kind) {
        case ArgKind::Int:
            return *FittingInteger<int>(value);
        case ArgKind::Float:
            return value.get<float>();
        case ArgKind::String:
            return value.get<std::string>();
        case ArgKind::Bool:
            return value.get<bool>();
        case ArgKind::None:
            break;
    }
    return {};
}

// Here wanted is the kind the method takes and dynamicKind the kind the event passes. The method
// name in out must already be set, as the messages quote it.
void ReadArgument(const json& call, PersistentCall& out, ArgKind wanted, ArgKind dynamicKind, FieldReader& r,
                  const std::string& where) {
    const auto arg = call.find("arg");
    const auto dynamic = call.find("dynamic");
    if (dynamic != call.end() && !dynamic->is_boolean()) r.Fail(where + ".dynamic", "expected true or false");
    // Writing "dynamic": false means the same as leaving the key out.
    out.dynamic = dynamic != call.end() && dynamic->get<bool>();
    if (out.dynamic) {
        if (arg != call.end()) r.Fail(where, "give either \"arg\" or \"dynamic\", not both");
        // Tested before the kinds are compared: for a method without an argument on an event
        // without one, both kinds are None and would count as a match.
        if (dynamicKind == ArgKind::None) r.Fail(where + ".dynamic", "this event passes no argument");
        // The kinds must be equal, with no conversion: an int event cannot drive a float method,
        // although a fixed integer "arg" can.
        if (wanted != dynamicKind)
            r.Fail(where + ".dynamic", fmt::format("'{}' takes {}, but the event passes {}", out.method,
                                                   ArgKindName(wanted), ArgKindName(dynamicKind)));
        return;
    }
    if (wanted == ArgKind::None) {
        if (arg != call.end()) r.Fail(where + ".arg", fmt::format("'{}' takes no argument", out.method));
        return;
    }
    if (arg == call.end())
        r.Fail(where, fmt::format("'{}' takes {}: give \"arg\" or \"dynamic\": true", out.method, ArgKindName(wanted)));
    if (!Fits(*arg, wanted)) r.Fail(where + ".arg", fmt::format("'{}' takes {}", out.method, ArgKindName(wanted)));
    out.arg = ToArg(*arg, wanted);
}

PersistentCall ReadCall(const json& call, ArgKind dynamicKind, FieldReader& r, const std::string& where) {
    if (!call.is_object()) r.Fail(where, "expected a call like {\"target\": ..., \"component\": ..., \"method\": ...}");
    // Unknown keys are looked for first, so a misspelt "method" is reported under the name that
    // was typed and not as a missing key.
    for (const auto& [key, value] : call.items())
        if (!kCallKeys.contains(key)) r.Fail(where + "." + key, "no such key");
    PersistentCall out;
    GameObject* target = ReadTarget(call, r, where);
    out.target = target;
    out.component = RequireText(call, "component", r, where);
    out.method = RequireText(call, "method", r, where);
    // MethodKind reads the component and method from out, so both have to be filled in before this
    // line.
    ReadArgument(call, out, MethodKind(out, target, r, where), dynamicKind, r, where);
    return out;
}

json WriteArg(const MethodArg& arg) {
    switch (KindOf(arg)) {
        case ArgKind::Int:
            return std::get<int>(arg);
        case ArgKind::Float:
            return std::get<float>(arg);
        case ArgKind::String:
            return std::get<std::string>(arg);
        case ArgKind::Bool:
            return std::get<bool>(arg);
        case ArgKind::None:
            break;
    }
    return nullptr;
}

void Skip(const PersistentCall& call, std::string_view why) {
    Debug::LogWarning(fmt::format("Scene event: call of {}.{} skipped: {}", call.component, call.method, why));
}

}  // namespace

std::vector<PersistentCall> ReadPersistentCalls(const json& value, ArgKind dynamicKind, FieldReader& reader,
                                                std::string_view field) {
    if (!value.is_array()) reader.Fail(field, "expected a list of calls");
    std::vector<PersistentCall> calls;
    for (std::size_t i = 0; i < value.size(); ++i)
        calls.push_back(ReadCall(value[i], dynamicKind, reader, CallField(field, i)));
    return calls;
}

json WritePersistentCalls(const std::vector<PersistentCall>& calls) {
    // Starts as an array so that an event without calls is written as [], which the reader
    // accepts; a default json value would be null and fail.
    json out = json::array();
    for (const PersistentCall& call : calls) {
        // A target that has gone is written by its old id, which a copy reads as gone.
        json entry{{"target", {{"id", json::array({call.target.id().index, call.target.id().generation})}}},
                   {"component", call.component},
                   {"method", call.method}};
        // Writes at most one of the two keys, since ReadArgument refuses both together. A method
        // without an argument gets neither.
        if (call.dynamic) {
            entry["dynamic"] = true;
        } else if (KindOf(call.arg) != ArgKind::None) {
            entry["arg"] = WriteArg(call.arg);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

void SceneEventBase::InvokePersistent(const MethodArg& invokeArg) const {
    const std::vector<PersistentCall> calls = calls_;  // a call may rewire this event
    for (const PersistentCall& call : calls) {
        // Resolved inside the loop because an earlier call in the same run may have destroyed this
        // target.
        GameObject* target = call.target.get();
        if (!target) {
            Skip(call, "its target object is gone");
            continue;
        }
        const MethodArg& arg = call.dynamic ? invokeArg : call.arg;
        const std::string where = fmt::format("{}.{} on '{}'", call.component, call.method, target->name);
        if (call.component == kObjectType) {
            // SetPersistentCalls stores calls unchecked, so the name and kind are tested again
            // before std::get<bool> is used.
            if (call.method == kSetActive && KindOf(arg) == ArgKind::Bool) {
                RunGuarded(where, [&] { target->SetActive(std::get<bool>(arg)); });
            } else {
                Skip(call, "an object has only SetActive(bool)");
            }
            continue;
        }
        Component* component = target->GetComponent(call.component);
        if (!component) {
            Skip(call, fmt::format("object '{}' has no {}", target->name, call.component));
            continue;
        }
        const MethodInfo* method = component->type().FindMethod(call.method);
        // The kind must match exactly, as at load: a float value for a method that takes an int is
        // skipped, not converted.
        if (!method || method->arg != KindOf(arg)) {
            Skip(call, "no such method for this argument");
            continue;
        }
        RunGuarded(where, [&] { method->call(*component, arg); });
    }
}

}  // namespace engine
