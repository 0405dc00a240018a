#include "gameplay/loading_text.h"

#include "engine/core/register_type.h"
#include "engine/ui/text.h"
#include "platform/tweens/tweens.h"

namespace gameplay {

ENGINE_COMPONENT(LoadingText);

void LoadingText::Start() {
    if (text && !loadingStrings.empty()) text->text = loadingStrings[0];
    StartCoroutine(Cycle());
}

engine::Routine LoadingText::Cycle() {
    while (true) {
        co_await engine::WaitForSeconds{wait};
        ++count;
        // Tested before count is used as an index: with three lines count goes 1, 2, 3, and 3 ends
        // the cycle.
        if (count >= static_cast<int>(loadingStrings.size()) || !text) co_return;
        text->text.clear();
        platform::Tweens::Text(*text, loadingStrings[static_cast<std::size_t>(count)], 1.0f);
    }
}

}  // namespace gameplay
