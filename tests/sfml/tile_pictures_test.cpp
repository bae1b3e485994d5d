// The tile pictures show the right pips: tile n's face (frame 1) has the n-th pair's lower value in its
// upper half and the higher value in its lower half, in every set. Pips are counted as blobs that stand
// out from the face's own colour.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The n-th pair (top, bottom) with top not above bottom: 0|0, 0|1 .. 0|6, 1|1 .. 6|6.
std::pair<int, int> pairOf(int number) {
  for (int top = 0; top <= 6; ++top) {
    const int count = 7 - top;
    if (number < count) return {top, top + number};
    number -= count;
  }
  return {-1, -1};
}

double distance(sf::Color a, sf::Color b) {
  const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// Blobs of pixels far from the face colour inside a box given in shares of the picture's size; blobs
// smaller than a sliver of a pip are ignored.
int countPips(const sf::Image& image, double top, double bottom) {
  const sf::Vector2u size = image.getSize();
  const unsigned x0 = static_cast<unsigned>(size.x * 0.1), x1 = static_cast<unsigned>(size.x * 0.9);
  const unsigned y0 = static_cast<unsigned>(size.y * top), y1 = static_cast<unsigned>(size.y * bottom);
  // A point of the face that no pip covers: the top of the half's middle column, which only the centre
  // pip of odd values uses.
  const sf::Color face = image.getPixel(size.x / 2, static_cast<unsigned>(size.y * (top + 0.075)));
  const unsigned w = x1 - x0, h = y1 - y0;
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  auto isPip = [&](unsigned x, unsigned y) { return distance(image.getPixel(x, y), face) > 90.0; };
  const unsigned minArea = size.x * size.x / 150;
  int blobs = 0;
  for (unsigned y = y0; y < y1; ++y) {
    for (unsigned x = x0; x < x1; ++x) {
      if (seen[(y - y0) * w + (x - x0)] || !isPip(x, y)) continue;
      unsigned area = 0;
      std::vector<std::pair<unsigned, unsigned>> stack = {{x, y}};
      seen[(y - y0) * w + (x - x0)] = 1;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        ++area;
        const std::array<std::pair<int, int>, 4> steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& [dx, dy] : steps) {
          const int nx = static_cast<int>(px) + dx, ny = static_cast<int>(py) + dy;
          if (nx < static_cast<int>(x0) || nx >= static_cast<int>(x1) || ny < static_cast<int>(y0) ||
              ny >= static_cast<int>(y1)) {
            continue;
          }
          char& mark = seen[(ny - y0) * w + (nx - x0)];
          if (mark || !isPip(nx, ny)) continue;
          mark = 1;
          stack.push_back({nx, ny});
        }
      }
      if (area >= minArea) ++blobs;
    }
  }
  return blobs;
}

TEST(TilePictures, EveryFaceShowsItsPairWithTheLowerValueUppermost) {
  const char* data = std::getenv("DOMINOES_DATA_DIR");
  if (data == nullptr) GTEST_SKIP() << "DOMINOES_DATA_DIR is not set";
  for (const char* family : {"spr_d", "spr_c", "spr_BW", "sGreen", "sBlue", "spr_BC"}) {
    for (int n = 0; n <= 27; ++n) {
      const std::string name = family + std::to_string(n);
      SCOPED_TRACE(name);
      sf::Image image;
      ASSERT_TRUE(image.loadFromFile((std::filesystem::path(data) / "sprites" / (name + "_1.png")).string()));
      const auto [top, bottom] = pairOf(n);
      // The halves without the rim and the divider with its spinner.
      EXPECT_EQ(countPips(image, 0.06, 0.46), top);
      EXPECT_EQ(countPips(image, 0.54, 0.94), bottom);
    }
  }
}

}  // namespace
