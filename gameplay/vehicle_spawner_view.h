#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

// What a mission asks of a vehicle spawner of the open world: place a vehicle of the kind
// (0 to 7 cars, 8 helicopter, 9 bike) at the marker, or none; and take its summons back.
class VehicleSpawnerView {
public:
    virtual engine::GameObject* SpawnNewCar(engine::Transform* marker, int type) = 0;
    // Takes back the vehicles this spawner summoned; `index` is the caller's scene value.
    virtual void RemoveNewSPawnCar(engine::GameObject* vehicle, int index) = 0;

protected:
    ~VehicleSpawnerView() = default;
};

}  // namespace gameplay
