// The save file's cipher and text coding: the only place that sees OpenSSL.
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "combat/core/save/qor_save_manager.h"
#include "engine/debug.h"

namespace QORToolkit {

namespace {

using Bytes = QOR_SaveManager::Bytes;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Serves twice: as the exact length an initialisation vector must have, and as the spare room
// RunCipher leaves for padding.
constexpr std::size_t kBlockSize = 16;

// The key's length picks the AES variant; the block is 128 bits in each.
const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("the key must be 16, 24 or 32 characters long");
    }
}

// The empty checks come first and throw the bare argument name, so an empty vector is reported as
// "IV" and not as one of the wrong length. The key's length is left to CipherFor.
void CheckArguments(std::size_t textLength, const char* textName, const Bytes& Key, const Bytes& IV) {
    if (textLength == 0) throw std::invalid_argument(textName);
    if (Key.empty()) throw std::invalid_argument("Key");
    if (IV.empty()) throw std::invalid_argument("IV");
    if (IV.size() != kBlockSize) throw std::invalid_argument("the initialisation vector must be 16 characters long");
}

// OpenSSL keeps errors in a per-thread queue; emptying it here stops a later, unrelated OpenSSL
// call from finding this failure's entries.
[[noreturn]] void CipherFailed(const char* what) {
    ERR_clear_error();
    throw std::runtime_error(what);
}

// Runs the whole text through one cipher pass; PKCS#7 padding is the context's default.
Bytes RunCipher(const unsigned char* input, std::size_t length, const Bytes& Key, const Bytes& IV, bool encrypt) {
    // The smart pointer frees the context on every way out, including the throw from CipherFor for
    // an unsupported key length.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) CipherFailed("the cipher could not be set up");
    if (EVP_CipherInit_ex(context.get(), CipherFor(Key.size()), nullptr, Key.data(), IV.data(), encrypt ? 1 : 0) != 1)
        CipherFailed("the cipher could not be set up");
    // Padding adds 1 to 16 bytes when encrypting, so 20 bytes become 32 and 16 also become 32. One
    // extra block is therefore enough for the update and final calls together.
    Bytes output(length + kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(length)) != 1)
        CipherFailed("the text could not be ciphered");
    int last = 0;
    // The final call writes after what the update wrote. When decrypting, this is where the
    // padding is checked, so a wrong key or a cut-off text shows up here and not in the update.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        CipherFailed(encrypt ? "the text could not be ciphered" : "the text does not decrypt under this key");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

// Built at compile time. "=" is left out, so padding counts only where FromBase64 has already set
// it aside.
constexpr std::array<bool, 256> kBase64Characters = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

}  // namespace

Bytes QOR_SaveManager::EncryptStringToBytes(const std::string& plainText, const Bytes& Key, const Bytes& IV) {
    CheckArguments(plainText.size(), "plainText", Key, IV);
    return RunCipher(reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size(), Key, IV, true);
}

std::string QOR_SaveManager::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key, const Bytes& IV) {
    CheckArguments(cipherText.size(), "cipherText", Key, IV);
    const Bytes plain = RunCipher(cipherText.data(), cipherText.size(), Key, IV, false);
    std::string text(plain.begin(), plain.end());
    // Drops a leading UTF-8 byte order mark, so the caller's text starts with its first real
    // character.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// Turns every standard exception from the steps below, such as one for an empty text or a bad key
// length, into a log entry and an empty optional.
std::optional<Bytes> QOR_SaveManager::Encrypt(const std::string& text, const std::string& key) {
    try {
        const std::string iv = ActiveInitializationVector();
        return EncryptStringToBytes(text, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("Error: ") + failure.what());
        return std::nullopt;
    }
}

std::string QOR_SaveManager::Decrypt(const Bytes& soup, const std::string& key) {
    try {
        const std::string iv = ActiveInitializationVector();
        return DecryptStringFromBytes(soup, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("Error: ") + failure.what());
        return {};
    }
}

std::string QOR_SaveManager::ToBase64(const Bytes& bytes) {
    // Every started group of 3 bytes takes 4 characters: 5 bytes give 8. EVP_EncodeBlock also
    // writes a closing zero, which falls on the string's own terminator; the returned count leaves
    // it out.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

// EVP_DecodeBlock counts the padding as zero bytes and takes some text that is not Base64, so
// the shape is checked first and the padding taken off after.
std::optional<Bytes> QOR_SaveManager::FromBase64(const std::string& text) {
    // Empty text passes this and the later checks and gives an empty byte list, not a refusal.
    if (text.size() % 4 != 0) return std::nullopt;
    // "==" must be tested first, because such text also ends with "=".
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    const auto end = text.end() - static_cast<std::ptrdiff_t>(padding);
    // The cast keeps characters above 127 from becoming negative indexes. In "A===" two signs are
    // set aside as padding, and the third is refused here.
    if (!std::all_of(text.begin(), end, [](char c) { return kBase64Characters[static_cast<unsigned char>(c)]; }))
        return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    // Must come before the cast below, which would turn -1 into a huge size.
    if (decoded < 0) return std::nullopt;
    // "TWE=" decodes to 3 bytes, the last one standing for the padding; taking off 1 leaves the 2
    // bytes of "Ma".
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace QORToolkit
