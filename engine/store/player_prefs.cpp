/*
 * Gives game code static access to preferences by passing each call on to the PrefStore of the
 * engine that is current at that moment. Nothing is cached here, so a change of current engine
 * changes the store in use. Save discards the store's result, so callers cannot learn from it
 * whether writing worked.
 */
#include "engine/store/player_prefs.h"

#include "engine/engine.h"

namespace engine {

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

PrefStore& PlayerPrefs::Store() { return Engine::Current().prefs(); }

}  // namespace engine
