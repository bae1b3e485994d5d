#pragma once
// The avatar editor's two page tabs. A tab lights and clicks as soon as it is pressed; a release on it
// shows its page and takes the light off the other tab. Sliding off before the release leaves the page
// as it was, so the light goes back to where it was too.

#include "engine/instance.h"

namespace characters {

class EditorTab : public engine::Instance {
 public:
  int IsClicked = 0;

  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;

 protected:
  virtual const char* picture() const = 0;
  virtual bool startsHighlighted() const = 0;
  virtual void buildPage() = 0;
  virtual void dimOtherTab() = 0;

 private:
  int frameBeforePress_ = 0;
};

class obj_avaBtn : public EditorTab {
 protected:
  const char* picture() const override { return "spr_tabFace"; }
  bool startsHighlighted() const override { return true; }
  void buildPage() override;
  void dimOtherTab() override;
};

class obj_countryBtn : public EditorTab {
 protected:
  const char* picture() const override { return "spr_tabNation"; }
  bool startsHighlighted() const override { return false; }
  void buildPage() override;
  void dimOtherTab() override;
};

}  // namespace characters
