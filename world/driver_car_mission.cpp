/*
 * Sets the mission text to the next goal when the hero enters the mission car; with no hub or
 * text, it still writes the log line.
 */
#include "world/driver_car_mission.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

ENGINE_COMPONENT(DriverCarMission);

void DriverCarMission::PlayerEnteredCar() {
    gameplay::GameplayScript_Handler* hub = gameplay::GameplayScript_Handler::instance.get();
    if (hub && hub->MissionDes_Text) hub->MissionDes_Text->text = "Goto the next location";
    engine::Debug::Log("Player enter the car for mission");
}

}  // namespace world
