#pragma once
// Which shader each transition kind runs and the four-float uniforms it is given on a blend frame.

#include <string_view>

#include "common/types.h"
#include "engine/renderer.h"

namespace shell {

inline constexpr std::string_view kFadeShader = "FadeShader";
inline constexpr std::string_view kLeftRightFade = "LeftRightFade";
inline constexpr std::string_view kTopDownColourBand = "TopDownColourBand";
inline constexpr std::string_view kCircleTransition = "CircleTransition";
inline constexpr std::string_view kCircleFadeTransition = "CircleFadeTransition";

std::string_view shaderFor(common::TransitionKind kind);

// Sets the kind's uniforms on the renderer for frame `t` of the blend over a w by h screen area.
void setTransitionUniforms(engine::Renderer& renderer, common::TransitionKind kind, int t, double w, double h);

}  // namespace shell
