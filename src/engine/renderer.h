#pragma once
// What the game draws with. The sfml backend draws for real; the headless backend records every call
// so tests can see what a frame showed.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Colour&) const = default;
};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

// A view maps a rectangle of the room onto a rectangle of the game's frame.
struct View {
  bool visible = false;
  double x = 0, y = 0, width = 0, height = 0;          // room area seen
  double portX = 0, portY = 0, portWidth = 0, portHeight = 0;  // where it lands in the frame

  double roomX(double frameX) const { return portWidth > 0 ? x + (frameX - portX) * width / portWidth : frameX; }
  double roomY(double frameY) const { return portHeight > 0 ? y + (frameY - portY) * height / portHeight : frameY; }
  double frameX(double roomX) const { return width > 0 ? portX + (roomX - x) * portWidth / width : roomX; }
  double frameY(double roomY) const { return height > 0 ? portY + (roomY - y) * portHeight / height : roomY; }
  constexpr bool operator==(const View&) const = default;
};

struct SpriteDraw {
  std::string_view sprite;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
  Colour tint = kWhite;
  double alpha = 1;
};

struct TextDraw {
  std::string_view font;
  std::string_view text;  // "#" is a line break, "\#" a literal '#'
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Colour colour = kWhite;
  double alpha = 1;
  double scale = 1;
  double lineWidth = -1;  // wrap width in pixels, -1 none
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Frame structure, driven by the world: the room is drawn once per visible view into the game's frame,
  // then the over-screen layer, then whatever the after-drawing handlers add.
  virtual void beginFrame(Colour clear) = 0;
  virtual void beginView(const View& view) = 0;
  virtual void endView() = 0;
  virtual void beginGui() = 0;
  virtual void endFrame() = 0;  // shows the frame unless presentation was taken over this frame

  virtual void drawSprite(const SpriteDraw& d) = 0;
  virtual void drawText(const TextDraw& d) = 0;
  virtual void drawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool outline) = 0;
  // A whole background picture stretched over a room rectangle.
  virtual void drawBackground(std::string_view sprite, double x, double y, double width, double height) = 0;
  virtual double textWidth(std::string_view font, std::string_view text) = 0;

  // Off-screen targets and the game's whole frame, for the room transitions.
  virtual int createTarget(int width, int height) = 0;
  virtual void freeTarget(int target) = 0;
  virtual void copyFrameToTarget(int target) = 0;
  // Draws the game's frame (target -1) or a target stretched over the screen area, without blending.
  virtual void drawTargetToScreen(int target, double alpha, bool blend) = 0;
  virtual void takeOverPresentation() = 0;  // this frame the caller has drawn the screen itself

  virtual bool shadersAvailable() = 0;
  virtual void setShader(std::string_view shader) = 0;  // empty resets
  virtual void setUniform(std::string_view name, Vec4 value) = 0;

  virtual void flushTextures() = 0;
  virtual void warmUp(std::string_view sprite) = 0;

  // The size of the game's whole-screen frame, which the window scales to fit. The display scaling
  // sets it at every room start; a backend that keeps its own frame overrides and calls this first.
  virtual void resizeFrame(int width, int height) { frameWidth_ = width, frameHeight_ = height; }
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }

 private:
  int frameWidth_ = 1024, frameHeight_ = 640;
};

}  // namespace engine
