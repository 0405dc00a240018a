/*
 * Writes the flag only after the wait, holding action and flag by reference, so both must outlive
 * the routine.
 */
#include "movement/tq_action_start.h"

#include "engine/core/behaviour.h"
#include "movement/tq_third_person_input.h"

namespace com::quillon::games {

engine::Routine tqActionStart::FindInput(engine::Behaviour& action, bool& isAvailable) {
    co_await engine::WaitForEndOfFrame{};
    isAvailable = action.GetComponent<tqThirdPersonInput>() != nullptr;
}

}  // namespace com::quillon::games
