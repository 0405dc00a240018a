#pragma once
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace engine {

// A shader known by name. Headless, every named shader exists; each name has one per run.
class Shader final : public Asset {
public:
    // Null for an empty name.
    static Shader* Find(const std::string& shaderName);
    // A property name's id for the run; the same name always gives the same id.
    static int PropertyToID(std::string_view propertyName);
    // The name an id stands for; empty for an id no name was given.
    static std::string PropertyName(int id);
};

}  // namespace engine
