/*
 * The kinds of product a purchase button can hold, with their names for scene fields.
 */
#pragma once
#include "engine/core/fields.h"

namespace services::KZNativeIAP {

enum class ProductType { CONSUMEABLE, NONCONSUMABLE, SUBSCRIPTION };

}  // namespace services::KZNativeIAP

ENGINE_ENUM_NAMES(services::KZNativeIAP::ProductType, "CONSUMEABLE", "NONCONSUMABLE", "SUBSCRIPTION");
