#pragma once
// The game's drawing on a real window. The room's drawing calls are kept as the frame's draw list and
// painted once the frame is complete: straight into the window, in the frame's shape (1024 by 640
// units on the desktop) scaled to fit it with bars where the shapes differ. A frame that draws just
// what the last one drew is not painted again: the window keeps showing it. Where the window's
// buffer keeps the last frame (software GL), only the part that changed is painted again.
//
// The frame is painted off screen instead, into a surface at the resolution the window shows it at,
// only when something needs its pixels: a transition's snapshot, the composed image of a transition
// (the game composes the screen itself from the frame and its snapshot) or the text prompt drawn over
// the frame.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "backend/sfml/damage.h"
#include "backend/sfml/display.h"
#include "backend/sfml/draw_list.h"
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

  void flushTextures() override;
  void warmUp(std::string_view sprite) override;
  void resizeFrame(int width, int height) override;

  // What the player sees of the last frame, at the frame's size.
  sf::Image screenImage();
  // How many frames have been painted on the screen so far; a frame the window still showed is not.
  long framesDrawn() const { return framesDrawn_; }

 private:
  // Where the last frame on the screen came from.
  enum class Shown { Nothing, Window, Frame, Composed };

  // Paints a draw list onto a target, the frame landing on `area` (target pixels); only within the
  // box, when one is given.
  void paint(sf::RenderTarget& target, const Rect& area, const DrawList& list, std::optional<PixelBox> only = std::nullopt);
  // Paints the frame straight into the window: only where it differs from the last, when the window
  // still holds that one.
  void paintWindow();
  bool windowKeepsPicture();
  void paintSprite(sf::RenderTarget& target, const SpriteCall& d);
  void paintBackground(sf::RenderTarget& target, const BackgroundCall& d);
  void paintRect(sf::RenderTarget& target, const RectCall& d);
  // The frame being drawn, painted into the off-screen surface once this frame.
  void paintFrameOffScreen();
  bool sameAsShown() const;
  // The picture of a frame drawn at `scale` of its catalogue size, in the units being painted.
  const sf::Texture* spriteFrame(std::string_view sprite, int frame, double scale);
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
  // Made when first needed, at the resolution the window shows the frame at, and kept: made and let
  // go at every transition they would cost more than they save.
  sf::RenderTexture& offScreen(std::unique_ptr<sf::RenderTexture>& surface);
  std::unique_ptr<sf::RenderTexture> frame_;
  std::unique_ptr<sf::RenderTexture> screen_;  // the frame with a transition or the prompt composed on it
  sf::Vector2u surfaceSize_;
  DrawList drawing_;          // the frame being drawn
  DrawList shownList_;        // the last frame on the screen
  Shown shown_ = Shown::Nothing;
  bool paintedOffScreen_ = false;  // this frame's list is in frame_ already
  bool texturesChanged_ = false;
  std::optional<bool> keepsPicture_;  // whether the window's buffer still holds the last frame after a swap
  long shownDisplayChanges_ = -1;  // the window's state the last frame was painted for
  int framesSincePainted_ = 0;
  std::map<int, std::unique_ptr<sf::RenderTexture>> targets_;
  int nextTarget_ = 1;
  std::unique_ptr<sf::RenderTexture> spareTarget_;  // the last one freed
  TransitionShaders::Found shader_;
  bool presentationTaken_ = false;
  long framesDrawn_ = 0;
  double pixelScale_ = 0;  // surface pixels per frame unit; 0 until the surfaces exist
  double unitPixels_ = 1;  // target pixels per room unit while a list is painted
  std::set<std::string, std::less<>> unknownSprites_;
  std::set<std::string, std::less<>> unknownShaders_;
};

}  // namespace sfml
