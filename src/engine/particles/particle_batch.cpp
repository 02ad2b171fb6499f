/*
 * Draws its subtree with its own shader program as the inherited one, then puts back the program
 * that was in force before.
 */
#include "engine/particles/particle_batch.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"

namespace engine {

void ParticleBatch::setShaderProgram(ShaderProgram* program)
{
    program_ = program;
}

void ParticleBatch::visit(Renderer& renderer, const DrawState& parent)
{
    ShaderProgram* outer = renderer.exchangeInheritedProgram(program_);
    Node::visit(renderer, parent);
    renderer.exchangeInheritedProgram(outer);
}

} // namespace engine
