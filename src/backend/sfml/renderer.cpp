#include "backend/sfml/renderer.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <cmath>
#include <variant>
#include <iostream>

#include "backend/sfml/sf_colour.h"
#include "common/sprite_catalog.h"

namespace sfml {
namespace {

// The most surface pixels a frame unit gets; beyond it a huge window only costs fill rate.
constexpr double kMostPixelsPerUnit = 3;

// A still screen is painted again this often all the same, in case the desktop lost what the window
// showed (another window dragged over it).
constexpr int kRepaintFrames = 60;

unsigned pixels(double units, double scale) { return static_cast<unsigned>(std::max(1.0, std::round(units * scale))); }

bool createSurface(sf::RenderTexture& surface, unsigned width, unsigned height) {
  if (!surface.create(width, height)) {
    std::cerr << "dominoes: cannot create a " << width << 'x' << height << " drawing surface\n";
    return false;
  }
  surface.setSmooth(true);
  return true;
}

// A sprite of the whole texture, scaled to cover width by height.
sf::Sprite stretched(const sf::Texture& texture, float width, float height) {
  sf::Sprite sprite(texture);
  const sf::Vector2u size = texture.getSize();
  if (size.x > 0 && size.y > 0) sprite.setScale(width / static_cast<float>(size.x), height / static_cast<float>(size.y));
  return sprite;
}

}  // namespace

Renderer::Renderer(Display& display, const TextPrompt& prompt, const std::filesystem::path& dataFolder)
    : display_(display),
      fonts_(dataFolder / "fonts"),
      text_(fonts_),
      textures_(dataFolder / "sprites"),
      promptView_(prompt, text_) {
  fitSurfaces();
}

void Renderer::resizeFrame(int width, int height) {
  // Asked at every room start; the surfaces are made again only when the size really changes.
  if (width <= 0 || height <= 0 || (width == frameWidth() && height == frameHeight())) return;
  engine::Renderer::resizeFrame(width, height);
  display_.setFrameSize(width, height);
  pixelScale_ = 0;
  fitSurfaces();
}

void Renderer::fitSurfaces() {
  const Rect area = display_.frameArea();
  if (area.width <= 0) return;  // minimised: keep what there is
  const double scale = std::clamp(area.width / frameWidth(), 0.5, kMostPixelsPerUnit);
  if (std::abs(scale - pixelScale_) < 1e-3) return;
  surfaceSize_ = {pixels(frameWidth(), scale), pixels(frameHeight(), scale)};
  frame_.reset(), screen_.reset();
  pixelScale_ = scale;
  text_.setPixelScale(scale);
}

sf::RenderTexture& Renderer::offScreen(std::unique_ptr<sf::RenderTexture>& surface) {
  if (!surface) {
    surface = std::make_unique<sf::RenderTexture>();
    createSurface(*surface, surfaceSize_.x, surfaceSize_.y);
  }
  return *surface;
}

sf::View Renderer::frameView() const {
  return sf::View(sf::FloatRect(0, 0, static_cast<float>(frameWidth()), static_cast<float>(frameHeight())));
}

void Renderer::beginFrame(engine::Colour clear) {
  fitSurfaces();
  drawing_.clear = clear;
  drawing_.calls.clear();
  paintedOffScreen_ = false;
}

void Renderer::beginView(const engine::View& view) { drawing_.calls.emplace_back(ViewCall{view}); }

void Renderer::endView() { drawing_.calls.emplace_back(WholeFrameCall{}); }

void Renderer::beginGui() { drawing_.calls.emplace_back(WholeFrameCall{}); }

void Renderer::drawSprite(const engine::SpriteDraw& d) { drawing_.calls.emplace_back(recorded(d)); }

void Renderer::drawText(const engine::TextDraw& d) { drawing_.calls.emplace_back(recorded(d)); }

void Renderer::drawRect(double x1, double y1, double x2, double y2, engine::Colour colour, double alpha, bool outline) {
  drawing_.calls.emplace_back(RectCall{x1, y1, x2, y2, colour, alpha, outline});
}

void Renderer::drawBackground(std::string_view sprite, double x, double y, double width, double height) {
  drawing_.calls.emplace_back(BackgroundCall{std::string(sprite), x, y, width, height});
}

bool Renderer::sameAsShown() const {
  return (shown_ == Shown::Window || shown_ == Shown::Frame) && !texturesChanged_ &&
         display_.changes() == shownDisplayChanges_ && framesSincePainted_ + 1 < kRepaintFrames && drawing_ == shownList_;
}

void Renderer::endFrame() {
  // Something composed over or instead of the frame needs it off screen first; anything else goes
  // straight to the window, or not at all when the window shows it already.
  const bool composed = presentationTaken_ || promptView_.showing();
  bool painted = true;
  if (composed) {
    if (!presentationTaken_) {
      paintFrameOffScreen();
      offScreen(screen_).setView(frameView());
      screen_->draw(wholeFrame(frame_->getTexture()), sf::RenderStates(sf::BlendNone));
    }
    sf::RenderTexture& screen = offScreen(screen_);
    promptView_.draw(screen, sf::Vector2f(static_cast<float>(frameWidth()), static_cast<float>(frameHeight())));
    screen.display();
    present(screen.getTexture());
    shown_ = Shown::Composed;
  } else if (paintedOffScreen_) {
    present(frame_->getTexture());
    shown_ = Shown::Frame;
  } else if (sameAsShown()) {
    painted = false;
  } else {
    paintWindow();
  }
  presentationTaken_ = false;
  std::swap(shownList_, drawing_);
  if (!painted) {
    ++framesSincePainted_;
    return;
  }
  framesSincePainted_ = 0;
  ++framesDrawn_;
  shownDisplayChanges_ = display_.changes();
  texturesChanged_ = false;
}

bool Renderer::windowKeepsPicture() {
  if (!keepsPicture_) {
    // Software GL paints one back buffer and copies it to the window at every swap, so the buffer
    // still holds the last frame; a graphics card's buffers take turns and hold anything.
    display_.window().setActive(true);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    keepsPicture_ = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
  }
  return *keepsPicture_;
}

void Renderer::paintWindow() {
  sf::RenderWindow& window = display_.window();
  Rect area = display_.frameArea();
  // On whole pixels, so that text lands on the pixel grid as it does off screen.
  area.x = std::round(area.x), area.y = std::round(area.y);
  std::optional<PixelBox> changed;  // none: the whole window
  if (shown_ == Shown::Window && display_.changes() == shownDisplayChanges_ && !texturesChanged_ && windowKeepsPicture())
    changed = damage(shownList_, drawing_, area, frameWidth(), frameHeight());
  // Unchanged, it is shown again all the same: the copy to the window brings back what was covered.
  if (!changed || !changed->empty()) paint(window, area, drawing_, changed);
  window.display();
  shown_ = Shown::Window;
}

void Renderer::paintFrameOffScreen() {
  if (paintedOffScreen_) return;
  sf::RenderTexture& frame = offScreen(frame_);
  const sf::Vector2u size = frame.getSize();
  paint(frame, Rect{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)}, drawing_);
  frame.display();
  paintedOffScreen_ = true;
}

