#include "characters/rooms.h"

#include "characters/avatar_create.h"
#include "characters/avatar_pages.h"
#include "characters/create_button.h"
#include "characters/editor_tabs.h"
#include "characters/extras_room.h"
#include "characters/name_field.h"
#include "characters/ranking_room.h"
#include "characters/save_accesses.h"
#include "characters/slot_hint.h"
#include "characters/slot_panel.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/option_pages.h"
#include "shell/room_start_steps.h"
#include "shell/texture_setup.h"

namespace characters {
namespace {

// The slots stand side by side left of the Back button, with the hint line under them.
constexpr double kSlotXs[kSlotCount] = {30, 270, 510};
constexpr double kSlotY = 140;
constexpr double kHintX = 376, kHintY = 560;

// The editor: the avatar left of the face page, the tabs above it, the name and Create to the right.
constexpr double kEditorAvatarX = 160, kEditorAvatarY = 330;
constexpr double kFaceTabX = 262, kNationTabX = 432, kTabY = 170;
constexpr double kNameFieldX = 708, kNameFieldY = 470;
constexpr double kCreateX = 768, kCreateY = 304;
constexpr double kEditorBusyX = 868, kEditorBusyY = 420;  // under Create, while the server stores the character

void buildSlotsScreen(engine::RoomBuilder& b) {
  shell::placeMenuScreen(b);
  b.place<shell::obj_gameName1>(0, 0);
  // The panels come before the hint line, which looks for their avatars when it is created.
  b.place<obj_statsPanel1>(kSlotXs[0], kSlotY);
  b.place<obj_statsPanel2>(kSlotXs[1], kSlotY);
  b.place<obj_statsPanel3>(kSlotXs[2], kSlotY);
  b.place<object314>(kHintX, kHintY);
  b.place<shell::obj_backBtn>(0, 0);
}

void buildEditor(engine::RoomBuilder& b) {
  shell::placeMenuScreen(b);
  b.place<shell::object33>(0, 0);
  b.place<shell::obj_gameName1>(0, 0);
  b.place<avatarCreate>(kEditorAvatarX, kEditorAvatarY);
  b.place<obj_avaBtn>(kFaceTabX, kTabY);
  b.place<obj_countryBtn>(kNationTabX, kTabY);
  b.place<obj_newName>(kNameFieldX, kNameFieldY);
  b.place<obj_createBtn>(kCreateX, kCreateY);
  b.place<shell::obj_backBtn>(0, 0);
  b.place<shell::obj_loadLbl>(kEditorBusyX, kEditorBusyY);
}

void startEditor(engine::World& world) {
  shell::avatar_selectStart(world);
  // The face tab starts highlighted, so its page is the one shown.
  script_avatarOption1(world);
}

void registerWarmUp() {
  // Set, not wrapped: every game of a process registers the rooms again, and the shell has no job here.
  shell::extensions().warmUp.set("room4", [](engine::World& w) {
    if (w.globals.gameType == static_cast<int>(common::GameType::SinglePlayer)) w.globals.maxRankEarned = readMaxRank(w);
  });
}

}  // namespace

void registerRooms(engine::RoomRegistry& rooms) {
  registerWarmUp();
  // The numbered page tabs build the editor's two pages too, should a layout place them there.
  shell::setTabbedPages("avatar_select", {{}, {script_avatarOption1, script_avatarOption2}});
  rooms.add("room4", buildSlotsScreen, shell::room4Start);
  rooms.add("avatar_select", buildEditor, startEditor);
  registerRankingRoom(rooms);
  registerExtrasRoom(rooms);
}

}  // namespace characters
