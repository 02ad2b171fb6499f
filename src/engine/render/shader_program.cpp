/*
 * Keeps shader sources and uniform values on the CPU and builds the GL program from them when it
 * is first used. Whenever the GL name is no longer live, the next use links again, looks up the
 * locations anew and sends the stored values. Uniforms are addressed by slot, which is an index
 * that stays valid as more are added.
 */
#include "engine/render/shader_program.h"

#include "engine/core/log.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {

namespace {

void logProblem(GLuint object, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    // Longer logs are cut to fit, and GL ends the text with a zero.
    std::array<GLchar, 1024> text{};
    readLog(object, text.size(), nullptr, text.data());
    log(LogPriority::Error, "shader", text.data());
}

// Attaches the shader only if it compiled, and otherwise logs the reason.
bool compileInto(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled)
        glAttachShader(program, shader);
    else
        logProblem(shader, glGetShaderInfoLog);
    // An attached shader lives on until its program goes.
    glDeleteShader(shader);
    return isCompiled;
}

} // namespace

const std::string_view ShaderProgram::standardVertexShader = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

ShaderProgram* ShaderProgram::create(std::string_view vertexShader, std::string_view fragmentShader,
                                     std::string_view positionAttribute)
{
    return make<ShaderProgram>(vertexShader, fragmentShader, positionAttribute);
}

ShaderProgram::ShaderProgram(std::string_view vertexShader, std::string_view fragmentShader,
                             std::string_view positionAttribute)
    : vertexShader_(vertexShader), fragmentShader_(fragmentShader), positionAttribute_(positionAttribute)
{
}

ShaderProgram::~ShaderProgram()
{
    // After a lost context the name is no longer live, and the same number could belong to another
    // program in the new one.
    if (name_.isLive())
        glDeleteProgram(name_.get());
}

int ShaderProgram::findUniform(std::string_view name)
{
    const auto found = std::find_if(uniforms_.begin(), uniforms_.end(),
                                    [name](const Uniform& uniform) { return uniform.name == name; });
    // Taken before a uniform is added, since that may invalidate the iterator. For a new name the
    // distance equals the old size, which is the index the new entry gets.
    const auto slot = static_cast<int>(found - uniforms_.begin());
    if (found == uniforms_.end())
        uniforms_.emplace_back().name = name;
    return slot;
}

void ShaderProgram::setUniform(int slot, std::initializer_list<float> components)
{
    Uniform& uniform = uniforms_[static_cast<std::size_t>(slot)];
    // Components beyond the fourth are ignored. The value is only stored here and reaches GL with
    // the next use.
    uniform.componentCount = std::min(components.size(), uniform.value.size());
    std::copy_n(components.begin(), uniform.componentCount, uniform.value.begin());
}

bool ShaderProgram::use(const std::array<float, 16>& projection)
{
    if (!name_.isLive())
        link();
    // A program that failed keeps its live name, so it is not compiled and logged again on each
    // draw.
    if (!isLinked_)
        return false;
    glUseProgram(name_.get());
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection.data());
    sendUniforms();
    return true;
}

void ShaderProgram::link()
{
    const GLuint program = glCreateProgram();
    name_ = GlName(program);
    isLinked_ = false;
    // Locations belong to one linked program, so those of the last one are dropped, while the
    // values stay.
    for (Uniform& uniform : uniforms_)
        uniform.location.reset();
    if (!compileInto(program, GL_VERTEX_SHADER, vertexShader_) ||
        !compileInto(program, GL_FRAGMENT_SHADER, fragmentShader_))
        return;

    // Attribute indices only take effect at the next link, so they are bound before it. They let
    // one vertex layout serve all programs.
    glBindAttribLocation(program, positionIndex, positionAttribute_.c_str());
    glBindAttribLocation(program, colorIndex, "a_color");
    glBindAttribLocation(program, texCoordIndex, "a_texCoord");
    glLinkProgram(program);

    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    isLinked_ = status == GL_TRUE;
    if (isLinked_)
        projectionLocation_ = glGetUniformLocation(program, "u_projection");
    else
        logProblem(program, glGetProgramInfoLog);
}

void ShaderProgram::sendUniforms()
{
    constexpr std::array senders{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (Uniform& uniform : uniforms_) {
        // A name that the shaders do not use gives -1, which is kept as well, so it is not looked
        // up again. GL ignores values sent there.
        if (!uniform.location)
            uniform.location = glGetUniformLocation(name_.get(), uniform.name.c_str());
        // The count picks the function: 3 components use senders[2], glUniform3fv. A uniform that
        // was found but never set is not sent.
        if (uniform.componentCount > 0)
            senders[uniform.componentCount - 1](*uniform.location, 1, uniform.value.data());
    }
}

} // namespace engine
