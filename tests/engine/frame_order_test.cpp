/*
 * Pins down the order in which a world calls its instances' handlers, at start-up and within one
 * frame. Each Recorder handler appends its tag and phase to the shared journal, and the test
 * compares the whole list, so a missing, extra or misplaced call fails it. The journal is global
 * and has to be cleared before each stretch that is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace {

std::vector<std::string> journal;

struct Recorder : engine::Instance {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void create() override { journal.push_back(tag + ":create"); }
  void beginStep() override { journal.push_back(tag + ":beginStep"); }
  void alarm(int n) override { journal.push_back(tag + ":alarm" + std::to_string(n)); }
  void step() override { journal.push_back(tag + ":step"); }
  void endStep() override { journal.push_back(tag + ":endStep"); }
  void draw() override { journal.push_back(tag + ":draw"); }
  void drawGui() override { journal.push_back(tag + ":drawGui"); }
  void postDraw() override { journal.push_back(tag + ":postDraw"); }
  void roomStart() override { journal.push_back(tag + ":roomStart"); }
  void roomEnd() override { journal.push_back(tag + ":roomEnd"); }
  void gameStart() override { journal.push_back(tag + ":gameStart"); }
};

TEST(FrameOrder, PhasesRunInTheDocumentedOrderAndInstancesInCreationOrder) {
  testing_support::Harness h(false);
  h.rooms.add("a", [](engine::RoomBuilder& b) {
    b.place<Recorder>(0, 0, "first");
    b.place<Recorder>(0, 0, "second").depth = 10;  // drawn first: further back
  });
  journal.clear();
  h.start("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"first:create", "second:create", "first:gameStart", "second:gameStart",
                                                "first:roomStart", "second:roomStart"}));
  // An alarm set to 1 fires in the very next frame, between beginStep and step. Only the first
  // instance arms one, so a single alarm entry is expected.
  h.world->findFirst<Recorder>()->setAlarm(3, 1);
  h.world->postAsync([] { journal.push_back("async"); });
  journal.clear();
  h.frames(1);
  // Depth orders draw and drawGui alone, so second, at depth 10, comes before first there;
  // postDraw is back in creation order. The posted callback runs after the last phase.
  EXPECT_EQ(journal, (std::vector<std::string>{"first:beginStep", "second:beginStep", "first:alarm3", "first:step",
                                                "second:step", "first:endStep", "second:endStep", "second:draw",
                                                "first:draw", "second:drawGui", "first:drawGui", "first:postDraw",
                                                "second:postDraw", "async"}));
}

}  // namespace
