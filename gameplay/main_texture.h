#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace gameplay {

// Gives each renderer's own material the texture, skipping renderers gone or without one.
inline void PaintMainTexture(const std::vector<engine::Ref<engine::Renderer>>& renderers, const std::string& texture) {
    for (const auto& renderer : renderers)
        if (renderer)
            if (engine::Material* material = renderer->material()) material->SetTexture("_MainTex", texture);
}

}  // namespace gameplay
