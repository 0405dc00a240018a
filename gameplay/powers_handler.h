#pragma once
#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace gameplay {

// The super-power panel: three buttons whose key presses the hero's combat controller answers,
// each use counted against charges kept in the store and followed by a cooldown. A power with
// no charges shows its watch-an-advert button instead until a rewarded video refills it.
class PowersHandler : public engine::Behaviour {
public:
    static inline engine::Ref<PowersHandler> _Instance;
    static PowersHandler* Instance();
    static constexpr int refillCharges = 3;

    int PowerOneCount = 0;
    engine::Ref<engine::Text> PowerOneText;
    int PowerTwoCount = 0;
    engine::Ref<engine::Text> PowerTwoText;
    int PowerThreeCount = 0;
    engine::Ref<engine::Text> PowerThreeText;
    engine::Ref<engine::GameObject> PowerOneButton;
    engine::Ref<engine::GameObject> PowerTwoButton;
    engine::Ref<engine::GameObject> PowerThreeButton;
    engine::Ref<engine::GameObject> PowerOneDummyButton;
    engine::Ref<engine::GameObject> PowerTwoDummyButton;
    engine::Ref<engine::GameObject> PowerThreeDummyButton;
    int power1GameCount = 3;
    int power2GameCount = 3;
    int power3GameCount = 3;
    int power1GameTime = 10;
    int power2GameTime = 10;
    int power3GameTime = 10;

    template <class F> void Fields(F& f);
    template <class M> static void Methods(M& m);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void Powerone() { Use(0); }
    void PowerTwo() { Use(1); }
    void PowerThree() { Use(2); }
    void PowerOneCoolDown() { CoolDown(0); }
    void PowerTwoCoolDown() { CoolDown(1); }
    void PowerThreeCoolDown() { CoolDown(2); }
    void PowerOneRest() { Refill(0); }
    void PowerTwoRest() { Refill(1); }
    void PowerThreeRest() { Refill(2); }

private:
    struct Power {
        int* count;
        engine::Ref<engine::Text>* text;
        engine::Ref<engine::GameObject>* button;
        engine::Ref<engine::GameObject>* dummy;
        int* gameCount;
        int* gameTime;
    };
    Power At(int index);
    void Use(int index);
    void CoolDown(int index);
    void Refill(int index);
    void Show(int index);
    // The key press of a power is live only while the hero stands and the power is not cooling down.
    void SetKeyLive(int index, bool live);

    std::array<bool, 3> coolingDown_{};
};

}  // namespace gameplay
