#pragma once
// The game's drawing on a real window. The room is drawn into the frame, a render texture with the
// frame's shape (1024 by 640 units on the desktop) at the resolution the window shows it at, placed
// in the window with bars where the shapes differ. During a transition the game composes the screen image itself from the frame and
// its snapshot; the text prompt, when open, is drawn over that image.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "backend/sfml/display.h"
#include "backend/sfml/font_set.h"
#include "backend/sfml/prompt_view.h"
#include "backend/sfml/sprite_textures.h"
#include "backend/sfml/text_painter.h"
#include "backend/sfml/transition_shaders.h"
#include "engine/renderer.h"

namespace sfml {

class TextPrompt;

class Renderer final : public engine::Renderer {
 public:
  Renderer(Display& display, const TextPrompt& prompt, const std::filesystem::path& dataFolder);

  void beginFrame(engine::Colour clear) override;
  void beginView(const engine::View& view) override;
  void endView() override;
  void beginGui() override;
  void endFrame() override;

  void drawSprite(const engine::SpriteDraw& d) override;
  void drawText(const engine::TextDraw& d) override;
  void drawRect(double x1, double y1, double x2, double y2, engine::Colour colour, double alpha, bool outline) override;
  void drawBackground(std::string_view sprite, double x, double y, double width, double height) override;
  double textWidth(std::string_view font, std::string_view text) override;

  int createTarget(int width, int height) override;
  void freeTarget(int target) override;
  void copyFrameToTarget(int target) override;
  void drawTargetToScreen(int target, double alpha, bool blend) override;
  void takeOverPresentation() override { presentationTaken_ = true; }

  bool shadersAvailable() override { return shaders_.allCompiled(); }
  void setShader(std::string_view shader) override;
  void setUniform(std::string_view name, engine::Vec4 value) override;

  void flushTextures() override { textures_.flush(); }
  void warmUp(std::string_view sprite) override;
  void resizeFrame(int width, int height) override;

  // What the player sees of the last frame, at the frame's size.
  sf::Image screenImage();
  // How many frames have been drawn on the screen so far.
  long framesDrawn() const { return framesDrawn_; }

 private:
  const sf::Texture* spriteFrame(std::string_view sprite, int frame);
  // The states for drawing a texture under the current shader, if any; render targets are stored bottom-up.
  sf::RenderStates shaded(const sf::Texture& texture, sf::Vector2u drawnSize, bool renderTarget);
  void present(const sf::Texture& image);
  // The surfaces follow the window: the frame is drawn at the resolution it is shown at.
  void fitSurfaces();
  sf::View frameView() const;  // frame units over the whole surface
  sf::Sprite wholeFrame(const sf::Texture& texture) const;

  Display& display_;
  FontSet fonts_;
  TextPainter text_;
  SpriteTextures textures_;
  TransitionShaders shaders_;
  PromptView promptView_;
  sf::RenderTexture frame_;
  sf::RenderTexture screen_;                    // the frame with a transition or the prompt composed on it
  const sf::RenderTexture* shown_ = &frame_;  // what the window showed last
  std::map<int, std::unique_ptr<sf::RenderTexture>> targets_;
  int nextTarget_ = 1;
  TransitionShaders::Found shader_;
  bool presentationTaken_ = false;
  long framesDrawn_ = 0;
  double pixelScale_ = 0;  // surface pixels per frame unit; 0 until the surfaces exist
  std::set<std::string, std::less<>> unknownSprites_;
  std::set<std::string, std::less<>> unknownShaders_;
};

}  // namespace sfml
