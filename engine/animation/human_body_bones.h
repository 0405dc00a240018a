/*
 * Numbers the humanoid bones, names them and maps them to transform paths that can be stored as
 * JSON. A bone's value doubles as the index of its name, so the enum and the name list must keep
 * the same order and length. Reading finds a name's index and casts it to a bone; writing uses the
 * bone as the index.
 */
#pragma once
#include <map>
#include <string>

#include "engine/core/fields.h"

namespace engine {

// Humanoid bones in the engine's numbering; LastBone marks the end.
enum class HumanBodyBones {
    // Starts at 0 and the rest count up by one, so a bone put in the middle shifts those after it.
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
    // Fingers run in blocks of three joints: 24 to 38 on the left hand, 39 to 53 on the right, so
    // a right joint is its left twin plus 15.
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
    // Stands after the fingers at 54, apart from Chest at 8.
    UpperChest,
    // Equals the number of real bones, 55.
    LastBone
};

// Bone → path of the bone's transform below the animator's object.
using HumanBoneMap = std::map<HumanBodyBones, std::string>;

}  // namespace engine

// Names in enum order, LastBone included, since the reader treats the last entry as its end mark.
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
    static void Read(const json& v, HumanBoneMap& out, FieldReader& r, std::string_view f);
    static json Write(const HumanBoneMap& bones);
};

}  // namespace engine
