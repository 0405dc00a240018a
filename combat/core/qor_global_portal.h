/*
 * Holds character set-up choices as plain data: switches, enum choices and references to scene
 * objects, each with a starting value. The class has no logic of its own; its visitor template
 * passes every member by name to whatever reads or writes the asset. The name lists at the end of
 * the file give the enum values their text.
 */
#pragma once
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
// The references below need only these names; the source file includes the full definitions before
// it registers the asset.
class AnimatorController;
class GameObject;
}  // namespace engine

namespace QORToolkit {

// The character set-up choices authored beside the global elements. Only its game types are
// read while the game runs; the rest is set-up data kept so the asset loads whole.
class QOR_GlobalPortal : public engine::Asset {
public:
    // The numbers run from 0 without gaps, in the same order as the name list at the end of the
    // file. A new value needs its name at the matching place there.
    enum class GameType { Action = 0, FPS = 1, TPS = 2, RPGMMO = 3, MOBA = 4, TopDownAction = 5 };
    enum class CharacterType { Player = 0, Enemy = 1, Friendly = 2 };
    enum class CharacterIntegrationType { QOR = 0, CharacterKit2 = 1 };
    enum class PointClickType { Hover = 0, Click = 1 };
    enum class AIType { CloseCombat = 0, Ranged = 1 };

    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // A reference names an object without owning it and gives null once that object is gone, so
    // test it before use.
    engine::Ref<engine::GameObject> ComponentPreset;
    Objects UI;
    Objects tagHolders;
    Objects gameCameras;
    CharacterType characterType = CharacterType::Player;
    CharacterIntegrationType characterIntegrationType = CharacterIntegrationType::QOR;
    GameType gameType = GameType::Action;
    // The switches from here to displayWelcomeOnStartUp start on; the five from
    // persistentCrosshairAestheticMode to enableJumping start off.
    bool addComponentPresets = true;
    bool setupGameTypeTargetting = true;
    bool alwaysShowUI = true;
    bool setupForWeaponsAndAbilities = true;
    bool addUI = true;
    bool enableAI = true;
    bool addCamera = true;
    bool addMovement = true;
    bool enableCameraRotation = true;
    bool displayQORTemplates = true;
    bool displayQORElements = true;
    bool displayWelcomeOnStartUp = true;
    bool persistentCrosshairAestheticMode = false;
    bool convertAbilitiesToGameType = false;
    bool invertYAxis = false;
    bool enableLockOnMovement = false;
    bool enableJumping = false;
    PointClickType clickType = PointClickType::Click;
    AIType typeAI = AIType::CloseCombat;
    engine::Ref<engine::AnimatorController> AniController;
    engine::Ref<engine::GameObject> weaponHolderAdjustmentObject;
    engine::Ref<engine::GameObject> gunHolderAdjustmentObject;

    // Each key equals its member's name. A member left out here would be invisible to every
    // visitor, and a changed key would no longer match data stored under the old one.
    template <class F> void Fields(F& f) {
        f("ComponentPreset", ComponentPreset);
        f("UI", UI);
        f("tagHolders", tagHolders);
        f("gameCameras", gameCameras);
        f("characterType", characterType);
        f("characterIntegrationType", characterIntegrationType);
        f("gameType", gameType);
        f("addComponentPresets", addComponentPresets);
        f("setupGameTypeTargetting", setupGameTypeTargetting);
        f("alwaysShowUI", alwaysShowUI);
        f("setupForWeaponsAndAbilities", setupForWeaponsAndAbilities);
        f("addUI", addUI);
        f("enableAI", enableAI);
        f("addCamera", addCamera);
        f("addMovement", addMovement);
        f("enableCameraRotation", enableCameraRotation);
        f("displayQORTemplates", displayQORTemplates);
        f("displayQORElements", displayQORElements);
        f("displayWelcomeOnStartUp", displayWelcomeOnStartUp);
        f("persistentCrosshairAestheticMode", persistentCrosshairAestheticMode);
        f("convertAbilitiesToGameType", convertAbilitiesToGameType);
        f("invertYAxis", invertYAxis);
        f("enableLockOnMovement", enableLockOnMovement);
        f("enableJumping", enableJumping);
        f("clickType", clickType);
        f("typeAI", typeAI);
        f("AniController", AniController);
        f("weaponHolderAdjustmentObject", weaponHolderAdjustmentObject);
        f("gunHolderAdjustmentObject", gunHolderAdjustmentObject);
    }
};

}  // namespace QORToolkit

// Names stand in value order: "RPGMMO" is fourth, for value 3. Reordering them would give values
// the wrong text.
ENGINE_ENUM_NAMES(QORToolkit::QOR_GlobalPortal::GameType, "Action", "FPS", "TPS", "RPGMMO", "MOBA", "TopDownAction");
ENGINE_ENUM_NAMES(QORToolkit::QOR_GlobalPortal::CharacterType, "Player", "Enemy", "Friendly");
ENGINE_ENUM_NAMES(QORToolkit::QOR_GlobalPortal::CharacterIntegrationType, "QOR", "CharacterKit2");
ENGINE_ENUM_NAMES(QORToolkit::QOR_GlobalPortal::PointClickType, "Hover", "Click");
ENGINE_ENUM_NAMES(QORToolkit::QOR_GlobalPortal::AIType, "CloseCombat", "Ranged");
