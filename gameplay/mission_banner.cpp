/*
 * Times the banner's exit as a coroutine and checks its objects again after the waits, since they
 * may be destroyed meanwhile.
 */
#include "gameplay/mission_banner.h"

#include "engine/core/game_object.h"
#include "platform/ui_animation/ui_animator.h"

namespace gameplay {

// The coroutine keeps its own copies of banner and alsoHidden but only a reference to `animator`,
// so the caller's variable must outlive the run.
engine::Routine MissionBanner::PlayOut(engine::Ref<engine::GameObject> banner,
                                       engine::Ref<platform::UIAnimator>& animator,
                                       engine::Ref<engine::GameObject> alsoHidden) {
    co_await engine::WaitForSeconds{1.5f};
    if (!banner) co_return;
    animator = banner->GetComponent<platform::UIAnimator>();
    co_await engine::WaitForSeconds{0.5f};
    if (animator) animator->PlayOutro();
    co_await engine::WaitForSeconds{1.5f};
    if (alsoHidden) alsoHidden->SetActive(false);
    if (banner) banner->SetActive(false);
}

}  // namespace gameplay