void Renderer::paint(sf::RenderTarget& target, const Rect& area, const DrawList& list, std::optional<PixelBox> only) {
  textures_.painting();
  const sf::Vector2u size = target.getSize();
  if (only) {
    // Everything is drawn again, bottom up, but nothing outside the box is touched.
    target.setActive(true);
    glEnable(GL_SCISSOR_TEST);
    glScissor(only->left, static_cast<GLint>(size.y) - only->bottom, only->right - only->left, only->bottom - only->top);
  }
  target.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
  if (area.x <= 0 && area.y <= 0 && area.x + area.width >= size.x && area.y + area.height >= size.y) {
    target.clear(sfColour(list.clear));
  } else {
    target.clear(sf::Color::Black);  // the bars
    sf::RectangleShape inside(sf::Vector2f(static_cast<float>(area.width), static_cast<float>(area.height)));
    inside.setPosition(static_cast<float>(area.x), static_cast<float>(area.y));
    inside.setFillColor(sfColour(list.clear));
    target.draw(inside, sf::RenderStates(sf::BlendNone));
  }
  const double perUnit = area.width / frameWidth();  // target pixels per frame unit
  const auto look = [&](const sf::FloatRect& shown, const Rect& port) {
    sf::View view(shown);
    view.setViewport(sf::FloatRect(static_cast<float>(port.x / size.x), static_cast<float>(port.y / size.y),
                                   static_cast<float>(port.width / size.x), static_cast<float>(port.height / size.y)));
    target.setView(view);
    unitPixels_ = shown.width > 0 ? port.width / shown.width : perUnit;
  };
  const auto wholeFrameLook = [&] {
    look(sf::FloatRect(0, 0, static_cast<float>(frameWidth()), static_cast<float>(frameHeight())), area);
  };
  wholeFrameLook();
  for (const DrawCall& call : list.calls) {
    if (const auto* sprite = std::get_if<SpriteCall>(&call)) {
      paintSprite(target, *sprite);
    } else if (const auto* text = std::get_if<TextCall>(&call)) {
      text_.draw(target, asDrawn(*text));
    } else if (const auto* rect = std::get_if<RectCall>(&call)) {
      paintRect(target, *rect);
    } else if (const auto* background = std::get_if<BackgroundCall>(&call)) {
      paintBackground(target, *background);
    } else if (const auto* seen = std::get_if<ViewCall>(&call)) {
      const engine::View& v = seen->view;
      const bool ported = v.portWidth > 0 && v.portHeight > 0;
      const Rect port = ported ? Rect{area.x + v.portX * perUnit, area.y + v.portY * perUnit, v.portWidth * perUnit,
                                      v.portHeight * perUnit}
                               : area;
      look(sf::FloatRect(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.width),
                         static_cast<float>(v.height)),
           port);
    } else {
      wholeFrameLook();
    }
  }
  if (only) glDisable(GL_SCISSOR_TEST);
}

