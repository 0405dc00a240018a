#pragma once
#include <map>
#include <string>

#include "engine/core/fields.h"

namespace engine {

// Humanoid bones in the engine's numbering; LastBone marks the end.
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    UpperChest,
    LastBone
};

// Bone → path of the bone's transform below the animator's object.
using HumanBoneMap = std::map<HumanBodyBones, std::string>;

}  // namespace engine

ENGINE_ENUM_NAMES(engine::HumanBodyBones, "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
                  "LeftFoot", "RightFoot", "Spine", "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder",
                  "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand", "LeftToes",
                  "RightToes", "LeftEye", "RightEye", "Jaw", "LeftThumbProximal", "LeftThumbIntermediate",
                  "LeftThumbDistal", "LeftIndexProximal", "LeftIndexIntermediate", "LeftIndexDistal",
                  "LeftMiddleProximal", "LeftMiddleIntermediate", "LeftMiddleDistal", "LeftRingProximal",
                  "LeftRingIntermediate", "LeftRingDistal", "LeftLittleProximal", "LeftLittleIntermediate",
                  "LeftLittleDistal", "RightThumbProximal", "RightThumbIntermediate", "RightThumbDistal",
                  "RightIndexProximal", "RightIndexIntermediate", "RightIndexDistal", "RightMiddleProximal",
                  "RightMiddleIntermediate", "RightMiddleDistal", "RightRingProximal", "RightRingIntermediate",
                  "RightRingDistal", "RightLittleProximal", "RightLittleIntermediate", "RightLittleDistal",
                  "UpperChest", "LastBone");

namespace engine {

// Data: {"Hips": "Armature/Hips", "Head": "Armature/Hips/Spine/Head"}; bone names are checked.
template <> struct FieldCodec<HumanBoneMap> {
    static void Read(const json& v, HumanBoneMap& out, FieldReader& r, std::string_view f) {
        if (!v.is_object()) r.Fail(f, "expected an object of bone names and paths");
        HumanBoneMap bones;
        const auto& names = EnumNames<HumanBodyBones>::names;
        for (const auto& [name, path] : v.items()) {
            std::size_t index = 0;
            while (index + 1 < names.size() && name != names[index]) ++index;
            if (index + 1 == names.size()) r.Fail(f, "unknown humanoid bone '" + name + "'");
            if (!path.is_string()) r.Fail(f, "the path of bone '" + name + "' must be a string");
            bones[static_cast<HumanBodyBones>(index)] = path.get<std::string>();
        }
        out = std::move(bones);
    }
    static json Write(const HumanBoneMap& bones) {
        json out = json::object();
        for (const auto& [bone, path] : bones) out[EnumNames<HumanBodyBones>::names[static_cast<int>(bone)]] = path;
        return out;
    }
};

}  // namespace engine
