/*
 * Forwards each static call to the generator of the current engine, looked up anew every time.
 * Callers share one stream, so a draw or a reseed anywhere changes what the next caller gets.
 */
#include "engine/random.h"

#include "engine/engine.h"

namespace engine {

void Random::InitState(int seed) { Gen().InitState(seed); }
float Random::value() { return Gen().value(); }
int Random::Range(int min, int max) { return Gen().Range(min, max); }
float Random::Range(float min, float max) { return Gen().Range(min, max); }
Vector3 Random::insideUnitSphere() { return Gen().insideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return Gen().insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return Gen().onUnitSphere(); }
Quaternion Random::rotation() { return Gen().rotation(); }

RandomGenerator& Random::Gen() { return Engine::Current().random(); }

}  // namespace engine
