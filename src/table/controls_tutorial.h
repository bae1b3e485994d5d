#pragma once
// The controls tutorial `room_controls`: on a mock table, a scripted demonstration of play that runs
// over and over until the player taps to leave. The manager holds the script's opening and closing
// steps; the double six, the hand tile and the right-hand figure hand it on between them.

#include <string>

#include "engine/instance.h"

namespace engine {
class RoomRegistry;
}

namespace table {

inline constexpr const char* kDoubleSixCaption = "Double six starts the first game";
inline constexpr const char* kZoomCaption = "Double tap the table or open area#to zoom in/out";
inline constexpr const char* kFullScreenCaption = "F1 Key - switches fullscreen on/off";

class oControlsManager : public engine::Instance {
 public:
  int ctr = 0;  // switches of the magnified view in this round
  const std::string text = "Game Controls";
  std::string text2;  // its table caption

  void create() override;
  void alarm(int timer) override;
  void releaseAnywhere() override;
  void draw() override;

 private:
  void switchMagnifiedView();
  void startAgain();
};

void registerControlsRoom(engine::RoomRegistry& rooms);

}  // namespace table
