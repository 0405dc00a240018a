/*
 * Runs a character's combat state: health, stats, targeter limits, hit reactions, floating texts,
 * death and the effects others put on it. Update makes three passes a frame, for health and death,
 * stats texts and expired effects, while two repeating calls started in InitialiseComponent
 * regenerate health and reset targeters. An effect enters through AddEffects, waits and is checked
 * in ActivateEffects, is stored per originator in ActiveEffects, and leaves through
 * ActiveEffectsWatcher. Health may be held by an outside kit or AI, so the methods use the
 * accessors, not the fields.
 */
#include "combat/core/qor_state_manager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <ctime>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "engine/ui/rect_transform.h"

namespace QORToolkit {

namespace {

// InvokeRepeating and CancelInvoke must be given the same key, or a cancel misses and a second
// series of ticks runs beside the first.
constexpr const char* kRegenHealth = "RegenHealth";
constexpr const char* kResetAllCurrentTargeters = "ResetAllCurrentTargeters";
constexpr int kMaxHitAnimationWalks = 100;

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length is tested first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The combat controller parks its target indicators on the target, named after their owner.
bool IsTargetIndicator(const engine::GameObject& object) {
    // Neither suffix covers the other: a name ending in QOR_SoftTargetIndicator does not end in
    // QOR_TargetIndicator, so both are tested.
    return EndsWith(object.name, "QOR_TargetIndicator") || EndsWith(object.name, "QOR_SoftTargetIndicator");
}

// Strips spaces only, not tabs or line breaks. With two spaces before "Big Hit" and one after,
// first is 2 and the last letter is at 8, so 7 characters are kept; a text of spaces alone gives
// an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Damage numbers grow with the damage: up to 32 small, then one size per 33, at most 3.
float TextScale(const engine::GameObject& Shown, const std::string& Text) {
    if (!Shown.GetComponent<engine::RectTransform>()) return 1.0f;
    int n = 0;
    const char* end = Text.data() + Text.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over. "+70" reads
    // as 70 and gives 70 / 33 = 2, while "-70" falls under the 32 limit and gives 0.6.
    const char* begin = Text.data() + (!Text.empty() && Text.front() == '+' ? 1 : 0);
    const auto [stop, error] = std::from_chars(begin, end, n);
    // The whole text must be one number: words, trailing characters and values too large for an
    // int keep scale 1.
    if (Text.empty() || error != std::errc() || stop != end) return 1.0f;
    if (n <= 32) return 0.6f;
    // Integer division makes the steps: 33 to 65 gives 1, 66 to 98 gives 2, and from 99 on the cap
    // of 3 holds.
    return static_cast<float>(std::min(3, n / 33));
}

// The contact kinds as the projectile numbers them.
constexpr int kOnExit = 1;
constexpr int kOnEnter = 2;
constexpr int kParticle = 3;

std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the buffer passed in, where localtime would return shared static storage.
    localtime_r(&now, &local);
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", local);
}

// An effect may come without an originator, and a facade may have no object; both give an empty
// name.
std::string NameOf(const EntityPtr& Entity) {
    engine::GameObject* object = Entity ? Entity->gameObject() : nullptr;
    return object ? object->name : std::string();
}

// The manager's facade, asked for only when it is needed.
auto FacadeOf(QOR_StateManager& Manager) {
    // The callable holds the manager by reference, so it must not outlive the accessor call it is
    // made for.
    return [&Manager]() -> QOR_IEntity& { return *Manager.meEntity(); };
}

}  // namespace

// Looks the facade up once and keeps it for later calls; CreationSetup may replace it on a reload.
std::shared_ptr<QOR_IEntity> QOR_StateManager::meEntity() {
    if (!_meEntity) _meEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
    return _meEntity;
}

// The facade is asked for only when a kit or an outside AI holds the health: looking it up adds it
// to the entity cache, and a character keeping its own health must not change that order.
float QOR_StateManager::currentHealth() {
    if (healthIntergrationType == QORIntegrationType::ExternalAI)
        return static_cast<float>(meEntity()->GetExternalAICurrentHealth());
    return QOR_Utilities::KitOrOwn(FacadeOf(*this), healthIntergrationType, gcHealthID, healthQOR, false);
}

// For an outside AI the value is cut toward zero to a whole number, so 12.7 is handed over as 12.
// No range is applied here: RegenHealth brings the health back between 0 and the maximum on its
// next tick.
void QOR_StateManager::currentHealth(float value) {
    if (healthIntergrationType == QORIntegrationType::ExternalAI)
        return meEntity()->SetExternalAICurrentHealth(static_cast<int>(value));
    QOR_Utilities::SetKitOrOwn(FacadeOf(*this), healthIntergrationType, gcHealthID, value, healthQOR);
}

float QOR_StateManager::currentMaxHealth() {
    if (healthIntergrationType == QORIntegrationType::ExternalAI)
        return static_cast<float>(meEntity()->GetExternalAIMaxHealth());
    // The maximum shares its kit ID with the current health; the last argument, true here and
    // false there, tells them apart.
    return QOR_Utilities::KitOrOwn(FacadeOf(*this), healthIntergrationType, gcHealthID, maxHealth, true);
}

// Leaves the current health alone, so a maximum lowered beneath it leaves an excess until
// RegenHealth trims it.
void QOR_StateManager::currentMaxHealth(float value) {
    if (healthIntergrationType == QORIntegrationType::ExternalAI)
        return meEntity()->SetExternalMaxHealth(static_cast<int>(value));
    QOR_Utilities::SetKitOrOwn(FacadeOf(*this), healthIntergrationType, gcHealthID, value, maxHealth);
}

void QOR_StateManager::RestoreHealth() { currentHealth(currentMaxHealth()); }

void QOR_StateManager::AdjustMaxHealth(float Amount, bool RestoreFullHealth) {
    currentMaxHealth(currentMaxHealth() + Amount);
    // The maximum is read back rather than reused, so the restore follows what the holder of the
    // health has stored.
    if (RestoreFullHealth) currentHealth(currentMaxHealth());
}

// Negative amounts hurt and positive ones heal. Unlike TakeDamge this plays no hit reaction and
// raises no damage event; a loss shows only the reduction image. Reaching 0 is not handled here
// but in the next HealthManager pass.
void QOR_StateManager::AdjustHealth(float Amount) {
    currentHealth(currentHealth() + Amount);
    if (Amount < 0.0f) ShowHealthReductionImage(false);
}

