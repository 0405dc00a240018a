#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/math/types.h"
#include "engine/render/shader.h"

namespace engine {

// Bit flags; EmissiveIsBlack marks a material whose emission shows nothing.
enum class MaterialGlobalIlluminationFlags {
    None = 0,
    RealtimeEmissive = 1,
    BakedEmissive = 2,
    AnyEmissive = 3,
    EmissiveIsBlack = 4
};

// A shader with property values and keywords. Data:
// {"type": "Material", "shader": "Standard", "colors": {"_Color": [1, 0, 0, 1]}, "floats": {...},
//  "textures": {"_MainTex": "bricks"}, "keywords": ["_EMISSION"], "globalIlluminationFlags": 4}
class Material final : public Asset {
public:
    std::string shaderName;
    MaterialGlobalIlluminationFlags globalIlluminationFlags = MaterialGlobalIlluminationFlags::None;

    Material() = default;
    explicit Material(const Shader& shader);
    // A copy with its own values, named "<name> (Instance)".
    static std::unique_ptr<Material> InstanceOf(const Material& original);

    template <class F> void Fields(F& f) {
        f("shader", shaderName);
        f("colors", colors_);
        f("floats", floats_);
        f("textures", textures_);
        f("keywords", keywords_);
        f("globalIlluminationFlags", globalIlluminationFlags);
    }

    Shader* shader() const { return Shader::Find(shaderName); }
    // The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }

    // Reads of a property the material lacks give zero (an empty name for textures).
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
    Color GetColor(const std::string& name) const;
    void SetTexture(const std::string& name, const std::string& texture) { textures_[name] = texture; }
    std::string GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> textures_;
    std::vector<std::string> keywords_;
};

}  // namespace engine
