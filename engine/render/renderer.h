#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ShadowCastingMode, "Off", "On", "TwoSided", "ShadowsOnly");

namespace engine {

// What draws an object, as state. Shared materials are the assets themselves; reading
// `material()` gives this renderer its own copy of the first one, made once, in its slot.
class Renderer : public Behaviour {
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool isPartOfStaticBatch = false;  // drawn within a pre-combined batch of unmoving meshes

    template <class F> void Fields(F& f) {
        f("sharedMaterials", materials_);
        f("shadowCastingMode", shadowCastingMode);
        f("receiveShadows", receiveShadows);
        f("isPartOfStaticBatch", isPartOfStaticBatch);
    }

    // The box around what it draws, in world space.
    virtual Bounds bounds() const;

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copies; null where a slot has no material.
    Material* material();
    std::vector<Material*> materials();

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }
    bool HasPropertyBlock() const { return !properties_.isEmpty(); }

protected:
    // The world box of a box given in the space of `toWorld`.
    static Bounds WorldBounds(const Bounds& local, const Matrix4x4& toWorld);

private:
    Material* InstanceAt(std::size_t slot);

    std::vector<Ref<Material>> materials_;
    std::vector<std::unique_ptr<Material>> instances_;
    MaterialPropertyBlock properties_;
};

}  // namespace engine