// The rate stops at 0: from 3 a second, an Amount of -5 gives 0, not -2, so regeneration cannot
// turn into a drain.
void QOR_StateManager::AdjustHealthRegen(float Amount) {
    const float regen = healthRegenPerSecond + Amount;
    healthRegenPerSecond = regen > 0.0f ? regen : 0.0f;
}

// Health is lowered before the reaction and both events, so listeners read the new value.
void QOR_StateManager::TakeDamge(int i) {
    currentHealth(currentHealth() - static_cast<float>(i));
    if (activateHitAnimationsFromAbilityEffect) ActivateHitAnimation(false);
    onTakeDamage.Invoke();
    OnTakeDamageUEvents.Invoke();
}

// Costs a fixed 2 health and may play a random hit reaction, but raises no damage event.
void QOR_StateManager::MakePlayerAgainInputWorking() {
    currentHealth(currentHealth() - 2.0f);
    if (activateHitAnimationsFromAbilityEffect) ActivateHitAnimation(false);
}

std::vector<std::string> QOR_StateManager::GetQORTags() { return QOR_Utilities::ConvertTags(*meEntity(), QORTag); }

// ---------------------------------------------------------------- lifecycle

void QOR_StateManager::Awake() { CreationSetup(); }

// A controller on the entity fetches the facade on first use; without one it is fetched now.
void QOR_StateManager::CreationSetup() {
    CreatePools();
    // DisplayTextGraphic dereferences this without a check, so the setup has to run before a text
    // is shown.
    meTransform = transform();
    if (!QOR_Utilities::TraverseObjectForComponent<QOR_Controller>(gameObject()))
        _meEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
}

void QOR_StateManager::OnEnable() { InitialiseComponent(false); }

// Cancelling first keeps a re-enabled (pooled) entity at one regeneration tick a second.
void QOR_StateManager::InitialiseComponent(bool SkipFullHealthRestore) {
    // Clears a death left over from before the entity was disabled; without it abilities would
    // stay off until HealthManager saw health above 0.
    if (entityZeroHealthReached) Revive();
    // Reload skips this step, so a component set up again keeps the health it had.
    if (fullHealthOnEnable && !SkipFullHealthRestore) currentHealth(currentMaxHealth());
    CancelInvoke(kRegenHealth);
    ShowHealthGUI(false);
    ShowStatsGUI(false);
    InvokeRepeating(kRegenHealth, 1.0f, 1.0f, [this] { RegenHealth(); });
    CancelInvoke(kResetAllCurrentTargeters);
    // The first reset comes after 1 second and the next ones at 11, 21 and so on.
    InvokeRepeating(kResetAllCurrentTargeters, 1.0f, 10.0f, [this] { ResetAllCurrentTargeters(); });
    // The death events fire once per enabling: Revive leaves this flag set, and clearing it here
    // arms them again.
    isDeathEventTriggered = false;
}

// Stops the repeating calls and running coroutines before the setup starts its own, so old and new
// ones do not run side by side.
void QOR_StateManager::Reload() {
    CancelInvoke();
    StopAllCoroutines();
    CreationSetup();
    InitialiseComponent(true);
}

void QOR_StateManager::OnDisable() {
    RemoveAllActiveEffects();
    ReleaseTargetIndicators();
}

void QOR_StateManager::OnDestroy() { QOR_Utilities::SweepDestroyedEntities(); }

// Indicators left on a disabled entity go back to the pool. Not while the entity is being
// destroyed: its whole hierarchy goes with it, and moving a child out then is unsafe.
void QOR_StateManager::ReleaseTargetIndicators() {
    if (gameObject()->destroyRequested()) return;
    // Collected first and pooled afterwards, because pooling may move an indicator to another
    // parent and so change the child list during the walk.
    std::vector<engine::GameObject*> indicators;
    for (engine::Transform* child : transform()->children())
        if (IsTargetIndicator(*child->gameObject())) indicators.push_back(child->gameObject());
    for (engine::GameObject* indicator : indicators) QOR_Utilities::PoolObject(indicator);
}

// ---------------------------------------------------------------- per frame and regeneration

void QOR_StateManager::Update() {
    // A time scale of exactly 0 is a pause: deaths, texts and the expiry of effects wait until
    // time runs again.
    if (engine::Time::timeScale == 0.0f) return;
    HealthManager();
    UpdateEntityStatsGUI();
    ActiveEffectsWatcher();
}

// A run every frame at 0 health: a corpse left active (a traffic car, or one waiting to be
// disabled) stays held and off navigation; it dies only in the first.
void QOR_StateManager::HealthManager() {
    // Comes before the early return, so the bars of a dead entity are still brought down to 0.
    UpdateHealthGUI();
    // The negated form also sends a NaN health down the death path, which a test for health <= 0
    // would let through.
    if (!(currentHealth() > 0.0f)) {
        StartCoroutine(ZeroHealthManager());
        return;
    }
    // Health above 0 with the flag still set means that something healed the entity after its
    // death.
    if (entityZeroHealthReached) Revive();
}

// Takes back the switches Die sets: ability activation, ignored ability collisions and the
// zero-health flag. It does not look at the health itself, so callers decide when it applies.
void QOR_StateManager::Revive() {
    meEntity()->ToggleAbilityActivation(true);
    ignoreAbilityCollision = false;
    entityZeroHealthReached = false;
}

// Adds healthRegenPerSecond whole on each tick, so the rate is per second only while the repeat
// interval in InitialiseComponent stays at 1 second.
void QOR_StateManager::RegenHealth() {
    const float maximum = currentMaxHealth();
    // Without a positive maximum no health can be held; it is set to 0, and the next HealthManager
    // pass treats the entity as dead.
    if (maximum <= 0.0f) {
        currentHealth(0.0f);
        return;
    }
    const float health = currentHealth();
    // Health of exactly 0 is left alone even before HealthManager has set its flag, so a tick
    // falling between the two cannot undo a death.
    if (!entityZeroHealthReached && health != 0.0f && healthRegenPerSecond > 0.0f && health < maximum)
        currentHealth(health + healthRegenPerSecond);
    // Read again because the tick may overshoot: 98 of 100 with a rate of 5 becomes 103 and is
    // then set to 100. An excess left by AdjustHealth is trimmed here too.
    if (currentHealth() > maximum) currentHealth(maximum);
    if (currentHealth() < 0.0f) currentHealth(0.0f);
}

