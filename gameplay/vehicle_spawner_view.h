#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

// What a mission asks of a vehicle spawner of the open world: place a vehicle of the kind
// (0 to 7 cars, 8 helicopter, 9 bike) at the marker, or none.
class VehicleSpawnerView {
public:
    virtual engine::GameObject* SpawnNewCar(engine::Transform* marker, int type) = 0;

protected:
    ~VehicleSpawnerView() = default;
};

}  // namespace gameplay
