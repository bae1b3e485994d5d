#pragma once
// The "Promoted!" popup: the new rank and its title, an OK button, and it goes by itself after a minute.
// It belongs to the dialog family, so any opener replaces it and OK closes it, but it leaves the modal
// lock alone.

#include <string>

#include "shell/dialogs.h"

namespace characters {

inline constexpr int kRankUpPanelFrames = 3600;

class obj_rankUpPanel : public shell::obj_ActionParent {
 public:
  std::string title;  // of the global rank; empty for the untitled online ranks

  void create() override;
  void destroy() override;
  void alarm(int timer) override;
  void draw() override;

  double panelWidth() const;
  double panelHeight() const;

 private:
  engine::InstanceId okButton_ = engine::kNoone;
};

}  // namespace characters
