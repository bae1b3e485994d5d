#pragma once
// The five full-screen transition shaders. Each shapes how the held snapshot of the room being left
// gives way to the new room as the frame counter in f_Time.x runs from 0 to 30.
//
// Besides the game's own uniforms the shaped ones read two that the renderer sets when it draws:
// u_size (the drawn area in pixels) and u_flipped (1 when the texture is a render target, which is
// stored bottom-up), so that "left" and "top" mean the same on every target.

#include <SFML/Graphics/Shader.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sfml {

class TransitionShaders {
 public:
  // Compiles every shader; needs a live graphics context. Failures are reported on stderr.
  TransitionShaders();
  bool allCompiled() const { return allCompiled_; }
  struct Found {
    sf::Shader* shader = nullptr;  // null: no shader of that name compiled
    bool readsSize = false;        // wants u_size
    bool readsFlip = false;        // wants u_flipped
  };
  Found find(std::string_view name);

 private:
  struct Compiled {
    std::unique_ptr<sf::Shader> shader;
    bool readsSize, readsFlip;
  };
  std::map<std::string, Compiled, std::less<>> shaders_;
  bool allCompiled_ = false;
};

}  // namespace sfml
