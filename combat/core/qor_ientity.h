#pragma once
#include <memory>

#include "combat/core/qor_ientity_base.h"

namespace QORToolkit {

// The facade as every toolkit part holds it. Made only by the entity cache, through Create.
class QOR_IEntity final : public QOR_IEntityBase {
public:
    // Sets the facade up for the object and, with static tracking, registers it in the
    // entity cache when the object has a state manager or a combat controller.
    static std::shared_ptr<QOR_IEntity> Create(engine::GameObject* Obj, bool StaticTracking);

private:
    QOR_IEntity() = default;
};

}  // namespace QORToolkit
