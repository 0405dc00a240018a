#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace engine {

// A set of layers as bits, layer n being bit n. Converts to and from int freely.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }

    // Names that are no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
};

// Data gives a mask as a number or as a list of layer names.
template <> struct FieldCodec<LayerMask> {
    static void Read(const json& v, LayerMask& out, FieldReader& r, std::string_view f);
    static json Write(const LayerMask& v);
};

}  // namespace engine
