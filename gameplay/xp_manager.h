#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"

namespace gameplay {

// Named value tables ("graphs") by level: the hero's experience thresholds, his life, and so
// on. Only each graph's name and values are read while the game runs; the rest lays the
// values out in the editor.
class XpManager : public engine::Behaviour {
public:
    static constexpr float kUnknownGraph = -1.0f;
    static constexpr float kNoSuchLevel = -2.0f;

    struct XPGroup {
        std::string GraphName = "_Graph Name_";
        int levelMax = 10;
        int xpMin = 24;
        int xpMax = 120;
        std::vector<float> XPValueList;  // the value of level 1, 2, ...
        bool UseCurve = true;
        engine::AnimationCurve CurveValue = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        bool isOpen = true;
        bool isShowListMode = true;
        engine::Vector2 listModeScroll{0.0f};
        bool ShowValues = true;
        engine::Color BoxColor{0.0f, 1.0f, 0.0f, 1.0f};

        XPGroup() { XPValueList.reserve(10); }

        int LevelMax() const { return levelMax; }
        void LevelMax(int value) { levelMax = value < 1 ? 1 : value > 9999 ? 9999 : value; }
        int XpMin() const { return xpMin; }
        void XpMin(int value) { xpMin = value; }
        int XpMax() const { return xpMax; }
        void XpMax(int value) { xpMax = value; }

        template <class F> void Fields(F& f) {
            f("GraphName", GraphName);
            f("levelMax", levelMax);
            f("xpMin", xpMin);
            f("xpMax", xpMax);
            f("XPValueList", XPValueList);
            f("UseCurve", UseCurve);
            f("CurveValue", CurveValue);
            f("isOpen", isOpen);
            f("isShowListMode", isShowListMode);
            f("listModeScroll", listModeScroll);
            f("ShowValues", ShowValues);
            f("BoxColor", BoxColor);
        }
    };

    std::vector<XPGroup> XPGroupList;
    int windowId = -1;

    template <class F> void Fields(F& f) {
        f("XPGroupList", XPGroupList);
        f("windowId", windowId);
    }

    // The graph's value at `_level` (from 1); -1 for an unknown graph, -2 for a level it lacks.
    float GetXPValue(const std::string& _graphName, int _level) const;
};

}  // namespace gameplay
