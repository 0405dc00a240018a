#pragma once
#include <string>
#include <vector>

namespace QORToolkit {

// A position as the save file writes it: {"x", "y", "z"}.
struct SaveVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    template <class F> void Fields(F& f) {
        f("x", x);
        f("y", y);
        f("z", z);
    }
};

// A rotation as the save file writes it: {"x", "y", "z", "w"}.
struct SaveQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    template <class F> void Fields(F& f) {
        f("x", x);
        f("y", y);
        f("z", z);
        f("w", w);
    }
};

// One saved object: matched by name at load, its identity only telling apart objects of one name.
struct GameData {
    std::string objName;
    int objID = 0;
    SaveVector3 transformPosition;
    SaveQuaternion transformRotation;
    bool objEnabled = false;
    std::string dataQOR_Controller;
    std::string dataQOR_StateManager;
    std::string dataQOR_WeaponPickUp;

    GameData() = default;
    GameData(std::string ObjName, int ObjID, SaveVector3 TransformPosition, SaveQuaternion TransformRotation,
             bool ObjEnabled)
        : objName(std::move(ObjName)),
          objID(ObjID),
          transformPosition(TransformPosition),
          transformRotation(TransformRotation),
          objEnabled(ObjEnabled) {}

    template <class F> void Fields(F& f) {
        f("objName", objName);
        f("objID", objID);
        f("transformPosition", transformPosition);
        f("transformRotation", transformRotation);
        f("objEnabled", objEnabled);
        f("dataQOR_Controller", dataQOR_Controller);
        f("dataQOR_StateManager", dataQOR_StateManager);
        f("dataQOR_WeaponPickUp", dataQOR_WeaponPickUp);
    }
};

struct SaveData {
    std::vector<GameData> saveData;

    template <class F> void Fields(F& f) { f("saveData", saveData); }
};

// The whole save file. `savedData` holds the SaveData as JSON text, encrypted on its own when a
// key is in use.
struct SaveMaster {
    std::string saveName;
    std::string saveDate;
    std::string sceneName;
    std::string savedData;
    std::vector<std::string> includeObjTags;
    std::vector<std::string> persistantEntityNames;
    bool loadTransform = true;
    bool loadEnableState = true;
    bool loadScene = true;

    template <class F> void Fields(F& f) {
        f("saveName", saveName);
        f("saveDate", saveDate);
        f("sceneName", sceneName);
        f("savedData", savedData);
        f("includeObjTags", includeObjTags);
        f("persistantEntityNames", persistantEntityNames);
        f("loadTransform", loadTransform);
        f("loadEnableState", loadEnableState);
        f("loadScene", loadScene);
    }
};

}  // namespace QORToolkit
