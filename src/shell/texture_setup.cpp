/*
 * Prepares a room by warming up its large pictures and then running the side job registered under
 * its name. The setup object does both in its create event and then removes itself, so it does its
 * work once per instance. Picture lists come from a fixed table, except for the game table, whose
 * list follows the global state. The side jobs must be registered before the object is created, or
 * there is nothing for it to run.
 */
#include "shell/texture_setup.h"

#include <map>
#include <string>
#include <vector>

#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/music.h"
#include "shell/voice_lines.h"

namespace shell {
namespace {

// The table's picture of each location; the fifth location has none.
std::vector<std::string> tablePictures(const common::GlobalState& g) {
  std::vector<std::string> pictures;
  // Location 3 with tile set 4 gives bg_location3, sprite335, spr_turnBox and spr_BC0; a location
  // outside 1 to 4 just leaves out the background.
  if (g.location >= 1 && g.location <= 4) pictures.push_back("bg_location" + std::to_string(g.location));
  pictures.insert(pictures.end(), {"sprite335", "spr_turnBox"});
  pictures.push_back(g.tileSet == 4 || g.tileSet == 6 ? "spr_BC0" : "spr_mask");
  return pictures;
}

std::vector<std::string> picturesOf(const std::string& room, const common::GlobalState& g) {
  // Built on the first call and then reused; only lists that don't depend on the global state can
  // stand here.
  static const std::map<std::string, std::vector<std::string>> kPictures{
      {"LandingRoom", {"spr_mask32", "SprPlay"}},
      {"gameTypeSelect", {kMenuBackdrop, "spr_mask32", "SprTavrin"}},
      {"room4", {kMenuBackdrop, "spr_mask32", "sprite335", "sprite83"}},
      {"avatar_select", {kMenuBackdrop, "spr_mask32", "sprite335", "SprCreate"}},
      {"avatar_unlocks", {kMenuBackdrop, "spr_mask32", "spr_Aruba", "sprite335", "SprCreate"}},
      {"gameStyleSelect", {kMenuBackdrop, "spr_mask32", "SprTavrin"}},
      {"rankingInfo", {kMenuBackdrop, "spr_mask32", "spr_Aruba", "spr_r1"}},
      {"room_options", {kMenuBackdrop, "spr_mask32", "spr_unlockDomino"}},
      {"room_mplayOptions", {kMenuBackdrop, "spr_mask32", "spr_unlockDomino"}},
      {"room_rules", {kMenuBackdrop, "spr_mask32"}},
      {"room_controls", {"bg_location1", "sprite335", "spr_turnBox", "spr_mask"}},
      {"room_createOrLogin", {kMenuBackdrop, "spr_mask32", "spr_createAcc"}},
      {"room_mplayCreate", {kMenuBackdrop, "spr_mask32", "spr_createAcc"}},
      {"room_loginNormal", {kMenuBackdrop, "spr_mask32", "spr_createAcc"}},
      {"room_mplayLogin", {kMenuBackdrop, "spr_mask32", "spr_createAcc"}},
      {"room_mplayLobby", {kMenuBackdrop, "spr_mask32", "spr_createAcc"}},
      {"room_mPlayWait", {kMenuBackdrop, "spr_mask32", "spr_Aruba", "spr_invFriendBtn"}},
  };
  // Answered before the lookup, since this list must be worked out afresh from the current
  // location and tile set.
  if (room == "room0") return tablePictures(g);
  auto it = kPictures.find(room);
  // A room without an entry warms up nothing, but its side job can still run.
  return it == kPictures.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace

void obj_textureSetup::create() {
  engine::World& w = world();
  for (const std::string& picture : picturesOf(w.room(), w.globals)) w.renderer().warmUp(picture);
  extensions().warmUp.run(w.room(), w);
  instance_destroy();
}

void registerWarmUpJobs() {
  RoomActionTable& jobs = extensions().warmUp;
  jobs.set("LandingRoom", [](engine::World& w) {
    script_welcome(w);
    script_MenuMusic(w);
  });
  jobs.set("gameTypeSelect", [](engine::World& w) { common::script_setGlobalVar(w.globals); });
  // These rooms need nothing beyond the menu music, so the music function itself serves as the
  // job.
  for (const char* room : {"gameStyleSelect", "room_loginNormal", "room_mplayLogin", "room_mplayLobby", "room_mPlayWait"})
    jobs.set(room, script_MenuMusic);
  // Credits has no picture list above; its job only flushes the textures already loaded.
  jobs.set("Credits", [](engine::World& w) { w.renderer().flushTextures(); });
}

}  // namespace shell
