/*
 * Keeps a game's totals in step across three places: the controller's own fields, the stored
 * preferences and the labels. The slots hold references, so a change made here is at once a change
 * of the controller's fields. Load has to come before Pay and Add, which write back whatever the
 * field holds.
 */
#include "minigames/common/mini_game_totals.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/debug.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "minigames/common/mini_game_shape.h"

namespace minigames {

using engine::PlayerPrefs;

MiniGameTotals::MiniGameTotals(std::vector<TotalSlot> slots) : slots_(std::move(slots)) {
    // Resolved once and kept in slot order: LabelFields pairs the two lists by index and hands out
    // pointers into these strings.
    for (const TotalSlot& slot : slots_)
        labelFields_.push_back(slot.labelField ? slot.labelField : std::string(slot.key) + "Text");
}

void MiniGameTotals::Load() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        TotalSlot& slot = slots_[i];
        if (PlayerPrefs::HasKey(slot.key)) {
            slot.total = PlayerPrefs::GetInt(slot.key);
            continue;
        }
        slot.total = i == 0 ? 100 : 0;
        PlayerPrefs::SetInt(slot.key, slot.total);
        if (i == 0) PlayerPrefs::Save();
    }
    PlayerPrefs::Save();
}

void MiniGameTotals::SavePlayerProgress(const std::string& st, int value) {
    PlayerPrefs::SetInt(st, value);
    PlayerPrefs::Save();
}

bool MiniGameTotals::Pay(int cost) {
    // Needs at least one slot.
    TotalSlot& currency = slots_.front();
    // A cost equal to the total is accepted and leaves 0.
    if (currency.total < cost) {
        engine::Debug::LogWarning(kNotEnoughGold);
        return false;
    }
    // The amount before payment becomes the start of the next count-up: 100 less a cost of 20 runs
    // from 100 to 80.
    currency.previous = currency.total;
    currency.total -= cost;
    SavePlayerProgress(currency.key, currency.total);
    return true;
}

bool MiniGameTotals::Add(const std::string& key, int amount) {
    TotalSlot* slot = Find(key);
    if (!slot) return false;
    // `previous` stays as it was, so the next count-up starts from the old value.
    slot->total += amount;
    SavePlayerProgress(slot->key, slot->total);
    return true;
}

TotalSlot* MiniGameTotals::Find(const std::string& key) {
    const auto it = std::find_if(slots_.begin(), slots_.end(), [&key](const TotalSlot& s) { return s.key == key; });
    return it == slots_.end() ? nullptr : &*it;
}

engine::Routine MiniGameTotals::CountUp(CountUpClock clock, bool onlyChanged) {
    float elapsed = 0.0f;
    for (;;) {
        // t would reach 1 at 0.5 s; going from 100 to 300, a label reads 200 after 0.25 s.
        const float t = std::clamp(elapsed * 2.0f, 0.0f, 1.0f);
        for (TotalSlot& slot : slots_) {
            if (!slot.label || (onlyChanged && slot.total == slot.previous)) continue;
            const float shown = static_cast<float>(slot.previous) + static_cast<float>(slot.total - slot.previous) * t;
            slot.label->text = std::to_string(static_cast<int>(std::floor(shown)));
        }
        if (clock == CountUpClock::Real) {
            elapsed += engine::Time::unscaledDeltaTime;
            co_await engine::WaitForSecondsRealtime{0.01f};
        } else {
            elapsed += engine::Time::deltaTime;
            co_await engine::WaitForEndOfFrame{};
        }
        if (elapsed >= 0.5f) break;
    }
    // The loop ends before drawing t = 1, so the exact totals are written here, without float
    // rounding.
    for (TotalSlot& slot : slots_) {
        slot.previous = slot.total;
        if (slot.label) slot.label->text = std::to_string(slot.total);
    }
}

}  // namespace minigames
