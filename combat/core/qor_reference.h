#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "combat/core/qor_reference_epoch.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/avatar_mask.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QORToolkit {

// Where a reference that lost its object looks for one of the remembered name.
enum class QOR_ReferenceSearch {
    SceneFirst,  // objects placed in a loaded scene, then every loaded object of the type
    SceneOnly,   // objects placed in a loaded scene
    Any,         // every loaded object of the type: scenes, templates and assets
    AnyNamed     // the same, leaving out objects without a name
};

// A reference from toolkit data to an engine object that survives copies through JSON: it
// remembers the object's name and finds an object of that name again when it has lost its
// own. The toolkit marks objects it renames with "*_QOR", so those stay referenced. A search
// that finds nothing is remembered until the next scene change.
template <class T, QOR_ReferenceSearch Search> class QOR_Reference {
public:
    mutable engine::Ref<T> refVal;
    std::string refName;
    std::string refUpdateDateTime;

    template <class F> void Fields(F& f) {
        f("refVal", refVal);
        f("refName", refName);
        f("refUpdateDateTime", refUpdateDateTime);
        // Scene data may name only the object; it is then known by its own name.
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (refName.empty() && refVal) refName = NameOf(*refVal.get());
    }

    T* Get() const {
        T* held = refVal.get();
        if (held && NameOf(*held) != refName && NameOf(*held).find("*_QOR") == std::string::npos) {
            refVal = nullptr;
            held = nullptr;
        }
        if (held || refName.empty()) return held;
        if (missEpoch_ == QOR_ReferenceEpoch::Current() && missName_ == refName) return nullptr;
        held = Find(refName);
        refVal = held;
        missEpoch_ = held ? 0 : QOR_ReferenceEpoch::Current();
        missName_ = held ? std::string() : refName;
        return held;
    }

    void Set(T* Value) {
        refVal = Value;
        missEpoch_ = 0;
        if (Value) refName = NameOf(*Value);
    }

    void RefreshCustomReference() {
        T* held = refVal.get();
        if (held && NameOf(*held) != refName) {
            refName = NameOf(*held);
            refUpdateDateTime = NowText();
        } else if (!held && !refName.empty()) {
            refName.clear();
            refUpdateDateTime = NowText();
        }
    }

private:
    // Held each frame by bars and texts: a known kind of object is named without a cast.
    static const std::string& NameOf(const T& object) {
        if constexpr (std::is_base_of_v<engine::GameObject, T>)
            return object.name;
        else if constexpr (std::is_base_of_v<engine::Component, T>)
            return object.name();
        else if constexpr (std::is_base_of_v<engine::Asset, T>)
            return object.name;
        else
            return NameOfAny(object);
    }

    static const std::string& NameOfAny(const engine::Object& object) {
        static const std::string none;
        if (const auto* go = dynamic_cast<const engine::GameObject*>(&object)) return go->name;
        if (const auto* component = dynamic_cast<const engine::Component*>(&object)) return component->name();
        if (const auto* asset = dynamic_cast<const engine::Asset*>(&object)) return asset->name;
        return none;
    }

    // The object of `name` the search finds, or null; defined with the search's instantiations
    // for the reference records below.
    static T* Find(const std::string& name);

    static std::string NowText();

    mutable std::uint64_t missEpoch_ = 0;
    mutable std::string missName_;
};

std::string QOR_ReferenceTimeText();

template <class T, QOR_ReferenceSearch Search> std::string QOR_Reference<T, Search>::NowText() {
    return QOR_ReferenceTimeText();
}

// The toolkit's reference records, one per referenced type, each with its property named
// after the type.
#define QOR_REFERENCE_CLASS(Class, Property, Type, Where)                  \
    class Class : public QOR_Reference<Type, QOR_ReferenceSearch::Where> { \
    public:                                                                \
        Type* Property() const { return Get(); }                           \
        void Property(Type* Value) { Set(Value); }                         \
    }

QOR_REFERENCE_CLASS(QOR_GameObjectReference, GameObject, engine::GameObject, SceneFirst);
QOR_REFERENCE_CLASS(QOR_ObjectReference, Object, engine::Object, Any);
QOR_REFERENCE_CLASS(QOR_CameraReference, Camera, engine::Camera, SceneOnly);
QOR_REFERENCE_CLASS(QOR_SliderReference, Slider, engine::Slider, SceneFirst);
QOR_REFERENCE_CLASS(QOR_TextReference, Text, engine::Text, SceneFirst);
QOR_REFERENCE_CLASS(QOR_TextureReference, Texture, engine::Texture, Any);
QOR_REFERENCE_CLASS(QOR_MaterialReference, Material, engine::Material, Any);
QOR_REFERENCE_CLASS(QOR_RawImageReference, RawImage, engine::RawImage, SceneFirst);
QOR_REFERENCE_CLASS(QOR_ImageReference, Image, engine::Image, SceneFirst);
QOR_REFERENCE_CLASS(QOR_Texture2DReference, Texture2D, engine::Texture2D, Any);
QOR_REFERENCE_CLASS(QOR_ShaderReference, Shader, engine::Shader, Any);
QOR_REFERENCE_CLASS(QOR_AnimationClipReference, AnimationClip, engine::AnimationClip, AnyNamed);
QOR_REFERENCE_CLASS(QOR_AvatarMaskReference, AvatarMask, engine::AvatarMask, AnyNamed);

#undef QOR_REFERENCE_CLASS

}  // namespace QORToolkit
