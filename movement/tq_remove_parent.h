#pragma once
#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"

namespace com::quillon::games {

// Detaches its object to the scene's root on request.
class tqRemoveParent : public engine::Behaviour {
public:
    engine::SceneEvent<> OnRemoved;

    template <class F> void Fields(F& f) { f("OnRemoved", OnRemoved); }
    template <class M> static void Methods(M& m) { m("RemoveParent", &tqRemoveParent::RemoveParent); }

    void RemoveParent() {
        transform()->SetParent(nullptr);
        OnRemoved.Invoke();
    }
};

}  // namespace com::quillon::games
