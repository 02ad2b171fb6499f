/*
 * Paints a window-sized quad with a program built from two files, and hands it the position, size
 * and running time at each draw. The file names are kept so that a new graphics context can repeat
 * the same load. The uniform slots belong to one program, so each load looks them up again.
 */
#include "toolkit/effects/shader_node.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {

ShaderNode* ShaderNode::shaderNodeWithVertex(std::string_view vertexFile, std::string_view fragmentFile)
{
    auto* node = make<ShaderNode>();
    return node->initWithVertex(vertexFile, fragmentFile) ? node : nullptr;
}

bool ShaderNode::initWithVertex(std::string_view vertexFile, std::string_view fragmentFile)
{
    vertexFile_ = vertexFile;
    fragmentFile_ = fragmentFile;
    total_ = 0;
    resolution_ = winSize();
    scheduleUpdate();
    setContentSize(resolution_);
    setAnchorPoint({0.5F, 0.5F});
    return loadShaderVertex(vertexFile, fragmentFile);
}

bool ShaderNode::loadShaderVertex(std::string_view vertexFile, std::string_view fragmentFile)
{
    // Dropped before anything is read, so a failed reload leaves no program and draw() returns
    // early instead of using the old one.
    program_ = nullptr;
    const std::optional<std::string> vertexShader = readShader(vertexFile);
    const std::optional<std::string> fragmentShader = readShader(fragmentFile);
    if (!vertexShader || !fragmentShader)
        return false;

    program_ = ShaderProgram::create(*vertexShader, *fragmentShader, "aVertex");
    centerSlot_ = program_->findUniform("center");
    resolutionSlot_ = program_->findUniform("resolution");
    timeSlot_ = program_->findUniform("time");
    return true;
}

void ShaderNode::listenBackToForeground()
{
    // Only the program and its slots are renewed; the clock runs on from where it was.
    loadShaderVertex(vertexFile_, fragmentFile_);
}

void ShaderNode::draw(Renderer& renderer, const DrawState& state)
{
    if (!program_)
        return;
    program_->setUniform(centerSlot_, {getPositionX(), getPositionY()});
    program_->setUniform(resolutionSlot_, {resolution_.width, resolution_.height});
    program_->setUniform(timeSlot_, {total_});
    renderer.drawQuad({.program = program_}, state, makeQuad({{}, winSize()}, {}, {}));
}

} // namespace kart
