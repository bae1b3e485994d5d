/*
 * Builds the avatar editor's pages, one function for each. Both clear the page items before
 * creating their own; clearing afterwards could take the new ones away too.
 */
#include "characters/avatar_pages.h"

#include "characters/look_selectors.h"
#include "characters/nation_picker.h"
#include "engine/world.h"

namespace characters {

void script_avatarOption1(engine::World& world) {
  shell::clearPageItems(world);
  // Eight features get two instances each, such as oHair with obj_hairSelection and oHairColour
  // with obj_hairColour, so a change to one feature usually concerns both lists.
  world.instance_create<oHair>(0, 0);
  world.instance_create<oHairColour>(0, 0);
  world.instance_create<oEyes>(0, 0);
  world.instance_create<oChin>(0, 0);
  world.instance_create<oSkinColour>(0, 0);
  world.instance_create<oMouth>(0, 0);
  world.instance_create<oNose>(0, 0);
  world.instance_create<oEyebrow>(0, 0);
  world.instance_create<obj_mouthSelection>(0, 0);
  world.instance_create<obj_eyeSelection>(0, 0);
  world.instance_create<obj_hairSelection>(0, 0);
  world.instance_create<obj_hairColour>(0, 0);
  world.instance_create<obj_chinSelection>(0, 0);
  world.instance_create<obj_skinSelection>(0, 0);
  world.instance_create<obj_noseSelection>(0, 0);
  world.instance_create<obj_eyebrowSelection>(0, 0);
}

void script_avatarOption2(engine::World& world) {
  shell::clearPageItems(world);
  // The picker first: the arrows place themselves from it.
  world.instance_create<obj_nationSelect>(0, 0);
  // The zeros are not the arrows' final place, since they take that from the picker.
  world.instance_create<obj_natNextSelection>(0, 0);
  world.instance_create<obj_natPrevSelection>(0, 0);
}

}  // namespace characters
