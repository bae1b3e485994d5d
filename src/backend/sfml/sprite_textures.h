#pragma once
// The pictures of the sprites' frames, loaded from the data folder the first time they are drawn and
// kept until the game flushes them or they go unused: a picture that no painted frame has drawn for
// a while is let go, and loaded again should it be drawn again. A picture that cannot be loaded is
// reported once and then skipped.
//
// A picture drawn at its own size is sampled plainly. One drawn much smaller than it is stored gets
// mipmaps, and keeps only the levels its draws use: drawn at under half its size every time so far,
// it is kept at half its size (a quarter under a quarter, and so on), which looks the same and takes
// a fraction of the memory; drawn larger later, it is loaded whole again.

#include <SFML/Graphics/Texture.hpp>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sfml {

class SpriteTextures {
 public:
  explicit SpriteTextures(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The picture to draw the frame with, as wide on the screen as `drawnWidth` pixels would make it
  // at the smaller of its two scales; it may then be smaller than stored. Null when the picture is
  // missing or unreadable.
  const sf::Texture* frame(std::string_view sprite, int frame, double drawnWidth);
  // Loads the picture ahead of its first draw.
  void warmUp(std::string_view sprite, int frame);
  void flush() { loaded_.clear(); }
  // A frame is painted: the pictures it draws are looked up during it. Those that no frame has drawn
  // for many paints are let go.
  void painting();

 private:
  struct Picture {
    std::unique_ptr<sf::Texture> texture;  // null: the load failed, and is not tried again every frame
    std::filesystem::path file;
    unsigned storedWidth = 0;
    double largestShare = 0;  // of the stored pixels, over every draw so far
    int halvings = 0;         // how many times the texture is halved from the stored picture
    int keptFor = 0;          // the halvings the largest draw allows, as last kept
    bool mipmapped = false;
    long lastPainted = 0;
    long keptPaints = 0;  // unused for longer than this many paints, it is let go
  };
  Picture& picture(std::string_view sprite, int frame);
  static bool load(Picture& p);
  static void keepLevels(Picture& p, int halvings);

  std::filesystem::path folder_;
  std::unordered_map<std::string, Picture> loaded_;
  std::set<std::string> reported_;
  long paints_ = 0;
};

}  // namespace sfml
