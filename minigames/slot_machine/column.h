#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace SlotMachine {

// One reel: seven symbol rows stacked 150 apart, scrolled down one row per step and wrapped
// from row 6 back to row 0. A steered spin ends on the controller's chosen slot type.
class Column : public engine::Behaviour {
public:
    static constexpr int rowsPerReel = 7;
    static constexpr float yValuePerRow = 150.0f;

    std::vector<engine::Ref<engine::Image>> rowImages;
    int currentSlot = 0;
    int minShiftCount = 0;
    int maxShiftCount = 0;
    int cellCount = 0;
    int randomValue = 0;
    int randomShiftCount = 0;
    float timeInternal = 0.1f;
    bool columnStopped = true;

    template <class F> void Fields(F& f) {
        f("rowImages", rowImages);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (rowImages.size() != rowsPerReel) f.Fail("rowImages", "a reel needs 7 rows");
        f("currentSlot", currentSlot);
        f("minShiftCount", minShiftCount);
        f("maxShiftCount", maxShiftCount);
    }

    bool ColumnStopped() const { return columnStopped; }
    void StartRotating();
    engine::Routine RotateRoutine();
};

}  // namespace SlotMachine
