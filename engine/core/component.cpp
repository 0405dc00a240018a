/*
 * Holds the Component accessors that need the full GameObject and the shared throw for dead
 * references; name and tag belong to the object, not the component.
 */
#include "engine/core/component.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"

namespace engine {

void ThrowMissingReference(const char* typeName) {
    throw MissingReferenceError(
        fmt::format("The object of type '{}' has been destroyed but you are still trying "
                    "to access it.",
                    ShortTypeName(typeName)));
}

// Requires an attached component: gameObject_ starts null and is not checked here.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& other) const { return gameObject_->tag == other; }
const std::string& Component::TypeName() const { return type_->name; }

}  // namespace engine