sf::Sprite Renderer::wholeFrame(const sf::Texture& texture) const {
  return stretched(texture, static_cast<float>(frameWidth()), static_cast<float>(frameHeight()));
}

sf::Image Renderer::screenImage() {
  // At the frame's own size, whatever the window's resolution. A frame that went straight to the
  // window is painted again off screen; what was composed is kept there already.
  if (shown_ != Shown::Composed) {
    sf::RenderTexture& frame = offScreen(frame_);
    const sf::Vector2u size = frame.getSize();
    paint(frame, Rect{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)}, shownList_);
    frame.display();
  }
  const sf::Texture& shown = (shown_ == Shown::Composed ? offScreen(screen_) : offScreen(frame_)).getTexture();
  sf::RenderTexture frameSized;
  if (!frameSized.create(static_cast<unsigned>(frameWidth()), static_cast<unsigned>(frameHeight()))) return {};
  frameSized.draw(wholeFrame(shown), sf::RenderStates(sf::BlendNone));
  frameSized.display();
  return frameSized.getTexture().copyToImage();
}

void Renderer::present(const sf::Texture& image) {
  sf::RenderWindow& window = display_.window();
  const sf::Vector2u size = window.getSize();
  window.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
  window.clear(sf::Color::Black);
  const Rect area = display_.frameArea();
  sf::Sprite shown = stretched(image, static_cast<float>(area.width), static_cast<float>(area.height));
  shown.setPosition(static_cast<float>(area.x), static_cast<float>(area.y));
  window.draw(shown, sf::RenderStates(sf::BlendNone));
  window.display();
}

const sf::Texture* Renderer::spriteFrame(std::string_view sprite, int frame, double scale) {
  const common::SpriteInfo* info = common::findSprite(sprite);
  if (!info || info->width <= 0 || info->height <= 0) {
    if (unknownSprites_.emplace(sprite).second) std::cerr << "dominoes: no sprite named " << sprite << '\n';
    return nullptr;
  }
  const int frames = std::max(1, info->frames);
  const int index = ((frame % frames) + frames) % frames;
  return textures_.frame(sprite, index, info->width * scale * unitPixels_);
}

sf::RenderStates Renderer::shaded(const sf::Texture& texture, sf::Vector2u drawnSize, bool renderTarget) {
  sf::RenderStates states;
  states.texture = &texture;
  states.shader = shader_.shader;
  if (shader_.shader && shader_.readsSize)
    shader_.shader->setUniform("u_size", sf::Glsl::Vec2(static_cast<float>(drawnSize.x), static_cast<float>(drawnSize.y)));
  if (shader_.shader && shader_.readsFlip) shader_.shader->setUniform("u_flipped", renderTarget ? 1.f : 0.f);
  return states;
}

void Renderer::paintSprite(sf::RenderTarget& target, const SpriteCall& d) {
  const sf::Texture* texture = spriteFrame(d.sprite, d.frame, std::min(std::abs(d.xscale), std::abs(d.yscale)));
  if (!texture) return;
  const common::SpriteInfo& info = *common::findSprite(d.sprite);
  const sf::Vector2u stored = texture->getSize();
  // Pictures may be stored larger than the catalogue size (supersampled); they are drawn at that size.
  const double perX = static_cast<double>(stored.x) / info.width, perY = static_cast<double>(stored.y) / info.height;
  sf::Sprite sprite(*texture);
  sprite.setOrigin(static_cast<float>(info.xorigin * perX), static_cast<float>(info.yorigin * perY));
  sprite.setScale(static_cast<float>(d.xscale / perX), static_cast<float>(d.yscale / perY));
  sprite.setRotation(static_cast<float>(-d.angle));  // the game turns counter-clockwise, SFML clockwise
  sprite.setPosition(static_cast<float>(d.x), static_cast<float>(d.y));
  sprite.setColor(sfColour(d.tint, d.alpha));
  target.draw(sprite);
}

