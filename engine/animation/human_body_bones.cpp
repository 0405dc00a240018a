/*
 * Turns a bone map into JSON and back through the enum's name table, where a bone's value is the
 * index of its name.
 */
#include "engine/animation/human_body_bones.h"

#include "engine/core/fields_json.h"

namespace engine {

void FieldCodec<HumanBoneMap>::Read(const json& v, HumanBoneMap& out, FieldReader& r, std::string_view f) {
    if (!v.is_object()) r.Fail(f, "expected an object of bone names and paths");
    HumanBoneMap bones;
    const auto& names = EnumNames<HumanBodyBones>::names;
    for (const auto& [name, path] : v.items()) {
        // The search stops on the last name, LastBone at index 55, so an unknown name and LastBone
        // itself are both refused.
        std::size_t index = 0;
        while (index + 1 < names.size() && name != names[index]) ++index;
        if (index + 1 == names.size()) r.Fail(f, "unknown humanoid bone '" + name + "'");
        if (!path.is_string()) r.Fail(f, "the path of bone '" + name + "' must be a string");
        bones[static_cast<HumanBodyBones>(index)] = path.get<std::string>();
    }
    // The map is replaced whole, so entries it held before do not linger.
    out = std::move(bones);
}
json FieldCodec<HumanBoneMap>::Write(const HumanBoneMap& bones) {
    json out = json::object();
    for (const auto& [bone, path] : bones) out[EnumNames<HumanBodyBones>::names[static_cast<int>(bone)]] = path;
    return out;
}

}  // namespace engine
