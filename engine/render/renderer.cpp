/*
 * Handles a renderer's material slots and its default bounds. Slots hold references that may point
 * at shared assets or at copies owned by this renderer; material() and materials() swap a shared
 * one for a copy through InstanceAt, while the shared getters return whatever the slot holds now.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3(0.0f)); }

Bounds Renderer::WorldBounds(const Bounds& local, const Matrix4x4& toWorld) {
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    // Starts from the transformed minimum corner, not the origin, which might lie outside the box.
    // The loop adds the other seven, each bit choosing max on one axis: corner 5 is max x, min y,
    // max z.
    Bounds world(Vector3(toWorld * Vector4(min, 1.0f)), Vector3(0.0f));
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        world.Encapsulate(Vector3(toWorld * Vector4(point, 1.0f)));
    }
    return world;
}

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (materials_.empty()) materials_.emplace_back();
    materials_.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> list;
    for (const Ref<Material>& material : materials_) list.push_back(material.get());
    return list;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    materials_.assign(materials.begin(), materials.end());
}

Material* Renderer::material() { return materials_.empty() ? nullptr : InstanceAt(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> list;
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) list.push_back(InstanceAt(slot));
    return list;
}

Material* Renderer::InstanceAt(std::size_t slot) {
    Material* current = materials_[slot].get();
    if (!current) return nullptr;
    // A slot already holding one of this renderer's copies is returned as it is, so repeated reads
    // do not copy again.
    const bool own =
        std::any_of(instances_.begin(), instances_.end(), [current](const auto& m) { return m.get() == current; });
    if (own) return current;
    // The renderer owns the copy and the slot only refers to it, so replacing the slot's material
    // later does not free the copy.
    instances_.push_back(Material::InstanceOf(*current));
    materials_[slot] = instances_.back().get();
    return instances_.back().get();
}

}  // namespace engine
