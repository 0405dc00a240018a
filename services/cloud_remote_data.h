#pragma once
#include <functional>
#include <string>

#include "engine/core/fields.h"

namespace services {

// One named remote entry: a number, text, flag or JSON value that a fetched remote key of the
// same name fills.
struct CloudRemoteData {
    enum class DataType { NUMBER, STRING, BOOLEAN, JSON };

    std::string name;
    DataType type = DataType::NUMBER;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    // Told after the entry was filled; code sets it, as scene data cannot pass the entry.
    std::function<void(const CloudRemoteData&)> onFetched;

    template <class F> void Fields(F& f) {
        f("name", name);
        f("type", type);
        f("DefaultValue_Number", DefaultValue_Number);
        f("DefaultValue_String", DefaultValue_String);
        f("DefaultValue_Boolean", DefaultValue_Boolean);
        f("DefaultValue_Json", DefaultValue_Json);
    }
};

}  // namespace services

ENGINE_ENUM_NAMES(services::CloudRemoteData::DataType, "NUMBER", "STRING", "BOOLEAN", "JSON");
