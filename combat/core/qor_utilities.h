#pragma once
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/core/qor_forward.h"
#include "combat/core/qor_toolkit_enums.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/random.h"
#include "engine/schedule/routine.h"

namespace engine {
class Animator;
class AnimationClip;
class Shader;
}  // namespace engine

namespace QORToolkit {

class QOR_IEntity;
class QOR_MbSurrogate;
class QOR_UtilitiesState;

// The toolkit's shared services: routine host, pool root, entity cache, searches, tags,
// ground and bone geometry, game speed and dice. Its state lives in QOR_UtilitiesState.
class QOR_Utilities {
public:
    // Lets one entity read the tags of an effect or ability under other names.
    struct TagConverter {
        std::string tagBefore;
        std::string tagAfter;
        template <class F> void Fields(F& f) {
            f("tagBefore", tagBefore);
            f("tagAfter", tagAfter);
        }
    };

    // Names containing this mark are the toolkit's own objects; searches pass over them.
    static constexpr std::string_view kToolkitObjectMark = "QOR*_";
    static constexpr const char* kPoolName = "QOR*_Pool";
    // Added to the name of an object an ability carries along; the mark is its last part.
    static constexpr std::string_view kSurroundingObjectMark = "*_QORSurroundingObject";
    // Game seconds a hit-stop-aware countdown waits at a time.
    static constexpr float kCountdownStep = 0.2f;

    QOR_Utilities() = delete;

    static QOR_UtilitiesState& State();

    // Routine host and pool root.
    // Always there: made with the pool root when no live host survives scene loads.
    static QOR_MbSurrogate& mbSurrogate();
    // The host mbSurrogate() would give from its cache, or null: no search, no host made.
    static QOR_MbSurrogate* KnownHost();
    // Runs a routine on the toolkit's own host, which outlives the object that asked for it.
    static void Host(engine::Routine Routine);
    static engine::GameObject* qorPool();
    static void PoolObject(engine::GameObject* Obj, float Delay = 0.0f);
    static engine::Routine PoolObjectAfterDuration(engine::Ref<engine::GameObject> Obj, float Delay);

    // A carried object: its name holds the surrounding-object mark.
    static bool IsSurroundingObject(const engine::GameObject& Obj);
    // An inactive member of `Pool` drawn at random; null when every member is out or gone.
    static engine::GameObject* RandomIdleObject(const std::vector<engine::Ref<engine::GameObject>>& Pool);
    // Counts `Seconds` down in waits of at most kCountdownStep game seconds. A wait that ends while
    // `HitStopActive` does not count; `Aborted`, asked after each wait, ends it early; `EachStep`
    // runs after that check with the time left before the wait's count. Ends at once for 0 or less.
    static engine::Routine HitStopCountdown(float Seconds, std::function<bool()> HitStopActive,
                                            std::function<bool()> Aborted,
                                            std::function<void(float Remaining)> EachStep = {});

    static int GenerateUniqueID();
    static int GenerateUniqueID(const std::tm& LocalTime);
    // "1", last digit of the year, day of the year, last digit of the minute, random part.
    static int ComposeUniqueID(int Year, int DayOfYear, int Minute, int RandomPart);

    // Entity cache.
    static std::shared_ptr<QOR_IEntity> GetStaticQOREntity(engine::GameObject* Obj);
    static void AddStaticQOREntity(engine::GameObject* Obj, std::shared_ptr<QOR_IEntity> Entity);
    static bool IsStaticQOREntity(const engine::GameObject* Obj);
    static void ReSetupAllQOREntities();
    // Reloads the controller of every active toolkit object in a scene.
    static void ReloadAllQOREntities();
    // A component of an entity is being destroyed: dead keys leave the cache at the end of the frame.
    static void SweepDestroyedEntities();

    // Search. Cached entities (objects with a controller or a state manager), found through
    // their colliders in the physics broadphase; in the cache's order or nearest first.
    static std::vector<std::shared_ptr<QOR_IEntity>> GetAllQOREntitiesInRange(const engine::Vector3& StartingPosition,
                                                                              float Range, bool OrderByClosest);
    // The entity the given one stands on, if any.
    static engine::GameObject* GetObjectBelowEntity(QOR_IEntity& Entity);
    static std::vector<engine::GameObject*> GetAllObjectsWithTag(const std::string& Tag);
    // Objects with a controller, then with a state manager, then with a weapon pick-up, each
    // once, inactive ones included; templates only when GetObjectsNotInScene is set.
    static std::vector<engine::GameObject*> GetAllQORObjects(bool GetObjectsNotInScene);
    // Every object of a loaded scene, inactive ones included.
    static std::vector<engine::GameObject*> GetAllObjectsInScene();
    // The first object with the engine tag: among the equipped weapon's graphics first when
    // asked, else the entity's own object and active descendants, then its parent.
    static engine::GameObject* TraverseObjectForTag(QOR_IEntity& EntityToTraverse, const std::string& Tag,
                                                    bool IncludeParent, bool PrioritiseEquippedWeapon);
    // The resource folder global elements load from.
    static constexpr const char* kGlobalElementFolder = "QOR-Elements";
    // The last loaded element of that asset name among the kinds asked for (AI rules always).
    static GlobalElementPtr GetGlobalElement(const std::string& GlobalElementName, bool IncludeWeapons,
                                             bool IncludeAbilities, bool IncludeEffects);
    // The element's own records in order, linked elements expanded in place.
    static AbilityList GetAbilitiesFromGlobalElement(const GlobalElementPtr& GlobalElement);
    // The object's own component, else the first one on its active descendants.
    template <class T> static T* TraverseObjectForComponent(engine::GameObject* ObjectToTraverse);