void Renderer::paintBackground(sf::RenderTarget& target, const BackgroundCall& d) {
  const common::SpriteInfo* info = common::findSprite(d.sprite);
  const double w = d.width > 0 ? d.width : (info ? info->width : 0), h = d.height > 0 ? d.height : (info ? info->height : 0);
  const sf::Texture* texture = spriteFrame(d.sprite, 0, info ? std::min(w / info->width, h / info->height) : 1);
  if (!texture) return;
  sf::Sprite picture = stretched(*texture, static_cast<float>(w), static_cast<float>(h));
  picture.setPosition(static_cast<float>(d.x), static_cast<float>(d.y));
  target.draw(picture);
}

void Renderer::paintRect(sf::RenderTarget& target, const RectCall& d) {
  const double left = std::min(d.x1, d.x2), top = std::min(d.y1, d.y2);
  sf::RectangleShape box(sf::Vector2f(static_cast<float>(std::abs(d.x2 - d.x1)), static_cast<float>(std::abs(d.y2 - d.y1))));
  box.setPosition(static_cast<float>(left), static_cast<float>(top));
  if (d.outline) {
    box.setFillColor(sf::Color::Transparent);
    box.setOutlineColor(sfColour(d.colour, d.alpha));
    box.setOutlineThickness(-1);  // inside the rectangle's own edges
  } else {
    box.setFillColor(sfColour(d.colour, d.alpha));
  }
  target.draw(box);
}

double Renderer::textWidth(std::string_view font, std::string_view text) { return text_.width(font, text); }

int Renderer::createTarget(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  // Held at the surfaces' resolution, so a snapshot is as sharp as the frame it copies.
  const sf::Vector2u size(pixels(width, pixelScale_), pixels(height, pixelScale_));
  std::unique_ptr<sf::RenderTexture> target;
  // Every transition takes a snapshot and lets the last one go: the surface is used again.
  if (spareTarget_ && spareTarget_->getSize() == size) target = std::move(spareTarget_);
  else target = std::make_unique<sf::RenderTexture>();
  if (target->getSize() != size && !target->create(size.x, size.y)) {
    std::cerr << "dominoes: cannot create a " << width << 'x' << height << " drawing target\n";
    return 0;
  }
  target->setSmooth(true);
  target->clear(sf::Color::Transparent);
  target->display();
  const int id = nextTarget_++;
  targets_.emplace(id, std::move(target));
  return id;
}

void Renderer::freeTarget(int target) {
  const auto found = targets_.find(target);
  if (found == targets_.end()) return;
  spareTarget_ = std::move(found->second);
  targets_.erase(found);
}

void Renderer::copyFrameToTarget(int target) {
  const auto found = targets_.find(target);
  if (found == targets_.end()) return;
  sf::RenderTexture& copy = *found->second;
  // Painted into the target itself: one surface fewer than painting the frame off screen and copying.
  const sf::Vector2u size = copy.getSize();
  paint(copy, Rect{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)}, drawing_);
  copy.display();
}

void Renderer::drawTargetToScreen(int target, double alpha, bool blend) {
  sf::RenderTexture& screen = offScreen(screen_);
  if (target == -1 && !blend && !shader_.shader) {
    // The frame replaces what the screen image holds: it is painted there directly.
    const sf::Vector2u size = screen.getSize();
    paint(screen, Rect{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)}, drawing_);
    return;
  }
  const sf::RenderTexture* source = nullptr;
  if (target == -1) {
    paintFrameOffScreen();
    source = frame_.get();
  } else if (const auto found = targets_.find(target); found != targets_.end()) {
    source = found->second.get();
  }
  if (!source) return;
  const sf::Texture& texture = source->getTexture();
  sf::Sprite picture = wholeFrame(texture);
  // Without blending the picture replaces what is there, opacity and all; it is drawn opaque.
  picture.setColor(blend ? sfColour(engine::kWhite, alpha) : sf::Color::White);
  screen.setView(frameView());
  sf::RenderStates states = shaded(texture, {static_cast<unsigned>(frameWidth()), static_cast<unsigned>(frameHeight())}, true);
  states.blendMode = blend ? sf::BlendAlpha : sf::BlendNone;
  screen.draw(picture, states);
}

void Renderer::setShader(std::string_view shader) {
  shader_ = shader.empty() ? TransitionShaders::Found{} : shaders_.find(shader);
  if (!shader.empty() && !shader_.shader && unknownShaders_.emplace(shader).second)
    std::cerr << "dominoes: no shader named " << shader << " is available\n";
}

void Renderer::setUniform(std::string_view name, engine::Vec4 v) {
  if (shader_.shader) shader_.shader->setUniform(std::string(name), sf::Glsl::Vec4(v.x, v.y, v.z, v.w));
}

void Renderer::flushTextures() {
  textures_.flush();
  texturesChanged_ = true;
}

void Renderer::warmUp(std::string_view sprite) {
  if (const common::SpriteInfo* info = common::findSprite(sprite))
    for (int frame = 0; frame < info->frames; ++frame) textures_.warmUp(sprite, frame);
}

}  // namespace sfml
