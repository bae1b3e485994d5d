#include "backend/sfml/backend.h"

#include <malloc.h>

#include <SFML/Window/Event.hpp>

namespace sfml {
namespace {

engine::Key gameKey(sf::Keyboard::Key key) {
  switch (key) {
    case sf::Keyboard::Return: return engine::Key::Enter;
    case sf::Keyboard::BackSpace: return engine::Key::Backspace;
    case sf::Keyboard::Escape: return engine::Key::Escape;
    case sf::Keyboard::F1: return engine::Key::F1;
    default: return engine::Key::Other;
  }
}

// The prompt is laid out on the design canvas centred in the frame.
FramePoint onCanvas(FramePoint inFrame, const engine::Renderer& renderer) {
  return {inFrame.x - (renderer.frameWidth() - kFrameWidth) / 2.0, inFrame.y - (renderer.frameHeight() - kFrameHeight) / 2.0};
}

void toPrompt(const sf::Event& event, const Display& display, const engine::Renderer& renderer, TextPrompt& prompt) {
  switch (event.type) {
    case sf::Event::KeyPressed:
      if (event.key.code == sf::Keyboard::Return) prompt.accept();
      else if (event.key.code == sf::Keyboard::Escape) prompt.cancel();
      else if (event.key.code == sf::Keyboard::BackSpace) prompt.backspace();
      break;
    case sf::Event::TextEntered: prompt.typed(event.text.unicode); break;
    case sf::Event::MouseButtonPressed:
      if (event.mouseButton.button == sf::Mouse::Left)
        prompt.press(onCanvas(display.toFrame(event.mouseButton.x, event.mouseButton.y), renderer));
      break;
    case sf::Event::TouchBegan: prompt.press(onCanvas(display.toFrame(event.touch.x, event.touch.y), renderer)); break;
    default: break;
  }
}

void pointerAt(engine::Input& input, FramePoint at) { input.setPointer(at.x, at.y); }

void toGame(const sf::Event& event, const Display& display, engine::Input& input) {
  switch (event.type) {
    case sf::Event::KeyPressed: input.keyDown(gameKey(event.key.code)); break;
    case sf::Event::TextEntered: input.typed(event.text.unicode); break;
    case sf::Event::MouseMoved: pointerAt(input, display.toFrame(event.mouseMove.x, event.mouseMove.y)); break;
    case sf::Event::MouseButtonPressed:
      pointerAt(input, display.toFrame(event.mouseButton.x, event.mouseButton.y));
      if (event.mouseButton.button == sf::Mouse::Left) input.leftDown();
      if (event.mouseButton.button == sf::Mouse::Right) input.rightDown();
      break;
    case sf::Event::MouseButtonReleased:
      pointerAt(input, display.toFrame(event.mouseButton.x, event.mouseButton.y));
      if (event.mouseButton.button == sf::Mouse::Left) input.leftUp();
      break;
    // The first finger acts as the left button.
    case sf::Event::TouchBegan:
      if (event.touch.finger != 0) break;
      pointerAt(input, display.toFrame(event.touch.x, event.touch.y));
      input.leftDown();
      break;
    case sf::Event::TouchMoved:
      if (event.touch.finger == 0) pointerAt(input, display.toFrame(event.touch.x, event.touch.y));
      break;
    case sf::Event::TouchEnded:
      if (event.touch.finger != 0) break;
      pointerAt(input, display.toFrame(event.touch.x, event.touch.y));
      input.leftUp();
      break;
    // A button held while the window lost the focus would never see its release.
    case sf::Event::LostFocus:
      if (input.leftHeld()) input.leftUp();
      break;
    default: break;
  }
}

}  // namespace

namespace {

// The pictures software GL keeps are large blocks, taken and let go as screens change. Left to
// itself the C library soon keeps such blocks in its heap once freed, where they stay resident;
// kept at a fixed size, every block from it on is mapped on its own and given back when freed.
void letLargeBlocksGoBack() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

}  // namespace

Backend::Backend(const std::filesystem::path& dataFolder, WindowSize size)
    : display("Dominoes", size), renderer(display, prompt, dataFolder), audio(dataFolder / "sounds"), platform(display, prompt) {
  letLargeBlocksGoBack();
}

bool Backend::pumpEvents(engine::Input& input) {
  platform.reapLaunchers();
  bool open = true;
  sf::Event event;
  while (display.window().pollEvent(event)) {
    if (event.type == sf::Event::Closed) open = false;
    else if (event.type == sf::Event::Resized) display.resized();
    else if (event.type == sf::Event::GainedFocus) display.uncovered();
    else if (prompt.open()) toPrompt(event, display, renderer, prompt);
    else toGame(event, display, input);
  }
  return open;
}

}  // namespace sfml