    // Tags.
    static bool ObjectHasTag(engine::GameObject* Obj, const std::vector<std::string>& TagList);
    static bool ObjectHasTag(engine::GameObject* Obj, const std::string& Tag);
    static std::vector<std::string> ConvertTags(QOR_IEntity& Entity, const std::vector<std::string>& TagsToConvert);

    // Geometry.
    static bool EntityIsGrounded(QOR_IEntity& Entity);
    // From 0.2 above the position down to the nearest ground within 10; 100 without ground.
    static float EntityDistanceFromGround(engine::Transform* Entity);
    // The nearest searched humanoid bone of an entity with a state manager.
    static engine::Transform* GetClosestBoneFromPosition(QOR_IEntity& Entity, const engine::Vector3& Position);
    // The entity's mesh vertex nearest to the position when it lies within 3, else the position.
    static engine::Vector3 GetClosestSurfaceFromPosition(QOR_IEntity& Entity, const engine::Vector3& Position);

    // A value the character holds itself, or with a character kit the kit's attribute `Id`.
    // `EntityOf` yields the facade and is called only for a kit, so a character keeping its own
    // value never looks its facade up (and never adds it to the entity cache).
    template <class EntityOf>
    static float KitOrOwn(EntityOf&& Entity, QORIntegrationType Type, const std::string& Id, float Own, bool Maximum);
    template <class EntityOf>
    static void SetKitOrOwn(EntityOf&& Entity, QORIntegrationType Type, const std::string& Id, float Value, float& Own);

    // Time, chance and arithmetic.
    static engine::Routine ModifyGameSpeed(float SpeedFactor, float Duration, float Delay);
    static float ModifyTimeByPercentage(float Percentage, float Value);
    static float PercentageOfValue(float Percentage, float Value);
    // A uniform draw from 0 to 100, both ends included, inside [Min, Max].
    static bool DiceRoll(float Min, float Max);
    // Each position i in turn swaps with a uniform j, i <= j < count; a list of fewer than two
    // entries is left as it is and draws nothing.
    template <class T> static void ShuffleList(std::vector<T>& List);

    // Animation and rendering.
    static bool AnimatorParameterExist(const engine::Animator* Animator, const std::string& ParameterName);
    // Plays the clip on the entity's animation runner for its length; a slowed or frozen
    // animator holds the countdown.
    static engine::Routine RunAnimationClip(std::shared_ptr<QOR_IEntity> Entity,
                                            engine::Ref<engine::AnimationClip> AnimationClip,
                                            bool InterruptCurrentAnimation);
    static void ToggleOutlineGlow(engine::GameObject* Obj, bool Enabled, const engine::Color& Color);
    // Gives the first renderer's own material the shader; the shader it had, or none.
    static engine::Shader* ApplyShader(engine::GameObject* Obj, engine::Shader* Shader);

    // The same for an object that may be missing: none is no carried object.
    static bool IsSurroundingObject(const engine::GameObject* Obj) { return Obj && IsSurroundingObject(*Obj); }

    static bool IsToolkitObject(const engine::GameObject& Obj) {
        return Obj.name.find(kToolkitObjectMark) != std::string::npos;
    }
};

template <class T> void QOR_Utilities::ShuffleList(std::vector<T>& List) {
    if (List.size() > 1) engine::Random::Shuffle(List);
}

template <class EntityOf>
float QOR_Utilities::KitOrOwn(EntityOf&& Entity, QORIntegrationType Type, const std::string& Id, float Own,
                              bool Maximum) {
    switch (Type) {
        case QORIntegrationType::CharacterKit:
            return Maximum ? Entity().GetCKMaxAttributeValue(Id) : Entity().GetCKStatValue(Id, CKStatType::Attribute);
        case QORIntegrationType::CharacterKit2:
            return Maximum ? Entity().GetCK2MaxAttributeValue(Id) : Entity().GetCK2StatValue(Id, CKStatType::Attribute);
        default:
            return Own;
    }
}

template <class EntityOf>
void QOR_Utilities::SetKitOrOwn(EntityOf&& Entity, QORIntegrationType Type, const std::string& Id, float Value,
                                float& Own) {
    switch (Type) {
        case QORIntegrationType::CharacterKit:
            return Entity().SetCKStatValue(Id, Value, CKStatType::Attribute);
        case QORIntegrationType::CharacterKit2:
            return Entity().SetCK2StatValue(Id, Value, CKStatType::Attribute);
        default:
            Own = Value;
    }
}

template <class T> T* QOR_Utilities::TraverseObjectForComponent(engine::GameObject* ObjectToTraverse) {
    if (!ObjectToTraverse) return nullptr;
    if (T* own = ObjectToTraverse->GetComponent<T>()) return own;
    for (engine::Transform* child : ObjectToTraverse->transform()->children()) {
        engine::GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        if (T* found = TraverseObjectForComponent<T>(object)) return found;
    }
    return nullptr;
}

}  // namespace QORToolkit
