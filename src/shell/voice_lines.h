#pragma once
// The announcer's lines of the menus and of the exit questions. Each plays once, at once, while the
// voice option is on.

namespace engine {
class World;
}

namespace shell {

// The welcome of the landing menu: only while music is off and none plays.
void script_welcome(engine::World& world);
// The line of the landing menu's quit question.
void script_fullExit(engine::World& world);
// The line of a match's exit question.
void script_exitGame(engine::World& world);
// The acknowledgement of a confirmed match exit or character deletion.
void script_Ok(engine::World& world);
// The cheer for a character saved.
void script_yeahMan(engine::World& world);

}  // namespace shell
