#pragma once
#include <string>

namespace engine {

class PrefStore;

// The key-value preference store of the running engine; flushed to disk at the end of
// every frame that changed it.
struct PlayerPrefs {
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

private:
    static PrefStore& Store();
};

}  // namespace engine