// ---------------------------------------------------------------- stats and tags

EntityStat* QOR_StateManager::FindStat(const std::string& StatName) {
    // The first exact match wins. The result points into EntityStatList, so it must not be kept
    // across a change to that list.
    for (EntityStat& stat : EntityStatList)
        if (stat.statName == StatName) return &stat;
    return nullptr;
}

// An unknown stat reads as 0, which a caller cannot tell from a real 0. ExternalAI reads the
// entity's own list here, although the two writing methods ignore it.
float QOR_StateManager::GetStatValue(const std::string& StatName, QORIntegrationType IntegrationType,
                                     CKStatType StatType) {
    if (IntegrationType == QORIntegrationType::CharacterKit2) return meEntity()->GetCK2StatValue(StatName, StatType);
    if (IntegrationType == QORIntegrationType::CharacterKit) return meEntity()->GetCKStatValue(StatName, StatType);
    const EntityStat* stat = FindStat(StatName);
    return stat ? stat->GetValue() : 0.0f;
}

// A name missing from the entity's own list is ignored, not added, and a write for an outside AI
// is dropped.
void QOR_StateManager::SetStatValue(const std::string& StatName, float Value, QORIntegrationType IntegrationType,
                                    CKStatType StatType) {
    switch (IntegrationType) {
        case QORIntegrationType::CharacterKit2:
            meEntity()->SetCK2StatValue(StatName, Value, StatType);
            break;
        case QORIntegrationType::CharacterKit:
            meEntity()->SetCKStatValue(StatName, Value, StatType);
            break;
        case QORIntegrationType::QOR:
            if (EntityStat* stat = FindStat(StatName)) stat->SetValue(Value);
            break;
        case QORIntegrationType::ExternalAI:
            break;
    }
}

// Routes like SetStatValue but hands on the change itself, so the holder of the stat applies it to
// its own value and nothing has to be read first.
void QOR_StateManager::AdjustStatValue(const std::string& StatName, float Amount, QORIntegrationType IntegrationType,
                                       CKStatType StatType) {
    switch (IntegrationType) {
        case QORIntegrationType::CharacterKit2:
            meEntity()->AdjustCK2StatValue(StatName, Amount, StatType, true);
            break;
        case QORIntegrationType::CharacterKit:
            meEntity()->AdjustCKStatValue(StatName, Amount, StatType);
            break;
        case QORIntegrationType::QOR:
            if (EntityStat* stat = FindStat(StatName)) stat->AdjustValue(Amount);
            break;
        case QORIntegrationType::ExternalAI:
            break;
    }
}

// Removes only the first copy: a tag listed twice is still there once afterwards. An unknown tag
// changes nothing.
void QOR_StateManager::RemoveQORTag(const std::string& TagName) {
    const auto it = std::find(QORTag.begin(), QORTag.end(), TagName);
    if (it != QORTag.end()) QORTag.erase(it);
}

// ---------------------------------------------------------------- targeter limits

bool QOR_StateManager::CanBeTargetedByObject(engine::GameObject* Targeter) {
    QOR_IEntity& me = *meEntity();
    // Applying rules are joined by "or". If one refuses the targeter and a second accepts it, the
    // answer is yes; it is no only when at least one rule applies and none accepts. An entity to
    // which no rule applies is open to all.
    bool anyApplies = false;
    for (TargeterLimitation& rule : TargeterLimitations) {
        if (!rule.enableTargeterLimit || !rule.AppliesTo(me, Targeter)) continue;
        anyApplies = true;
        if (rule.CanBeTargetedBy(Targeter)) return true;
    }
    return !anyApplies;
}

// Stops at the first enabled rule that takes the targeter, so one targeter fills one place even
// where several rules apply. AddObjectToTargeterTracker works the same way.
void QOR_StateManager::AddObjectAsPriorityTargeter(engine::GameObject* Targeter) {
    QOR_IEntity& me = *meEntity();
    for (TargeterLimitation& rule : TargeterLimitations)
        if (rule.enableTargeterLimit && rule.AddPriorityTargeter(me, Targeter)) return;
}

void QOR_StateManager::AddObjectToTargeterTracker(engine::GameObject* Targeter) {
    QOR_IEntity& me = *meEntity();
    for (TargeterLimitation& rule : TargeterLimitations)
        if (rule.enableTargeterLimit && rule.AddTargeter(me, Targeter)) return;
}

// Asks each enabled rule, because which of them took the targeter is not recorded.
void QOR_StateManager::RemoveObjectFromTargeterTracker(engine::GameObject* Targeter) {
    for (TargeterLimitation& rule : TargeterLimitations)
        if (rule.enableTargeterLimit) rule.RemoveTargeter(Targeter);
}

void QOR_StateManager::ResetAllCurrentTargeters() {
    for (TargeterLimitation& rule : TargeterLimitations)
        if (rule.enableTargeterLimit) rule.ResetCurrentTargeters();
}

// ---------------------------------------------------------------- hit reactions

// Walks the candidates in order until one passes its dice window. When no window can ever
// pass (outside 0 to 100, or minimum above maximum) one walk is all, and nothing plays; a
// window too narrow to be hit in practice gives up after a bounded number of walks.
void QOR_StateManager::ActivateHitAnimation(bool PrioritiseAirAnimations) {
    const EntityPtr me = meEntity();
    if (me->IsReloading()) return;
    std::vector<const HitAnimation*> candidates;
    for (const HitAnimation& reaction : HitAnimations)
        if (reaction.hitAnimationEnabled && !reaction.hitAnimationActivateFromEffectOnly)
            candidates.push_back(&reaction);
    const auto hasAir = [](const HitAnimation* reaction) { return reaction->HasAirClips(); };
    // Other reactions are dropped only if some candidate has air clips; otherwise an entity in the
    // air still reacts with what it has.
    if ((PrioritiseAirAnimations || me->isInTheAir()) && std::any_of(candidates.begin(), candidates.end(), hasAir))
        std::erase_if(candidates, [&](const HitAnimation* reaction) { return !hasAir(reaction); });
    if (candidates.empty()) return;
    // A lone candidate is chosen without a roll, so its probability window has no effect until a
    // second reaction is enabled.
    const HitAnimation* chosen = candidates.size() == 1 ? candidates.front() : nullptr;
    if (!chosen && randomizeHitAnimations) QOR_Utilities::ShuffleList(candidates);
    const auto canPass = [](const HitAnimation* reaction) {
        // The window must overlap the range from 0 to 100: 90 to 110 can pass, while 110 to 120 or
        // 60 to 40 cannot.
        return reaction->hitAnimationProbabilityMinValue <= reaction->hitAnimationProbabilityMaxValue &&
               reaction->hitAnimationProbabilityMaxValue >= 0.0f && reaction->hitAnimationProbabilityMinValue <= 100.0f;
    };
    const int walks = std::any_of(candidates.begin(), candidates.end(), canPass) ? kMaxHitAnimationWalks : 1;
    for (int walk = 0; !chosen && walk < walks; ++walk)
        for (const HitAnimation* reaction : candidates)
            if (reaction->CanActivate()) {
                chosen = reaction;
                // Leaves only the inner loop; the outer one ends because chosen is now set.
                break;
            }
    if (chosen) chosen->ActivateAnimation(me, PrioritiseAirAnimations);
}

