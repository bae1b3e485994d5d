// dominoes-journey --out DIR
//
// Walks a person's first session in a real window (under CI: xvfb-run with software GL) and saves each
// screen, as it settles, to DIR/<n>-<room>.png. The save file goes to a fresh folder inside DIR.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "backend/sfml/backend.h"
#include "backend/sfml/data_folder.h"
#include "game/rooms.h"
#include "tools/journey/journey.h"

namespace {

int walk(const std::filesystem::path& out) {
  const auto data = sfml::findDataFolder(std::getenv("DOMINOES_DATA_DIR"), sfml::runningProgram());
  if (!data) {
    std::cerr << "dominoes-journey: no data folder; set DOMINOES_DATA_DIR to a build's data folder\n";
    return 1;
  }
  std::filesystem::create_directories(out / "save");
  engine::RoomRegistry rooms;
  game::registerRooms(rooms);
  sfml::Backend backend(*data, sfml::WindowSize::Frame);
  engine::World world(backend.renderer, backend.audio, backend.platform, rooms);
  world.files.setRoot(out / "save");
  world.start(game::kFirstRoom);
  world.random.seed(20270101);

  int shot = 0;
  journey::Driver driver;
  driver.frame = [&] {
    backend.pumpEvents(world.input);
    world.runFrame();
  };
  driver.settled = [&](const std::string& room) {
    // One more frame, so the picture shows the settled screen rather than the blend's last step.
    driver.frame();
    const std::filesystem::path file = out / (std::to_string(++shot) + "-" + room + ".png");
    if (!backend.renderer.screenImage().saveToFile(file.string()))
      std::cerr << "dominoes-journey: cannot write " << file << '\n';
    else
      std::cout << "rendered " << file.string() << '\n';
  };
  const journey::Outcome outcome = journey::walkFirstSession(world, driver, "Ayo");
  if (!outcome.finished) {
    std::cerr << "dominoes-journey: the walk stopped in room " << outcome.stuckIn << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--out") {
    std::cerr << "usage: dominoes-journey --out DIR\n";
    return 2;
  }
  try {
    return walk(argv[2]);
  } catch (const std::exception& failure) {
    std::cerr << "dominoes-journey: " << failure.what() << '\n';
    return 1;
  }
}
