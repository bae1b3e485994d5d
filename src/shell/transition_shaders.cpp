/*
 * Maps each transition kind to its shader and feeds that shader the time of the current blend
 * frame. The blend selects the shader first and then sets the uniforms, once per frame. Forward
 * and reverse circle kinds share a shader and differ only in the values passed.
 */
#include "shell/transition_shaders.h"

#include "shell/transition.h"

namespace shell {

using common::TransitionKind;

std::string_view shaderFor(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::Fade: return kFadeShader;
    case TransitionKind::LeftRight: return kLeftRightFade;
    case TransitionKind::ColourBand: return kTopDownColourBand;
    case TransitionKind::Circle:
    case TransitionKind::CircleReverse: return kCircleTransition;
    case TransitionKind::CircleFade:
    case TransitionKind::CircleFadeReverse: return kCircleFadeTransition;
    case TransitionKind::None: break;
  }
  // The empty name stands for no shader, the same value the blend passes to switch shaders off.
  return {};
}

void setTransitionUniforms(engine::Renderer& renderer, TransitionKind kind, int t, double w, double h) {
  const float ft = static_cast<float>(t);
  // Runs backwards for the reverse kinds: 30 at t = 0, 15 at t = 15 and 1 at t = 29, the last
  // frame blended with a shader.
  const float reversed = static_cast<float>(kTransitionFrames - t);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  constexpr engine::Vec4 kRed{1, 0, 0, 1};
  switch (kind) {
    case TransitionKind::LeftRight: renderer.setUniform("f_Time", {ft, fw, fh, 256}); break;
    case TransitionKind::ColourBand:
      renderer.setUniform("f_Time", {ft, fw, fh, 16});
      renderer.setUniform("f_ColourBand", kRed);
      break;
    case TransitionKind::Circle:
      renderer.setUniform("f_Time", {ft, 0, 0, 40});
      renderer.setUniform("f_Circle_Colour", kRed);
      break;
    case TransitionKind::CircleFade: renderer.setUniform("f_Time", {ft, 0, 0, 20}); break;
    case TransitionKind::CircleFadeReverse: renderer.setUniform("f_Time", {reversed, 1, 0, 20}); break;
    case TransitionKind::CircleReverse:
      renderer.setUniform("f_Time", {reversed, 1, 0, 40});
      renderer.setUniform("f_Circle_Colour", kRed);
      break;
    // Fade gets no uniforms here; its progress comes from the opacity the snapshot is drawn with.
    case TransitionKind::Fade:
    case TransitionKind::None: break;
  }
}

}  // namespace shell
