#pragma once
// The busy label: while it shows, an answer of the game server is awaited and the modal lock stays on.

#include <string_view>

#include "engine/instance.h"

namespace shell {

inline constexpr std::string_view kBusyLoading = "sLoad";
inline constexpr std::string_view kBusySaving = "sSave";
inline constexpr std::string_view kBusyUpdating = "sUpdating";

class obj_loadLbl : public engine::Instance {
 public:
  void create() override;
  void alarm(int timer) override;
};

// True while a busy label exists and shows.
bool busyLabelShown(engine::World& world);
// Shows the room's busy label (with its picture) when the room has one.
void showBusyLabel(engine::World& world, std::string_view picture = kBusyLoading);
void hideBusyLabel(engine::World& world);

}  // namespace shell