// The first enabled reaction of that name plays without a roll, spaces around either name aside.
// Reactions marked hitAnimationActivateFromEffectOnly, which the random pick leaves out, can be
// reached here. PrioritiseAirAnimations matters only for the random fallback, as a named match is
// played with false.
void QOR_StateManager::ActivateHitAnimation(const std::string& HitAnimationName, bool PlayRandomAnimationIfNotFound,
                                            bool PrioritiseAirAnimations) {
    const std::string wanted = Trimmed(HitAnimationName);
    for (const HitAnimation& reaction : HitAnimations)
        if (reaction.hitAnimationEnabled && Trimmed(reaction.hitAnimationName) == wanted) {
            reaction.ActivateAnimation(meEntity(), false);
            return;
        }
    if (PlayRandomAnimationIfNotFound) ActivateHitAnimation(PrioritiseAirAnimations);
}

// The fallback is turned off, so an effect that names an unknown reaction plays nothing instead of
// a random one.
void QOR_StateManager::ActivateHitAnimationEffect(const std::string& HitAnimationName) {
    if (activateHitAnimationsFromAbilityEffect) ActivateHitAnimation(HitAnimationName, false, false);
}

void QOR_StateManager::ActivateRandomHitAnimationEffect() {
    if (activateHitAnimationsFromAbilityEffect) ActivateHitAnimation(false);
}

void QOR_StateManager::HitStopMovement() {
    if (!hitsStopMovement) return;
    StartCoroutine(meEntity()->StopMovementForDuration(hitStopMovementDuration, true, hitStopMovementFreezePosition,
                                                       hitStopMovementDisableComponents));
}

// ---------------------------------------------------------------- bars, stats texts and the damage image

void QOR_StateManager::ShowHealthGUI(bool Enabled) {
    for (HealthGUI& bar : HealthGUIList) {
        bar.ToggleSliderGUI(Enabled);
        bar.textShowing = Enabled;
    }
}

void QOR_StateManager::UpdateHealthGUI() {
    // Without bars this also saves the health lookups, which may go out to a kit or an outside AI.
    if (HealthGUIList.empty()) return;
    // Read once ahead of the loop, so all bars show the same pair of values.
    const float health = currentHealth();
    const float maximum = currentMaxHealth();
    for (HealthGUI& bar : HealthGUIList) bar.UpdateGUI(health, maximum);
}

void QOR_StateManager::ShowStatsGUI(bool Enabled) {
    for (EntityStat& stat : EntityStatList) {
        const bool shown = !stat.onlyShowTextWhenSelected || Enabled;
        if (engine::Text* name = stat.textStatName.Get()) name->gameObject()->SetActive(shown);
        // The name is hidden through its whole object but the value only through its text
        // component, so the value's object stays active.
        if (engine::Text* value = stat.textStatValue.Get()) value->enabled = shown;
        stat.textShowing = shown;
    }
}

void QOR_StateManager::UpdateEntityStatsGUI() {
    for (EntityStat& stat : EntityStatList) {
        // ShowStatsGUI sets this flag. InitialiseComponent calls it with false, so stats shown
        // only on selection cost nothing here until they are selected.
        if (!stat.textShowing) continue;
        if (engine::Text* name = stat.textStatName.Get()) name->text = stat.statName;
        if (engine::Text* value = stat.textStatValue.Get()) value->text = fmt::format("{}", stat.GetValue());
    }
}

// BypassRestriction shows the image even where the entity's own setting has it turned off.
void QOR_StateManager::ShowHealthReductionImage(bool BypassRestriction) {
    if (!showGUIImageOnHealthReduction && !BypassRestriction) return;
    engine::RawImage* image = imageOnHealthReduction.Get();
    if (!image) return;
    image->enabled = true;
    // Back to full alpha before each fade, or a second hit during a fade would start from an image
    // already half gone.
    image->SetFadeAlpha(1.0f);
    image->CrossFadeAlpha(0.0f, imageOnHealthReductionDuration, false);
}

// ---------------------------------------------------------------- floating texts and the effect log

void QOR_StateManager::CreatePools() {
    if (enablePooling) CreateEffectTextObjects(false);
}

engine::GameObject* QOR_StateManager::CreateEffectTextObjects(bool createOne) {
    engine::GameObject* original = effectGraphicTextGUI.Get();
    if (!original) return nullptr;
    // Despite its name createOne adds 2 copies; the first fill adds 5. The copies go into the pool
    // and the method returns null in each case, so a text has to be asked for from the pool.
    const int count = createOne ? 2 : 5;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(*original);
        copy->name = original->name;
        QOR_Utilities::PoolObject(copy, 0.0f);
        EffectTextOnScreenPool.Add(*copy);
    }
    return nullptr;
}

// A request that finds no free text tops the pool up and shows nothing.
engine::GameObject* QOR_StateManager::GetEffectTextObject() {
    if (engine::GameObject* idle = EffectTextOnScreenPool.RandomIdle()) return idle;
    CreateEffectTextObjects(true);
    return nullptr;
}

