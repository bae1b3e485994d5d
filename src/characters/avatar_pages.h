#pragma once
// The two pages of the avatar editor. Each builder removes the page shown and creates its own items,
// which place themselves.

namespace engine {
class World;
}

namespace characters {

// The face page: the eight captions and the eight look selectors.
void script_avatarOption1(engine::World& world);
// The nation page: the nation picker and its two arrows.
void script_avatarOption2(engine::World& world);

}  // namespace characters
