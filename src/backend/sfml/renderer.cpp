#include "backend/sfml/renderer.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "backend/sfml/sf_colour.h"
#include "common/sprite_catalog.h"

namespace sfml {
namespace {

// The most surface pixels a frame unit gets; beyond it a huge window only costs fill rate.
constexpr double kMostPixelsPerUnit = 3;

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
  const unsigned width = pixels(frameWidth(), scale), height = pixels(frameHeight(), scale);
  if (!createSurface(frame_, width, height) || !createSurface(screen_, width, height)) return;
  pixelScale_ = scale;
  text_.setPixelScale(scale);
}

sf::View Renderer::frameView() const {
  return sf::View(sf::FloatRect(0, 0, static_cast<float>(frameWidth()), static_cast<float>(frameHeight())));
}

void Renderer::beginFrame(engine::Colour clear) {
  fitSurfaces();
  frame_.setView(frameView());
  frame_.clear(sfColour(clear));
}

void Renderer::beginView(const engine::View& view) {
  sf::View v(sf::FloatRect(static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.width),
                           static_cast<float>(view.height)));
  if (view.portWidth > 0 && view.portHeight > 0)
    v.setViewport(sf::FloatRect(static_cast<float>(view.portX / frameWidth()), static_cast<float>(view.portY / frameHeight()),
                                static_cast<float>(view.portWidth / frameWidth()),
                                static_cast<float>(view.portHeight / frameHeight())));
  frame_.setView(v);
}

void Renderer::endView() { frame_.setView(frameView()); }

void Renderer::beginGui() { frame_.setView(frameView()); }

void Renderer::endFrame() {
  frame_.display();
  // The frame goes to the window as it is unless something is composed over or instead of it; on
  // software GL every full-screen copy saved counts.
  const bool composed = presentationTaken_ || promptView_.showing();
  if (composed) {
    screen_.setView(frameView());
    if (!presentationTaken_) screen_.draw(wholeFrame(frame_.getTexture()), sf::RenderStates(sf::BlendNone));
    promptView_.draw(screen_, sf::Vector2f(static_cast<float>(frameWidth()), static_cast<float>(frameHeight())));
    screen_.display();
  }
  presentationTaken_ = false;
  shown_ = composed ? &screen_ : &frame_;
  present(shown_->getTexture());
  ++framesDrawn_;
}

sf::Sprite Renderer::wholeFrame(const sf::Texture& texture) const {
  return stretched(texture, static_cast<float>(frameWidth()), static_cast<float>(frameHeight()));
}

sf::Image Renderer::screenImage() {
  // At the frame's own size, whatever the window's resolution.
  sf::RenderTexture frameSized;
  if (!frameSized.create(static_cast<unsigned>(frameWidth()), static_cast<unsigned>(frameHeight()))) return {};
  frameSized.draw(wholeFrame(shown_->getTexture()), sf::RenderStates(sf::BlendNone));
  frameSized.display();
  return frameSized.getTexture().copyToImage();
}

void Renderer::present(const sf::Texture& image) {
  sf::RenderWindow& window = display_.window();
  window.clear(sf::Color::Black);
  const Rect area = display_.frameArea();
  sf::Sprite shown = stretched(image, static_cast<float>(area.width), static_cast<float>(area.height));
  shown.setPosition(static_cast<float>(area.x), static_cast<float>(area.y));
  window.draw(shown, sf::RenderStates(sf::BlendNone));
  window.display();
}

