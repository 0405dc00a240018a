#pragma once
#include <memory>
#include <string>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/fields.h"

namespace engine {

// A state behaviour in data: {"type": "RegisteredName", ...its fields}.
struct StateBehaviourEntry {
    std::string type;
    std::shared_ptr<const json> fields;  // the data without "type"; shared by copies, never changed

    std::unique_ptr<StateMachineBehaviour> Instantiate() const;
};

template <> struct FieldCodec<StateBehaviourEntry> {
    static void Read(const json& v, StateBehaviourEntry& out, FieldReader& r, std::string_view f);
    static json Write(const StateBehaviourEntry& entry);
};

}  // namespace engine
