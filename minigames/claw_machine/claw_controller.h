#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace ClawMachine {

// The claw: steered left and right by two held buttons; a pull opens it and drops it until
// it touches something, closes it, and raises it back, where its inner area counts prizes.
class ClawController : public engine::Behaviour {
public:
    static constexpr int armSteps = 45;

    engine::Ref<engine::Button> pullButton;
    engine::Ref<engine::GameObject> clawMoveButtonL;
    engine::Ref<engine::GameObject> clawMoveButtonR;
    engine::Ref<engine::GameObject> clawInside;
    engine::Ref<engine::Transform> clawArmL;
    engine::Ref<engine::Transform> clawArmR;
    int xMinValue = 0;
    int xMaxValue = 0;
    float startPositionY = 0.0f;
    std::string moveDirection;
    bool isPull = false;
    bool isClawMoving = false;

    template <class F> void Fields(F& f) {
        f("pullButton", pullButton);
        f("clawMoveButtonL", clawMoveButtonL);
        f("clawMoveButtonR", clawMoveButtonR);
        f("clawInside", clawInside);
        f("clawArmL", clawArmL);
        f("clawArmR", clawArmR);
        f("xMinValue", xMinValue);
        f("xMaxValue", xMaxValue);
    }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void ControlButtons(const std::string& direction);
    void ControlButtonPointUp();
    void PullingReward();
    void ClawPositionReset();
    void ClawControlButtonsSettings(bool isActive);
    void ActivateInSideCollider(bool isActive);
    engine::Routine ClawVerticalMovement(bool isGoingDown);
    engine::Routine ClawArmsRoutine(bool isOpenning);

private:
    void Lift(float dy);
};

}  // namespace ClawMachine