engine::Routine QOR_StateManager::DisplayTextGraphic(const std::string& Text, float Duration, engine::Color Color,
                                                     EntityPtr CastingOriginator) {
    // Held through a Ref because the text object may be destroyed during the wait below.
    const engine::Ref<engine::GameObject> shown = GetEffectTextObject();
    if (!shown) co_return;
    engine::Transform& me = *meTransform;
    engine::Transform& placed = *shown->transform();
    // Without a parent the text stays where it was placed while the entity walks on.
    placed.SetParent(nullptr, true);
    // The first offset runs along the world axes; the forward and right offsets follow the
    // entity's own axes and turn with it.
    engine::Vector3 position = me.position() + effectGraphicTextOffset + me.forward() * effectGraphicTextForwardOffset +
                               me.right() * effectGraphicTextRightOffset;
    placed.SetPosition(position);
    // The text is turned toward the originator's camera from its unshifted place. The random shift
    // below moves it without turning it again.
    if (CastingOriginator)
        if (engine::Camera* camera = CastingOriginator->Camera()) placed.LookAt(camera->transform()->position());
    if (effectGraphicTextRandomise) {
        position += me.up() * engine::Random::Range(-1.5f, 1.2f) + me.right() * engine::Random::Range(-1.5f, 1.5f);
        placed.SetPosition(position);
        placed.localScale = engine::Vector3(TextScale(*shown, Text));
    }
    // Activated only once it is placed and scaled, so it is not seen for a moment at its last
    // spot.
    shown->SetActive(true);
    engine::Text* const label = shown->GetComponentInChildren<engine::Text>(true);
    if (label) {
        label->text = Text;
        // Alpha is set to 1 whatever the caller passed, so a color with no alpha still gives a
        // visible text.
        label->color = engine::Color(Color.r, Color.g, Color.b, 1.0f);
    }
    // These addresses are gathered before the wait so that afterwards nothing has to be read from
    // the object to find them. A prefetch is only a hint and does not fault on an address that has
    // gone stale.
    const engine::GameObject* const object = shown.get();
    const auto& components = object->components();
    const void* const componentList = components.data();
    const engine::Component* const second = components.size() > 1 ? components[1].get() : nullptr;
    co_await engine::WaitForSeconds{Duration + 0.1f};
    // Gone cold while shown; parking touches all of these.
    PrefetchLines(object);
    PrefetchLines(&placed);
    __builtin_prefetch(componentList);
    if (second) __builtin_prefetch(second);
    if (label) PrefetchLines(label);
    QOR_Utilities::PoolObject(shown.get(), 0.0f);
}

// The log keeps its newest lines; with a duration it hides unless a newer line came.
engine::Routine QOR_StateManager::AddToEffectLog(const std::string& Text) {
    const engine::Ref<engine::Text> log = effectLogGUIText.Get();
    if (!log) co_return;
    // Lines end with a break, so the split leaves an empty last piece: two lines give three
    // pieces.
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = log->text.find('\n', start);
        pieces.push_back(log->text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // With a limit of 3 and the lines a, b and c there are 4 pieces, which reaches 3 + 1. The loop
    // keeps pieces 1 and 2, so a drops out, and the new line brings the log back to 3.
    if (static_cast<int>(pieces.size()) >= effectLogMaxLines + 1) {
        std::string kept;
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) kept += pieces[i] + "\n";
        log->text = kept;
    }
    log->text += Text + "\n";
    log->enabled = true;
    if (!effectLogUseDuration) co_return;
    // The whole text serves as the mark of this call: if a later line changed it, hiding is left
    // to that line's own wait.
    const std::string remembered = log->text;
    co_await engine::WaitForSeconds{effectLogDuration};
    if (engine::Text* live = log.get(); live && live->text == remembered) live->enabled = false;
}

// ---------------------------------------------------------------- death

engine::Routine QOR_StateManager::ZeroHealthManager() {
    const EntityPtr me = meEntity();
    if (!isDeathEventTriggered) {
        // Listeners run before Die, so at the first death they find the abilities still on and the
        // models not yet swapped.
        onPlayerDeath.Invoke();
        OnDeathUEvents.Invoke();
        isDeathEventTriggered = true;
    }
    // Asked for again on each frame at 0 health and for half a second each time, so the hold lasts
    // as long as the death does and runs out soon after a revival.
    if (stopMovementOnZeroHealth)
        StartCoroutine(me->StopMovementForDuration(0.5f, true, stopMovementOnZeroHealthFreezePosition,
                                                   stopMovementOnZeroHealthDisableComponents));
    me->ClearAINavigation();
    if (entityZeroHealthReached) {
        // Later frames end here: the death clip is played again once it has stopped, but Die and
        // the animator parameter are not repeated.
        StartAndStopAnimationRunner(StateManagerAnimationState::ZeroHealth, me->animationRunner());
        co_return;
    }
    // Sets entityZeroHealthReached before this routine first waits, so the run started in the next
    // frame takes the short branch above.
    Die(*me);
    StartAnimation(StateManagerAnimationState::ZeroHealth, me->animator());
    StartAndStopAnimationRunner(StateManagerAnimationState::ZeroHealth, me->animationRunner());
    co_await engine::WaitForSeconds{zeroHealthAnimationAnimatorDuration};
    EndAnimation(StateManagerAnimationState::ZeroHealth, me->animator());
}

// A traffic car stays in the scene; anything else is disabled after the delay.
void QOR_StateManager::Die(QOR_IEntity& Entity) {
    entityZeroHealthReached = true;
    Entity.InterruptAbilityActivation();
    Entity.ToggleAbilityActivation(false);
    ignoreAbilityCollision = true;
    if (swapModelOnZeroHealth) SwapModels();
    // Runs as its own coroutine, so Die returns at once and the zero-health animation can start
    // while the delay counts down.
    if (!isITSCar) StartCoroutine(Entity.Disable(disableDelay));
}

void QOR_StateManager::SwapModels() {
    engine::GameObject* hide = swapModelToDisable.Get();
    if (hide && hide->activeInHierarchy()) hide->SetActive(false);
    engine::GameObject* show = swapModelToEnable.Get();
    // Only a model within this entity's own hierarchy is switched on. The reference may have been
    // resolved by name to an object elsewhere, and that one is left alone.
    if (show && show->transform()->IsChildOf(transform())) show->SetActive(true);
}

void QOR_StateManager::StartAnimation(StateManagerAnimationState State, engine::Animator* Animator) {
    // ZeroHealth is the one state with animation settings here; the runner methods below filter on
    // it in the same way.
    if (State != StateManagerAnimationState::ZeroHealth) return;
    QOR_AnimatorParameter::Start(Animator, zeroHealthAnimationAnimatorParameter,
                                 zeroHealthAnimationAnimatorParameterType, zeroHealthAnimationAnimatorOnValue);
}

