#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/core/save/qor_save_master.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// Saves the combat state of the toolkit's entities to a local file and loads it back, for the
// buttons of a save or load screen. One lives at a time and it survives scene changes.
//
// Save names come from the player: only letters, digits, "_" and "-", at most
// kMaxSaveNameLength, are taken, and every file stays inside the "Saves" folder. The key and the
// initialisation vector default to the project settings ("QOR_SaveManager" in project.json) and
// are never logged. A file is replaced through a temporary file and a rename. A load checks the
// whole file (cipher, JSON, save name, scene) before it changes anything.
class QOR_SaveManager : public engine::Behaviour {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kMaxSaveNameLength = 64;
    static constexpr const char* kFileSuffix = "-QORSave.json";

    static inline engine::Ref<QOR_SaveManager> Manager;

    std::string saveFileName = "Save1";
    bool usePersistantDataPath = true;
    std::string saveFilePath = "C:\\";
    std::vector<std::string> includeObjTags;
    std::vector<std::string> persistantEntityNames;
    std::string key32Char;
    bool loadTransform = true;
    bool loadEnableState = true;
    bool loadScene = true;
    // 16 decimal digits; encryption and decryption use the same one.
    std::string initializationVector;
    std::shared_ptr<SaveMaster> currentSaveMaster;

    QOR_SaveManager();

    template <class F> void Fields(F& f) {
        f("saveFileName", saveFileName);
        f("usePersistantDataPath", usePersistantDataPath);
        f("saveFilePath", saveFilePath);
        f("includeObjTags", includeObjTags);
        f("persistantEntityNames", persistantEntityNames);
        f("key32Char", key32Char);
        f("loadTransform", loadTransform);
        f("loadEnableState", loadEnableState);
        f("loadScene", loadScene);
        f("initializationVector", initializationVector);
    }
    template <class M> static void Methods(M& m) {
        m("SaveGameLocally", &QOR_SaveManager::SaveGameLocally);
        m("NewSaveGameLocally", &QOR_SaveManager::NewSaveGameLocally);
        m("LoadGameLocally", &QOR_SaveManager::LoadGameLocally);
        m("DeleteLocalSaveFile", &QOR_SaveManager::DeleteLocalSaveFile);
        m("AddPersistantObject", &QOR_SaveManager::AddPersistantObject);
        m("RemovePersistantObject", &QOR_SaveManager::RemovePersistantObject);
    }

    void Awake() override;
    void OnDestroy() override;

    void SaveGameLocally();
    void NewSaveGameLocally(const std::string& NewSaveName);
    void LoadGameLocally(bool LoadPersistantObjectsOnly);
    void NewLoadGameLocally(const std::string& SaveFileNameToLoad, bool LoadPersistantObjectsOnly);
    void DeleteLocalSaveFile(const std::string& SaveFileName);
    // The save text, without writing a file; empty when it cannot be made.
    std::string CreateSaveGame();
    std::string CreateNewSaveGame(const std::string& NewSaveName);
    // Loads from a save text held elsewhere.
    void LoadGame(const std::string& SaveFile, bool LoadPersistantObjectsOnly);
    void AddPersistantObject(const std::string& EntityName);
    void RemovePersistantObject(const std::string& EntityName);

    // The folder of the save files and the file of a save name.
    std::filesystem::path SaveFolder() const;
    std::filesystem::path SaveFile(const std::string& SaveName) const;
    static bool IsValidSaveName(const std::string& SaveName);

    // Shared operations on `Manager`. A failing cipher gives an empty text.
    static std::string CreateSaveMaster(const std::string& CryptoKey);
    static std::string UpdateSaveData(const std::string& Data, const std::vector<engine::GameObject*>& NewObjectsToSave,
                                      const std::string& CryptoKey,
                                      const std::vector<std::string>& DontDeleteObjectsName);
    static std::string CreateSaveData(const std::vector<engine::GameObject*>& ObjectsToSave,
                                      const std::string& CryptoKey);
    static engine::Routine LoadSaveMaster(std::string SaveData, bool LoadPersistantObjectsOnly, std::string CryptoKey);
    // False, with the reason logged, when the data cannot be read; nothing is changed then.
    static bool LoadSaveData(const std::string& Data, bool LoadTransform, bool LoadEnableState,
                             const std::string& CryptoKey, const std::vector<std::string>* OnlyLoadObjectName);

    // AES in cipher-block chaining with PKCS#7 padding, under `Manager`'s initialisation vector.
    // Both log "Error: ..." on failure: Encrypt then gives nothing, Decrypt an empty text.
    static std::optional<Bytes> Encrypt(const std::string& text, const std::string& key);
    static std::string Decrypt(const Bytes& soup, const std::string& key);
    // Throw std::invalid_argument naming "plainText" ("cipherText"), "Key" or "IV" when empty.
    static Bytes EncryptStringToBytes(const std::string& plainText, const Bytes& Key, const Bytes& IV);
    static std::string DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key, const Bytes& IV);
    // Standard Base64 with padding; none for text that is not Base64.
    static std::string ToBase64(const Bytes& bytes);
    static std::optional<Bytes> FromBase64(const std::string& text);
    // `Manager`'s, else the project setting's.
    static std::string ActiveInitializationVector();

private:
    // The file of a save name; none, with the error logged, when the name is refused.
    std::optional<std::filesystem::path> CheckedSaveFile(const std::string& SaveName, const char* Failure) const;
    bool IsSaveFileThere(const std::filesystem::path& file, const std::string& SaveName, const char* Failure) const;

    // The records behind the last data text this manager made, so the next save need not read
    // its own output back.
    std::string lastSavedDataText_;
    std::string lastSavedDataKey_;
    SaveData lastSavedData_;
};

}  // namespace QORToolkit
