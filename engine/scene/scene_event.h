#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/core/fields.h"
#include "engine/core/type_registry.h"

namespace engine {

class GameObject;

// One editor-wired call: a method registered by name on a component of the target object.
// The argument is fixed in the data, or (`dynamic`) the one the event is invoked with.
struct PersistentCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    MethodArg arg;
    bool dynamic = false;
};

// The part of a scene event that does not depend on its argument type.
class SceneEventBase {
public:
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    const PersistentCall& GetPersistentCall(int index) const { return calls_.at(static_cast<std::size_t>(index)); }
    const std::string& GetPersistentMethodName(int index) const { return GetPersistentCall(index).method; }
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
    void SetPersistentCalls(std::vector<PersistentCall> calls) { calls_ = std::move(calls); }

protected:
    // Calls each wired method in order; a call whose target or component is gone is skipped.
    void InvokePersistent(const MethodArg& invokeArg) const;

private:
    std::vector<PersistentCall> calls_;
};

// An event wired in scene data (a button's onClick, a slider's onValueChanged) that code
// can also listen to. Invoking it runs the wired calls first, then the listeners, each
// guarded so that one fault does not stop the rest.
template <class... Args> class SceneEvent : public SceneEventBase {
    static_assert(sizeof...(Args) <= 1, "a scene event passes at most one argument");

public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token AddListener(Listener listener) {
        return listeners_.Subscribe([listener = std::move(listener)](Args... args) {
            RunGuarded("a listener of a scene event", [&] { listener(args...); });
        });
    }
    void RemoveListener(Token token) { listeners_.Unsubscribe(token); }
    // Removes the listeners added by code; the wired calls stay, as they are scene data.
    void RemoveAllListeners() { listeners_.Clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.count()); }

    // A wired call may destroy the object that owns this event: the scope keeps it readable.
    void Invoke(Args... args) const {
        const DispatchScope scope;
        InvokePersistent(ToArg(args...));
        listeners_.Invoke(args...);
    }

    // The kind of argument a dynamic call receives.
    static constexpr ArgKind dynamicKind() {
        if constexpr (sizeof...(Args) == 0) {
            return ArgKind::None;
        } else {
            return KindOfType<std::decay_t<Args>...>();
        }
    }

private:
    template <class A> static constexpr ArgKind KindOfType() {
        if constexpr (std::is_same_v<A, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<A, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<A, std::string>)
            return ArgKind::String;
        else if constexpr (std::is_same_v<A, bool>)
            return ArgKind::Bool;
        else
            static_assert(sizeof(A) == 0, "a scene event passes an int, float, std::string or bool");
    }
    static MethodArg ToArg() { return {}; }
    template <class A> static MethodArg ToArg(const A& arg) { return MethodArg(arg); }

    Event<Args...> listeners_;
};

// Reads and writes the wired calls of a scene event:
//   [ {"target": {"ref": "Menu"}, "component": "MainMenu", "method": "Play"},
//     {"target": {"ref": "Menu"}, "component": "Levels", "method": "SetLevel", "arg": 3},
//     {"target": {"ref": "Menu"}, "component": "Volume", "method": "SetVolume", "dynamic": true},
//     {"target": {"ref": "Panel"}, "component": "GameObject", "method": "SetActive", "arg": false} ]
std::vector<PersistentCall> ReadPersistentCalls(const json& value, ArgKind dynamicKind, FieldReader& reader,
                                                std::string_view field);
json WritePersistentCalls(const std::vector<PersistentCall>& calls);

template <class... Args> struct FieldCodec<SceneEvent<Args...>> {
    static void Read(const json& v, SceneEvent<Args...>& out, FieldReader& r, std::string_view f) {
        out.SetPersistentCalls(ReadPersistentCalls(v, SceneEvent<Args...>::dynamicKind(), r, f));
    }
    // Deduced, so headers need not see the whole JSON type.
    static auto Write(const SceneEvent<Args...>& event) { return WritePersistentCalls(event.persistentCalls()); }
};

}  // namespace engine