void QOR_StateManager::EndAnimation(StateManagerAnimationState State, engine::Animator* Animator) {
    if (State != StateManagerAnimationState::ZeroHealth) return;
    QOR_AnimatorParameter::End(Animator, zeroHealthAnimationAnimatorParameter, zeroHealthAnimationAnimatorParameterType,
                               zeroHealthAnimationAnimatorOffValue);
}

// Does nothing while the clip is running, which lets ZeroHealthManager call it each frame without
// starting the clip over.
void QOR_StateManager::StartAndStopAnimationRunner(StateManagerAnimationState State,
                                                   QOR_AnimationsRunner* AnimationRunner) {
    engine::AnimationClip* clip = zeroHealthAnimationRunnerClip.Get();
    if (State != StateManagerAnimationState::ZeroHealth || !clip || !AnimationRunner ||
        AnimationRunner->IsAnimationRunning(clip))
        return;
    AnimationRunner->PlayAnimation(clip, zeroHealthAnimationRunnerClipDelay, zeroHealthAnimationRunnerClipSpeed,
                                   zeroHealthAnimationRunnerClipDuration, zeroHealthAnimationRunnerMask.Get(), true);
}

// Passes no duration and does not ask whether the clip is running already; EndAnimationRunner is
// its counterpart.
void QOR_StateManager::StartAnimationRunner(StateManagerAnimationState State, QOR_AnimationsRunner* AnimationRunner) {
    engine::AnimationClip* clip = zeroHealthAnimationRunnerClip.Get();
    if (State != StateManagerAnimationState::ZeroHealth || !clip || !AnimationRunner) return;
    AnimationRunner->StartAnimation(clip, zeroHealthAnimationRunnerClipDelay, zeroHealthAnimationRunnerClipSpeed,
                                    zeroHealthAnimationRunnerMask.Get(), true, true, false, nullptr);
}

// The unnamed float is ignored: the clip is ended with zeroHealthAnimationRunnerClipDuration.
void QOR_StateManager::EndAnimationRunner(StateManagerAnimationState State, QOR_AnimationsRunner* AnimationRunner,
                                          float) {
    engine::AnimationClip* clip = zeroHealthAnimationRunnerClip.Get();
    if (State != StateManagerAnimationState::ZeroHealth || !clip || !AnimationRunner) return;
    AnimationRunner->EndAnimation(clip, zeroHealthAnimationRunnerClipDuration);
}

// Makes a single health pass after the wait. It bypasses Update and with it the check for a time
// scale of 0.
engine::Routine QOR_StateManager::MyHealthManagerCaller(float v) {
    co_await engine::WaitForSeconds{v};
    HealthManager();
}

engine::Routine QOR_StateManager::MyUpdateEntityStatsGUICaller(float v) {
    co_await engine::WaitForSeconds{v};
    UpdateEntityStatsGUI();
}

// ---------------------------------------------------------------- effect intake

engine::Routine QOR_StateManager::AddEffects(
    std::string AbilityName, EffectList Effects, EntityPtr AfflictingOriginator, AbilityType Type, bool IsEffectLink,
    engine::GameObject* Projectile, engine::GameObject* ObjectHit, engine::Vector3 AbilityHitPoint,
    bool ActivateAnimationFromHit, float ActivateAnimationFromHitDelay,
    engine::AnimationClip* ActivateAnimationFromHitClip, std::string SpecificAnimationToActivate,
    bool OverrideWeaponBlocking, bool ReduceWeaponBlockDurability, bool OverrideWeaponParrying, float PushAmount,
    float LiftAmount, float PushDelay, AbilityPtr Ability) {
    // Held across the waits below: any of these objects may be gone by then.
    const engine::Ref<engine::GameObject> projectile(Projectile);
    const engine::Ref<engine::GameObject> objectHit(ObjectHit);
    const engine::Ref<engine::AnimationClip> clip(ActivateAnimationFromHitClip);
    const EntityPtr me = meEntity();
    // The AI learns of the attacker even if protection, a parry or a prevented ability type then
    // stops the effects.
    me->AINavigationAlert(AfflictingOriginator);
    if (effectProtection) co_return;
    // A parry ends the routine before the block handler is asked, so a parried hit costs no block
    // durability and pushes nobody.
    if (me->ActivateCurrentEquippedWeaponParryHandler(AfflictingOriginator, Type, AbilityHitPoint,
                                                      OverrideWeaponParrying))
        co_return;
    // A block does not end the routine: effects and push go on, and the result only holds back the
    // hit reaction at the end. Linked effects do not ask for a loss of durability, so one hit is
    // not charged again for its links.
    const bool blocked = me->ActivateCurrentEquippedWeaponBlockHandler(AfflictingOriginator, Type, AbilityHitPoint,
                                                                       OverrideWeaponBlocking,
                                                                       !IsEffectLink && ReduceWeaponBlockDurability);
    // Melee has a switch of its own; the other ability types share the second one.
    if (Type == AbilityType::Melee ? preventMeleeEffects : preventProjectileAndRayCastEffects) co_return;
    // Started on the shared surrogate, so stopping this component's coroutines, as Reload does,
    // does not end it halfway.
    if (Ability && Ability->defyEntityGravityOnImpact)
        QOR_Utilities::mbSurrogate().StartCoroutine(me->DefyOriginatorGravity(
            Ability->defyEntityGravityOnImpactDuration, Ability->defyEntityGravityOnImpactDelay, true));
    if (PushAmount > 0.0f || LiftAmount > 0.0f) {
        // A melee push is measured from the attacker's position. For other types, or when the
        // attacker has no transform, the hit point takes its place.
        const bool fromOriginator =
            Type == AbilityType::Melee && AfflictingOriginator && AfflictingOriginator->transform();
        const engine::Vector3 source = fromOriginator ? AfflictingOriginator->transform()->position() : AbilityHitPoint;
        me->Push(PushAmount, source, 0.3f, LiftAmount, PushDelay);
    }
    // Tested only now, as the handlers above may have destroyed the object or switched it off. The
    // hit reaction below does not depend on it.
    if (objectHit && objectHit->activeInHierarchy())
        StartCoroutine(
            ActivateEffects(AbilityName, Effects, AfflictingOriginator, Type, projectile, objectHit, AbilityHitPoint));
    co_await engine::WaitForSeconds{0.01f};
    if (!activateHitAnimationsFromAbilityHit || !ActivateAnimationFromHit || blocked) co_return;
    const bool air = Ability && Ability->activateAnimationFromHitUseAirAnimation;
    co_await PlayHitReaction(ActivateAnimationFromHitDelay, clip, SpecificAnimationToActivate, air);
}

