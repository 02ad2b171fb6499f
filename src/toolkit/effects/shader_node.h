#pragma once

#include "engine/scene/node.h"
#include "toolkit/effects/shader_files.h"

namespace engine {
class ShaderProgram;
}

namespace kart {

/// A window-sized node, anchored at its centre, that a pair of shader files paints.
///
/// The vertex shader gets `aVertex`, in world space, and the matrix `u_projection`. Either shader may use
/// `center` (the node's position), `resolution` (the window's size) and `time` (in seconds).
class ShaderNode : public engine::Node {
public:
    /// Null when a file cannot be read.
    static ShaderNode* shaderNodeWithVertex(std::string_view vertexFile, std::string_view fragmentFile);
    bool initWithVertex(std::string_view vertexFile, std::string_view fragmentFile);
    /// After a failure the node draws nothing.
    bool loadShaderVertex(std::string_view vertexFile, std::string_view fragmentFile);
    void listenBackToForeground();

    void update(float dt) override { total_ += dt; }
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    std::string vertexFile_;
    std::string fragmentFile_;
    engine::Ref<engine::ShaderProgram> program_;
    int centerSlot_ = 0;
    int resolutionSlot_ = 0;
    int timeSlot_ = 0;
    engine::Size resolution_;
    float total_ = 0;
    ForegroundObserver observer_{[this] { listenBackToForeground(); }};
};

} // namespace kart
