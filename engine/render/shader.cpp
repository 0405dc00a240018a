/*
 * Forwards each static lookup to the current run's RenderSystem, so shaders and property ids
 * belong to that run and not to the process.
 */
#include "engine/render/shader.h"

#include "engine/render/render_system.h"

namespace engine {

Shader* Shader::Find(const std::string& shaderName) { return RenderSystem::Current().FindShader(shaderName); }

int Shader::PropertyToID(std::string_view propertyName) { return RenderSystem::Current().PropertyToID(propertyName); }

std::string Shader::PropertyName(int id) { return RenderSystem::Current().PropertyName(id); }

}  // namespace engine