const sf::Texture* Renderer::spriteFrame(std::string_view sprite, int frame) {
  const common::SpriteInfo* info = common::findSprite(sprite);
  if (!info || info->width <= 0 || info->height <= 0) {
    if (unknownSprites_.emplace(sprite).second) std::cerr << "dominoes: no sprite named " << sprite << '\n';
    return nullptr;
  }
  const int frames = std::max(1, info->frames);
  return textures_.frame(sprite, ((frame % frames) + frames) % frames);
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

void Renderer::drawSprite(const engine::SpriteDraw& d) {
  const sf::Texture* texture = spriteFrame(d.sprite, d.frame);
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
  frame_.draw(sprite, shaded(*texture, {static_cast<unsigned>(info.width), static_cast<unsigned>(info.height)}, false));
}

void Renderer::drawBackground(std::string_view sprite, double x, double y, double width, double height) {
  const sf::Texture* texture = spriteFrame(sprite, 0);
  if (!texture) return;
  const common::SpriteInfo& info = *common::findSprite(sprite);
  const double w = width > 0 ? width : info.width, h = height > 0 ? height : info.height;
  sf::Sprite picture = stretched(*texture, static_cast<float>(w), static_cast<float>(h));
  picture.setPosition(static_cast<float>(x), static_cast<float>(y));
  frame_.draw(picture, shaded(*texture, {static_cast<unsigned>(w), static_cast<unsigned>(h)}, false));
}

void Renderer::drawText(const engine::TextDraw& d) { text_.draw(frame_, d); }

void Renderer::drawRect(double x1, double y1, double x2, double y2, engine::Colour colour, double alpha, bool outline) {
  const double left = std::min(x1, x2), top = std::min(y1, y2);
  sf::RectangleShape box(sf::Vector2f(static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))));
  box.setPosition(static_cast<float>(left), static_cast<float>(top));
  if (outline) {
    box.setFillColor(sf::Color::Transparent);
    box.setOutlineColor(sfColour(colour, alpha));
    box.setOutlineThickness(-1);  // inside the rectangle's own edges
  } else {
    box.setFillColor(sfColour(colour, alpha));
  }
  frame_.draw(box);
}

double Renderer::textWidth(std::string_view font, std::string_view text) { return text_.width(font, text); }

int Renderer::createTarget(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  auto target = std::make_unique<sf::RenderTexture>();
  // Held at the surfaces' resolution, so a snapshot is as sharp as the frame it copies.
  if (!target->create(pixels(width, pixelScale_), pixels(height, pixelScale_))) {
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

void Renderer::freeTarget(int target) { targets_.erase(target); }

void Renderer::copyFrameToTarget(int target) {
  const auto found = targets_.find(target);
  if (found == targets_.end()) return;
  sf::RenderTexture& copy = *found->second;
  frame_.display();
  const sf::Vector2u size = copy.getSize();
  copy.setView(copy.getDefaultView());
  copy.draw(stretched(frame_.getTexture(), static_cast<float>(size.x), static_cast<float>(size.y)),
            sf::RenderStates(sf::BlendNone));
  copy.display();
}

void Renderer::drawTargetToScreen(int target, double alpha, bool blend) {
  const sf::RenderTexture* source = nullptr;
  if (target == -1) {
    frame_.display();
    source = &frame_;
  } else if (const auto found = targets_.find(target); found != targets_.end()) {
    source = found->second.get();
  }
  if (!source) return;
  const sf::Texture& texture = source->getTexture();
  sf::Sprite picture = wholeFrame(texture);
  // Without blending the picture replaces what is there, opacity and all; it is drawn opaque.
  picture.setColor(blend ? sfColour(engine::kWhite, alpha) : sf::Color::White);
  screen_.setView(frameView());
  sf::RenderStates states = shaded(texture, {static_cast<unsigned>(frameWidth()), static_cast<unsigned>(frameHeight())}, true);
  states.blendMode = blend ? sf::BlendAlpha : sf::BlendNone;
  screen_.draw(picture, states);
}

void Renderer::setShader(std::string_view shader) {
  shader_ = shader.empty() ? TransitionShaders::Found{} : shaders_.find(shader);
  if (!shader.empty() && !shader_.shader && unknownShaders_.emplace(shader).second)
    std::cerr << "dominoes: no shader named " << shader << " is available\n";
}

void Renderer::setUniform(std::string_view name, engine::Vec4 v) {
  if (shader_.shader) shader_.shader->setUniform(std::string(name), sf::Glsl::Vec4(v.x, v.y, v.z, v.w));
}

void Renderer::warmUp(std::string_view sprite) {
  if (const common::SpriteInfo* info = common::findSprite(sprite))
    for (int frame = 0; frame < info->frames; ++frame) textures_.frame(sprite, frame);
}

}  // namespace sfml
