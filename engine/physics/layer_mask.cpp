/*
 * Resolves layer names through the current Engine, builds masks with bit n for layer n, and reads
 * or writes them as data, where an unknown name fails the read but GetMask skips it.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/fields_json.h"
#include "engine/engine.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(std::string(name));
        // The shift is unsigned so that layer 31 can reach the top bit; layers 0 and 3 give 1 | 8
        // = 9.
        if (layer >= 0 && layer < 32) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

int LayerMask::NameToLayer(const std::string& name) { return Engine::Current().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Engine::Current().LayerToName(layer); }

void FieldCodec<LayerMask>::Read(const json& v, LayerMask& out, FieldReader& r, std::string_view f) {
    if (v.is_number_integer()) {
        // Any 32 bits: -1 is every layer.
        const auto bits = FittingInteger<std::int64_t>(v);
        // The dereferences here and below count on Fail not returning.
        if (!bits || *bits < INT32_MIN || *bits > UINT32_MAX)
            r.Fail(f, "expected a layer mask of 32 bits or a list of layer names");
        // Both -1 and 4294967295 end as all 32 bits set.
        out.value = static_cast<int>(static_cast<std::uint32_t>(*bits));
        return;
    }
    if (!v.is_array()) r.Fail(f, "expected a layer mask number or a list of layer names");
    int mask = 0;
    for (const json& name : v) {
        if (!name.is_string()) r.Fail(f, "expected a list of layer names");
        const int layer = LayerMask::NameToLayer(name.get<std::string>());
        if (layer < 0 || layer >= 32) r.Fail(f, "unknown layer '" + name.get<std::string>() + "'");
        mask |= static_cast<int>(1u << layer);
    }
    // Assigned only after each name has resolved.
    out.value = mask;
}

json FieldCodec<LayerMask>::Write(const LayerMask& v) { return v.value; }

}  // namespace engine
