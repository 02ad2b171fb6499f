#pragma once

#include "engine/core/object.h"
#include "engine/render/gl_name.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A pair of shaders. It needs no GL context until it first draws, and rebuilds itself after a lost one.
/// A program that does not compile says why in the log and draws nothing.
///
/// A vertex shader is given the attributes `a_position` (in world space), `a_color` and `a_texCoord`, and
/// the matrix `u_projection`. The material's texture is bound to every sampler.
class ShaderProgram : public Object {
public:
    /// Hands `v_color` (a vec4) and `v_texCoord` (a vec2) to the fragment shader.
    static const std::string_view standardVertexShader;

    /// `positionAttribute` is for a vertex shader that has its own name for `a_position`.
    static ShaderProgram* create(std::string_view vertexShader, std::string_view fragmentShader,
                                 std::string_view positionAttribute = "a_position");

    ShaderProgram(std::string_view vertexShader, std::string_view fragmentShader,
                  std::string_view positionAttribute);
    ~ShaderProgram() override;

    /// The slot through which a float uniform of one to four components is set.
    int findUniform(std::string_view name);
    /// Holds for whatever is drawn from now on.
    void setUniform(int slot, std::initializer_list<float> components);
    bool hasUniforms() const { return !uniforms_.empty(); }

private:
    friend class Batch;

    static constexpr unsigned positionIndex = 0;
    static constexpr unsigned colorIndex = 1;
    static constexpr unsigned texCoordIndex = 2;

    struct Uniform {
        std::string name;
        std::array<float, 4> value{};
        std::size_t componentCount = 0;
        /// Looked up when first needed after linking.
        std::optional<int> location;
    };

    bool use(const std::array<float, 16>& projection);
    void link();
    void sendUniforms();

    std::string vertexShader_;
    std::string fragmentShader_;
    std::string positionAttribute_;
    std::vector<Uniform> uniforms_;
    GlName name_;
    bool isLinked_ = false;
    int projectionLocation_ = -1;
};

} // namespace engine
