#pragma once

#include "engine/scene/node.h"

namespace engine {

class ShaderProgram;

/// A parent for particle systems that share a depth and a program. It needs no capacity and no texture:
/// children with the same picture and blending become one draw call, and the others draw as they are.
class ParticleBatch : public Node {
public:
    static ParticleBatch* create() { return make<ParticleBatch>(); }

    /// For the children that have none of their own.
    void setShaderProgram(ShaderProgram* program);

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    Ref<ShaderProgram> program_;
};

} // namespace engine
