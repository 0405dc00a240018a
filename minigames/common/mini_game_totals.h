#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Text;
}

namespace minigames {

// The stored keys of the mini-game totals, shared by the games that pay them.
namespace keys {
inline constexpr const char* gold = "totalGold";
inline constexpr const char* energy = "totalEnergy";
inline constexpr const char* life = "totalLife";
inline constexpr const char* money = "totalMoney";
inline constexpr const char* gem1 = "totalGem1";
inline constexpr const char* gem2 = "totalGem2";
inline constexpr const char* gem3 = "totalGem3";
inline constexpr const char* gem4 = "totalGem4";
inline constexpr const char* star = "totalStar";
inline constexpr const char* coin = "totalCoin";
inline constexpr const char* diamond = "totalDiamond";
}  // namespace keys

// One total of a game, bound to its controller's fields: the stored value, the value its
// label showed when the last count-up ended, and the label.
struct TotalSlot {
    const char* key;
    int& total;
    int& previous;
    engine::Ref<engine::Text>& label;
    const char* labelField = nullptr;  // its data name; the key and "Text" when not given
};

// How a count-up advances: by real time every 0.01 s, or by game time every frame end.
enum class CountUpClock { Real, Game };

// A game's stored totals. The first slot is the currency that pays for plays. Every change
// of a total is written and saved at once, so leaving a game never loses or forgets one;
// the count-up only animates the labels.
class MiniGameTotals {
public:
    explicit MiniGameTotals(std::vector<TotalSlot> slots);

    // The labels in the controller's field list, under their data names ("totalGoldText").
    template <class F> void LabelFields(F& f) {
        for (std::size_t i = 0; i < slots_.size(); ++i) f(labelFields_[i].c_str(), slots_[i].label);
    }

    // Reads every key; a missing currency key starts at 100, any other at 0, and both are
    // saved. Start the count-up after it to show the values.
    void Load();
    // Writes `value` under `key` and saves the store.
    static void SavePlayerProgress(const std::string& st, int value);

    // False, with the shop warning logged and nothing deducted, when the currency is short.
    bool Pay(int cost);
    // Adds to the total stored under `key`; false when the game has no such total.
    bool Add(const std::string& key, int amount);
    TotalSlot* Find(const std::string& key);

    // Labels go from their previous value to the total in half a second, then every
    // previous value takes its total. `onlyChanged` leaves labels whose value did not change.
    engine::Routine CountUp(CountUpClock clock, bool onlyChanged = false);

private:
    std::vector<TotalSlot> slots_;
    std::vector<std::string> labelFields_;
};

}  // namespace minigames
