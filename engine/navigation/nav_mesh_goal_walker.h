#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class NavMeshAgent;

// Sends the agent on its object to `goal` when it starts and reports the walk on the trace
// channel: where it heads, where it is every `traceInterval` seconds, and when it arrives.
class NavMeshGoalWalker final : public Behaviour {
public:
    Ref<Transform> goal;
    float traceInterval = 1.0f;

    template <class F> void Fields(F& f) {
        f("goal", goal);
        f("traceInterval", traceInterval);
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

    void Start() override;
    void Update() override;

    bool arrived() const { return arrived_; }

private:
    void Validate(const FieldReader& f) const;
    void Report();

    Ref<NavMeshAgent> agent_;
    bool arrived_ = false;
};

}  // namespace engine