engine::Routine QOR_StateManager::PlayHitReaction(float Delay, engine::Ref<engine::AnimationClip> Clip,
                                                  std::string Specific, bool Air) {
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    // A clip wins over a named reaction, and a name over a random pick. The clip is tested after
    // the wait, so if it is gone by then the other two still get their turn.
    if (Clip) {
        StartCoroutine(QOR_Utilities::RunAnimationClip(meEntity(), Clip, true));
        co_return;
    }
    if (Specific.empty())
        ActivateHitAnimation(Air);
    else
        ActivateHitAnimation(Specific, true, Air);
}

engine::Routine QOR_StateManager::ActivateEffects(std::string AbilityName, EffectList Effects,
                                                  EntityPtr AfflictingOriginator, AbilityType Type,
                                                  engine::Ref<engine::GameObject> Projectile,
                                                  engine::Ref<engine::GameObject> ObjectHit,
                                                  engine::Vector3 AbilityHitPoint) {
    if (!enabled) co_return;
    const EntityPtr me = meEntity();
    // Effects are taken one after another, so a delay also holds back those behind it: delays of 2
    // and 1 seconds end at 2 and 3 seconds.
    for (const EffectPtr& record : Effects) {
        if (!record) continue;
        // Each activation works on its own copy, so the state of one target's effect does not
        // reach the ability's record or another target.
        auto copy = std::make_shared<Effect>(engine::Json::Copy(*record));
        co_await copy->WaitForActivationDelay();
        // Checked after the delay, against the state at that moment: an effect added in the
        // meantime can make this one a duplicate.
        if (!EffectCanBeAdded(AbilityName, *copy, AfflictingOriginator, ObjectHit.get()) ||
            !copy->TargetInRange(AbilityName, me, Projectile.get())) {
            copy->LogEffectText(me, AbilityName, Effect::EffectAction::NoEffect, nullptr);
            continue;
        }
        auto active = std::make_shared<ActiveEffect>(copy, AbilityHitPoint, AbilityName);
        // Looked up after the wait and used at once, because adding an entry for another
        // originator may move the existing ones.
        OriginatorEffects* list = FindOriginator(AfflictingOriginator);
        if (!list) list = &ActiveEffects.emplace_back(OriginatorEffects{AfflictingOriginator, {}});
        // Listed before Activate starts, so code running in its first step already finds the
        // effect among the active ones.
        list->effects.push_back(active);
        if (editorRecordActiveEffectHistory)
            editorActiveEffectHistory.push_back(LocalDateTime() + ": " + copy->effectName + " from " + AbilityName +
                                                " was activated on " + gameObject()->name + " by " +
                                                NameOf(AfflictingOriginator));
        // Kept so that RemoveActiveEffect can stop the effect while it is still running.
        active->ActivateCoroutine =
            StartCoroutine(copy->Activate(AbilityName, me, AfflictingOriginator, Type, active->hitPoint, Projectile));
        if (AfflictingOriginator)
            AfflictingOriginator->AddToDiagnosticLog(AbilityName + " " + copy->effectName +
                                                     " effect is now active on " + gameObject()->name);
    }
}

// Duplicates need both sides to agree: the effect allows them and this entity does not block them.
// With a limit of 3, a third copy passes because 2 < 3 and a fourth is refused. Otherwise the same
// effect from the same ability and originator can be active only once.
bool QOR_StateManager::EffectCanBeAdded(const std::string& AbilityName, Effect& Effect, const EntityPtr& Originator,
                                        engine::GameObject* ObjectHit) {
    if (!Effect.CanActivate(Originator, meEntity(), ObjectHit)) return false;
    if (Effect.allowDuplicateEffectActivation && !blockDuplicateEffectActivation)
        return !Effect.limitNoOfDuplicateEffectActivations ||
               CountDuplicateActiveEffect(Effect, Originator) < Effect.maxNoDuplicateEffectActivations;
    return !IsEffectActive(AbilityName, Effect, Originator);
}

// A null originator is a key like any other, so effects without a caster share one entry.
QOR_StateManager::OriginatorEffects* QOR_StateManager::FindOriginator(const EntityPtr& Originator) {
    for (OriginatorEffects& entry : ActiveEffects)
        if (entry.originator == Originator) return &entry;
    return nullptr;
}

const QOR_StateManager::OriginatorEffects* QOR_StateManager::FindOriginator(const EntityPtr& Originator) const {
    // The shared search only reads, so casting const away here changes nothing.
    return const_cast<QOR_StateManager*>(this)->FindOriginator(Originator);
}

// Active effects are separate copies, so they are matched by their two IDs, not by address. The
// ability name is left out here, while IsEffectActive below compares it too.
int QOR_StateManager::CountDuplicateActiveEffect(const Effect& Effect, const EntityPtr& Originator) const {
    const OriginatorEffects* list = FindOriginator(Originator);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->effects.begin(), list->effects.end(), [&](const ActiveEffectPtr& a) {
        return a->effect->effectID == Effect.effectID && a->effect->effectAbilityID == Effect.effectAbilityID;
    }));
}

bool QOR_StateManager::IsEffectActive(const std::string& AbilityName, const Effect& Effect,
                                      const EntityPtr& CastingOriginator) const {
    const OriginatorEffects* list = FindOriginator(CastingOriginator);
    if (!list) return false;
    return std::any_of(list->effects.begin(), list->effects.end(), [&](const ActiveEffectPtr& a) {
        return a->effect->effectID == Effect.effectID && a->effect->effectAbilityID == Effect.effectAbilityID &&
               a->abilityName == AbilityName;
    });
}

// The strings are compared with ability names, not effect names, and count whoever the originator
// is.
bool QOR_StateManager::IsEffectActive(const std::vector<std::string>& EffectList) const {
    for (const OriginatorEffects& entry : ActiveEffects)
        for (const ActiveEffectPtr& active : entry.effects)
            if (std::find(EffectList.begin(), EffectList.end(), active->abilityName) != EffectList.end()) return true;
    return false;
}

// ---------------------------------------------------------------- active effects

