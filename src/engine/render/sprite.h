#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/vertex.h"
#include "engine/scene/node.h"

#include <string_view>

namespace engine {

/// A node that shows a picture. It anchors at its centre, and its content size is the picture's.
///
/// Each `create` gives null, and each initialiser false, when the picture is missing.
class Sprite : public Node {
public:
    /// An empty sprite.
    static Sprite* create();
    static Sprite* createFromFile(std::string_view file);
    static Sprite* createFromTexture(Texture* texture);
    static Sprite* createFromTexture(Texture* texture, const Rect& rect);
    static Sprite* createFromFrame(const SpriteFrame* frame);
    static Sprite* createFromFrameName(std::string_view name);

    Sprite();

    /// The initialisers also put the anchor back at the centre and undo any flip.
    void initEmpty();
    bool initFromFile(std::string_view file);
    bool initFromTexture(Texture* texture);
    /// Every initialiser that has a picture ends here.
    virtual bool initFromTexture(Texture* texture, const Rect& rect);
    bool initFromFrame(const SpriteFrame* frame);
    bool initFromFrameName(std::string_view name);

    Texture* getTexture() const;
    /// Keeps the texture rectangle.
    void setTexture(Texture* texture);

    /// In pixels from the texture's top left. It may reach outside, where the wrap mode decides.
    const Rect& getTextureRect() const { return layout_.rect; }
    void setTextureRect(const Rect& rect);

    /// Null changes nothing.
    void setFrame(const SpriteFrame* frame);
    /// A new frame of what is shown now; null without a texture.
    SpriteFrame* getFrame() const;
    bool isShowingFrame(const SpriteFrame* frame) const;

    /// A flip mirrors the picture inside the content; children and the anchor stay where they are.
    void setFlipX(bool isFlipped);
    bool isFlipX() const { return isFlipX_; }
    void setFlipY(bool isFlipped);
    bool isFlipY() const { return isFlipY_; }

    void setBlendFunc(BlendFunc blendFunc) { blend_ = blendFunc; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// Null takes the program of the enclosing batch, or else the standard one.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const;

    void draw(Renderer& renderer, const DrawState& state) override;

    /// What `draw` hands to the renderer, for those who draw the picture their own way.
    Material getMaterial() const;
    VertexQuad getQuad() const;

protected:
    /// Draws what lies in an area of its own space, rounded out to whole points. Not for a rotated frame.
    void drawPart(Renderer& renderer, const DrawState& state, const Rect& part) const;

private:
    void setLayout(const FrameLayout& layout);
    void placePicture();
    bool isLargerThanTexture() const;

    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    FrameLayout layout_;
    Rect area_;
    TexCoords coords_;
    BlendFunc blend_;
    bool isFlipX_ = false;
    bool isFlipY_ = false;
};

} // namespace engine
