/*
 * Keeps the id of the car that holds a route point, so a car's id must not be 0, the mark of a
 * free point; a repeated Reserve by the holder succeeds.
 */
#include "platform/traffic/traffic_waypoint.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(TrafficWaypoint);

bool TrafficWaypoint::Reserve(int id) {
    if (reservedBy_ != 0 && reservedBy_ != id) return false;
    reservedBy_ = id;
    return true;
}

void TrafficWaypoint::Release(int id) {
    if (reservedBy_ == id) reservedBy_ = 0;
}

}  // namespace platform