void QOR_StateManager::RemoveAbilitiesEffects(int AbilityID, bool BypassDispelRestriction) {
    // This walks the live lists, so Dispel must not add or remove entries itself; taking them out
    // is the work of ActiveEffectsWatcher.
    for (const OriginatorEffects& entry : ActiveEffects)
        for (const ActiveEffectPtr& active : entry.effects)
            if (active->effect->effectAbilityID == AbilityID) active->effect->Dispel(BypassDispelRestriction);
}

void QOR_StateManager::RemoveAbilitiesEffects(const std::string& AbilityName, bool BypassDispelRestriction) {
    for (const OriginatorEffects& entry : ActiveEffects)
        for (const ActiveEffectPtr& active : entry.effects)
            if (active->abilityName == AbilityName) active->effect->Dispel(BypassDispelRestriction);
}

// Passing true overrides the dispel restriction, so OnDisable ends effects that an ordinary dispel
// would leave. The entries themselves are not erased here.
void QOR_StateManager::RemoveAllActiveEffects() {
    for (const OriginatorEffects& entry : ActiveEffects)
        for (const ActiveEffectPtr& active : entry.effects) active->effect->Dispel(true);
}

// The first argument must not refer to an element of the stored list, because the erase would
// leave it dangling for the lines after it; ActiveEffectsWatcher passes one from its snapshot.
void QOR_StateManager::RemoveActiveEffect(const ActiveEffectPtr& activeEffect, const EntityPtr& castingOriginator) {
    StopCoroutine(activeEffect->ActivateCoroutine);
    // Erased before Deactivate, so code run by the deactivation no longer counts this effect as
    // active.
    if (OriginatorEffects* list = FindOriginator(castingOriginator)) std::erase(list->effects, activeEffect);
    activeEffect->effect->Deactivate(activeEffect->abilityName, meEntity(), castingOriginator);
    if (castingOriginator)
        castingOriginator->AddToDiagnosticLog(activeEffect->effect->effectName + " Has been removed from " +
                                              gameObject()->name);
}

// Most frames nothing is over: the snapshots below are taken only when something is.
bool QOR_StateManager::AnyEffectOver() const {
    for (const OriginatorEffects& entry : ActiveEffects) {
        // An empty list counts as over, so that the watcher comes by and drops its entry.
        if (entry.effects.empty()) return true;
        for (const ActiveEffectPtr& active : entry.effects)
            if (active->effect->DurationReached(active->activationTime)) return true;
    }
    return false;
}

void QOR_StateManager::ActiveEffectsWatcher() {
    if (!AnyEffectOver()) return;
    // Copies are walked because RemoveActiveEffect erases from the stored lists and Deactivate
    // runs code that may change them further.
    std::vector<EntityPtr> originators;
    for (const OriginatorEffects& entry : ActiveEffects) originators.push_back(entry.originator);
    for (const EntityPtr& originator : originators) {
        const OriginatorEffects* list = FindOriginator(originator);
        // Work on an earlier originator may have dropped this entry since the copy was taken.
        if (!list) continue;
        // The test stands before the removals, so an entry that loses its last effect in this pass
        // is itself erased in a later one.
        if (list->effects.empty()) {
            std::erase_if(ActiveEffects, [&](const OriginatorEffects& e) { return e.originator == originator; });
            continue;
        }
        const std::vector<ActiveEffectPtr> snapshot = list->effects;
        for (const ActiveEffectPtr& active : snapshot)
            if (active->effect->DurationReached(active->activationTime)) RemoveActiveEffect(active, originator);
    }
}

void QOR_StateManager::RaiseEffectActivationEvent(EffectPtr Effect, EntityPtr Target, EntityPtr Originator) {
    if (Effect && !onEffectActivation.empty()) onEffectActivation.Invoke(Effect, Target, Originator);
}

void QOR_StateManager::RaiseEffectDeactivationEvent(EffectPtr Effect, EntityPtr Target, EntityPtr Originator) {
    if (Effect && !onEffectDeActivation.empty()) onEffectDeActivation.Invoke(Effect, Target, Originator);
}

engine::Routine QOR_StateManager::MyActiveEffectsWatcherCaller(float v) {
    co_await engine::WaitForSeconds{v};
    ActiveEffectsWatcher();
}

// ---------------------------------------------------------------- surrounding-object contacts

void QOR_StateManager::OnCollisionEnter(const engine::Collision& Contact) {
    // A contact may report several points; the first stands for the whole hit.
    RelayCollision(Contact.gameObject, kOnEnter,
                   Contact.contacts.empty() ? transform()->position() : Contact.contacts.front().point);
}

// An exit has no contact point left: the entity's own position stands in.
void QOR_StateManager::OnCollisionExit(const engine::Collision& Contact) {
    RelayCollision(Contact.gameObject, kOnExit,
                   Contact.contacts.empty() ? transform()->position() : Contact.contacts.front().point);
}

// A trigger brings only the other collider and no contact point, so the entity's own position is
// passed on.
void QOR_StateManager::OnTriggerEnter(engine::Collider& Other) {
    RelayCollision(Other.gameObject(), kOnEnter, transform()->position());
}

void QOR_StateManager::OnTriggerExit(engine::Collider& Other) {
    RelayCollision(Other.gameObject(), kOnExit, transform()->position());
}

void QOR_StateManager::OnParticleCollision(engine::GameObject& Other) {
    // The hit point is the world origin and says nothing about where the particles struck.
    RelayCollision(&Other, kParticle, engine::Vector3(0.0f));
}

void QOR_StateManager::RelayCollision(engine::GameObject* CollidedObject, int Type, engine::Vector3 HitPoint) {
    // All contact callbacks end up here, but only an entity whose name contains _stringCheckCol
    // passes them on.
    if (!enabled || gameObject()->name.find(_stringCheckCol) == std::string::npos) return;
    engine::GameObject* projectile = surroundingObjectLinkedProjectile.get();
    // The projectile may be gone while this entity lives on, and the callback may not be set.
    if (!projectile || !ActivateProjectileCollision) return;
    // The number is cast as it stands, so kOnExit, kOnEnter and kParticle must agree with the
    // values of CollisionType.
    ActivateProjectileCollision(*projectile, CollidedObject, static_cast<CollisionType>(Type), HitPoint);
}

ENGINE_COMPONENT(QOR_StateManager);

}  // namespace QORToolkit
