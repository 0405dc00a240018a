#pragma once
// What the six mini-games share beside their totals: texts, the chance choice, the rewarded
// advert stand-in, the pending reward, unloading and the profile bar.
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace minigames {

inline constexpr const char* kNotEnoughGold =
    "Player does not have enough gold. Here you should open the shop for in app purchase.";
inline constexpr const char* kCategoryMissing =
    "Reward can not be given unless Reward Categorgy selected for this slot... Here reward index: ";

// Rolls 0..99 and picks the first row whose chance reaches it; none keeps `previous`.
int ChooseByChance(const std::vector<int>& chances, int previous);

// Shows no advert: it only says where one would go.
void CallRewardedAd();
// Logs the multiplier a doubled claim pays with.
void LogRewardMultiplier(int multiplier);

// A won reward between its popup and its claim: a claim pays only while one is pending, so a
// second claim, or a late doubling, pays nothing.
class PendingReward {
public:
    void Offer() { pending_ = true; }
    // True once per offer; the multiplier returns to 1 either way.
    bool Take(int& rewardMultiplier) {
        const bool pays = pending_;
        pending_ = false;
        if (!pays) rewardMultiplier = 1;
        return pays;
    }
    bool pending() const { return pending_; }

private:
    bool pending_ = false;
};

// After 0.6 s of real time: the time scale back to 1 and the named scene unloaded.
engine::Routine UnloadActiveScene(std::string sceneName);

// Takes `object` off its parent at once, so what is added next is all that is there, and
// destroys it at the frame's end. No object, nothing to do.
void Discard(engine::GameObject* object);
// Discards every child of `parent`.
void DiscardChildren(engine::Transform* parent);

// The profile bar: for each reward row (its category's name, empty for none or a value
// without a name), shows the elements whose category has that name, or hides the element at
// the row's index when the row has none. Elements no row touches keep their state.
void ShowProfileElements(const std::vector<std::string>& rowCategories,
                         const std::vector<std::string>& elementCategories,
                         const std::vector<engine::Ref<engine::GameObject>>& elements);

// One element of a profile bar: the currency it shows, in its game's own numbering.
template <class E> struct ProfileElement {
    E rewardType = E::None;
    engine::Ref<engine::GameObject> UIElement;

    template <class F> void Fields(F& f) {
        f("rewardType", rewardType);
        f("UIElement", UIElement);
    }
};

// The name of an enumeration value, empty for None (0) and for values without a name.
template <class E> std::string CategoryName(E value) {
    const auto index = static_cast<std::size_t>(value);
    const auto& names = engine::EnumNames<E>::names;
    if (static_cast<int>(value) <= 0 || index >= names.size()) return "";
    return names[index];
}

// The stored key a category pays into: "total" and its name ("totalGold"), empty for none.
template <class E> std::string TotalKeyOf(E category) {
    const std::string name = CategoryName(category);
    return name.empty() ? "" : "total" + name;
}

// The profile bar over a game's reward rows, matched by the names of their categories, as the
// bar's enumeration numbers them apart from the controller's.
template <class Rows, class Category, class E>
void ShowProfile(const Rows& rows, Category category, const std::vector<ProfileElement<E>>& elements) {
    std::vector<std::string> rowNames, elementNames;
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const auto& row : rows) rowNames.push_back(CategoryName(row.*category));
    for (const auto& element : elements) {
        elementNames.push_back(CategoryName(element.rewardType));
        objects.push_back(element.UIElement);
    }
    ShowProfileElements(rowNames, elementNames, objects);
}

}  // namespace minigames
