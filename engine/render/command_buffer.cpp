/*
 * Records rendering commands as plain data in one ordered list. The recording methods append an
 * entry through Add and then fill in the fields its kind uses, leaving the rest at the defaults of
 * RenderCommand. Arguments are stored as given, without checks, and the order of calls becomes the
 * order of entries. The counts come from scanning the list, not from separate counters, so they
 * start again at zero after Clear.
 */
#include "engine/render/command_buffer.h"

#include <algorithm>

namespace engine {

// The reference points into the vector and is good only until the next Add or Clear, so callers
// fill in the entry at once.
RenderCommand& CommandBuffer::Add(RenderCommandType type) {
    RenderCommand& command = commands_.emplace_back();
    command.type = type;
    return command;
}

int CommandBuffer::Count(RenderCommandType type) const {
    return static_cast<int>(
        std::count_if(commands_.begin(), commands_.end(), [type](const RenderCommand& c) { return c.type == type; }));
}

// Compares totals without pairing ids: three gets and one release give 2 whichever ids they name,
// and more releases than gets give a negative number.
int CommandBuffer::heldTemporaryTargets() const {
    return Count(RenderCommandType::GetTemporaryRT) - Count(RenderCommandType::ReleaseTemporaryRT);
}

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target) {
    Add(RenderCommandType::SetRenderTarget).destination = target;
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor) {
    RenderCommand& command = Add(RenderCommandType::ClearRenderTarget);
    command.clearDepth = clearDepth;
    command.clearColor = clearColor;
    // The colour is stored even when clearColor is false, so a reader has to look at the flag
    // first.
    command.value = backgroundColor;
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int submeshIndex, int shaderPass) {
    RenderCommand& command = Add(RenderCommandType::DrawRenderer);
    command.renderer = renderer;
    command.material = material;
    command.submeshIndex = submeshIndex;
    command.pass = shaderPass;
}

void CommandBuffer::GetTemporaryRT(int nameID, int width, int height, int depthBuffer, FilterMode filter,
                                   GraphicsFormat format, int antiAliasing) {
    RenderCommand& command = Add(RenderCommandType::GetTemporaryRT);
    command.nameID = nameID;
    command.width = width;
    command.height = height;
    command.depthBuffer = depthBuffer;
    command.filter = filter;
    command.format = format;
    command.antiAliasing = antiAliasing;
}

void CommandBuffer::ReleaseTemporaryRT(int nameID) { Add(RenderCommandType::ReleaseTemporaryRT).nameID = nameID; }

void CommandBuffer::SetGlobalColor(int nameID, const Color& value) {
    RenderCommand& command = Add(RenderCommandType::SetGlobalColor);
    command.nameID = nameID;
    command.value = value;
}

void CommandBuffer::SetGlobalFloat(int nameID, float value) {
    RenderCommand& command = Add(RenderCommandType::SetGlobalFloat);
    command.nameID = nameID;
    command.value = Vector4(value, 0.0f, 0.0f, 0.0f);
}

void CommandBuffer::SetGlobalVector(int nameID, const Vector4& value) {
    RenderCommand& command = Add(RenderCommandType::SetGlobalVector);
    command.nameID = nameID;
    command.value = value;
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, Material* material,
                         int pass) {
    RenderCommand& command = Add(RenderCommandType::Blit);
    command.source = source;
    command.destination = destination;
    command.material = material;
    command.pass = pass;
}

}  // namespace engine
