#include "backend/sfml/transition_shaders.h"

#include <iostream>

namespace sfml {
namespace {

// GLSL 1.20 keeps the shaders running on software GL. A transition lasts 30 frames.
#define SHADER_COMMON                                                            \
  "#version 120\n"                                                               \
  "uniform sampler2D snapshot;\n"                                                \
  "uniform vec2 u_size;\n"                                                       \
  "uniform float u_flipped;\n"                                                   \
  "vec2 screenUv() {\n"                                                          \
  "  vec2 uv = gl_TexCoord[0].xy;\n"                                             \
  "  return vec2(uv.x, u_flipped > 0.5 ? 1.0 - uv.y : uv.y);\n"                  \
  "}\n"                                                                          \
  "float progress(float frames) { return clamp(frames / 30.0, 0.0, 1.0); }\n"    \
  "vec2 areaOr(vec2 given) { return (given.x > 0.0 && given.y > 0.0) ? given : u_size; }\n"

// The snapshot, evenly more transparent as the drawing's opacity falls.
constexpr std::string_view kFade = SHADER_COMMON
    "void main() {\n"
    "  gl_FragColor = texture2D(snapshot, gl_TexCoord[0].xy) * gl_Color;\n"
    "}\n";

// A soft edge of f_Time.w pixels sweeps from left to right, clearing the snapshot behind it while the
// rest fades with the drawing's opacity. f_Time.yz is the area in pixels.
constexpr std::string_view kLeftRight = SHADER_COMMON
    "uniform vec4 f_Time;\n"
    "void main() {\n"
    "  vec2 area = areaOr(f_Time.yz);\n"
    "  float band = max(f_Time.w, 1.0);\n"
    "  float edge = progress(f_Time.x) * (area.x + band);\n"
    "  float keep = smoothstep(edge - band, edge, screenUv().x * area.x);\n"
    "  vec4 c = texture2D(snapshot, gl_TexCoord[0].xy) * gl_Color;\n"
    "  gl_FragColor = vec4(c.rgb, c.a * keep);\n"
    "}\n";

// A band of f_ColourBand, f_Time.w pixels high, moves down the screen; above it the new room shows.
constexpr std::string_view kColourBand = SHADER_COMMON
    "uniform vec4 f_Time;\n"
    "uniform vec4 f_ColourBand;\n"
    "void main() {\n"
    "  vec2 area = areaOr(f_Time.yz);\n"
    "  float band = max(f_Time.w, 1.0);\n"
    "  float edge = progress(f_Time.x) * (area.y + band);\n"
    "  float y = screenUv().y * area.y;\n"
    "  float below = smoothstep(edge - 1.0, edge + 1.0, y);\n"
    "  float inBand = smoothstep(edge - band - 1.0, edge - band + 1.0, y) * (1.0 - below);\n"
    "  vec4 c = texture2D(snapshot, gl_TexCoord[0].xy);\n"
    "  vec4 shown = c * below;\n"
    "  gl_FragColor = mix(shown, f_ColourBand, inBand);\n"
    "}\n";

// A hole ringed in f_Circle_Colour grows from the centre. With f_Time.y 1 (the reversed kind, whose
// counter runs down) the snapshot is what lies inside the ring, and it shrinks away.
constexpr std::string_view kCircle = SHADER_COMMON
    "uniform vec4 f_Time;\n"
    "uniform vec4 f_Circle_Colour;\n"
    "void main() {\n"
    "  vec2 centre = u_size * 0.5;\n"
    "  float ring = max(f_Time.w, 1.0);\n"
    "  float radius = progress(f_Time.x) * (length(centre) + ring);\n"
    "  float d = distance(screenUv() * u_size, centre);\n"
    "  float outside = smoothstep(radius - 1.0, radius + 1.0, d);\n"
    "  float inRing = smoothstep(radius - ring - 1.0, radius - ring + 1.0, d) * (1.0 - outside);\n"
    "  float keep = f_Time.y > 0.5 ? 1.0 - outside - inRing : outside;\n"
    "  vec4 c = texture2D(snapshot, gl_TexCoord[0].xy);\n"
    "  gl_FragColor = mix(c * keep, f_Circle_Colour, inRing);\n"
    "}\n";

// As the circle, with a soft edge of f_Time.w pixels instead of a ring, fading with the drawing.
constexpr std::string_view kCircleFade = SHADER_COMMON
    "uniform vec4 f_Time;\n"
    "void main() {\n"
    "  vec2 centre = u_size * 0.5;\n"
    "  float soft = max(f_Time.w, 1.0);\n"
    "  float radius = progress(f_Time.x) * (length(centre) + soft);\n"
    "  float outside = smoothstep(radius - soft, radius, distance(screenUv() * u_size, centre));\n"
    "  float keep = f_Time.y > 0.5 ? 1.0 - outside : outside;\n"
    "  vec4 c = texture2D(snapshot, gl_TexCoord[0].xy) * gl_Color;\n"
    "  gl_FragColor = vec4(c.rgb, c.a * keep);\n"
    "}\n";

#undef SHADER_COMMON

struct ShaderSource {
  std::string_view name;
  std::string_view glsl;
  // Which of the renderer's own uniforms the shader reads; setting one the compiler dropped is an error.
  bool readsSize, readsFlip;
};

constexpr ShaderSource kSources[] = {
    {"FadeShader", kFade, false, false},
    {"LeftRightFade", kLeftRight, true, false},
    {"TopDownColourBand", kColourBand, true, true},
    {"CircleTransition", kCircle, true, true},
    {"CircleFadeTransition", kCircleFade, true, true},
};

}  // namespace

TransitionShaders::TransitionShaders() {
  if (!sf::Shader::isAvailable()) {
    std::cerr << "dominoes: this graphics driver runs no shaders; rooms change without transitions\n";
    return;
  }
  allCompiled_ = true;
  for (const ShaderSource& source : kSources) {
    auto shader = std::make_unique<sf::Shader>();
    if (!shader->loadFromMemory(std::string(source.glsl), sf::Shader::Fragment)) {
      std::cerr << "dominoes: shader " << source.name << " did not compile\n";
      allCompiled_ = false;
      continue;
    }
    shader->setUniform("snapshot", sf::Shader::CurrentTexture);
    shaders_.emplace(source.name, Compiled{std::move(shader), source.readsSize, source.readsFlip});
  }
}

TransitionShaders::Found TransitionShaders::find(std::string_view name) {
  const auto found = shaders_.find(name);
  if (found == shaders_.end()) return {};
  return {found->second.shader.get(), found->second.readsSize, found->second.readsFlip};
}

}  // namespace sfml
