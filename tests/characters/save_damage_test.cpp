// Save files that one damaged byte or a cut-off end has changed, beside files a player may really
// have: the damaged ones are kept aside with a word to the player, never read as empty slots; the
// healthy ones load as they stand.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/save_accesses.h"
#include "characters/save_file.h"
#include "characters/save_file_notice.h"
#include "common/settings.h"
#include "support/harness.h"

namespace {

using characters::CharRecord;

// The damage cases find their place by this text, such as "nation=12" and "wins=31", so changing a
// value here means changing those cases too.
CharRecord character(const std::string& name, int rank) {
  CharRecord r;
  r.name = name;
  r.nation = 12;
  r.avatarEye = 4;
  r.wins = 31;
  r.score = 17;
  r.rank = rank;
  return r;
}

// Three characters, a login and a highest rank, as the game writes them, unscrambled.
std::string healthyText() {
  // Uses a harness of its own and returns the text by value, so nothing depends on this world once
  // the function ends.
  testing_support::Harness h{false};
  engine::World& world = *h.world;
  characters::createCharacter(world, 1, character("Ann", 3));
  characters::createCharacter(world, 2, character("Bob", 5));
  characters::createCharacter(world, 3, character("Cy", 7));
  characters::rememberLogin(world, "ann@mail.com");
  // script_crypt undoes itself when given the same key, so the call that scrambles a save also
  // gives back the plain text.
  engine::IniFile ini = engine::IniFile::parse(
      characters::script_crypt(world.files.read(characters::kSaveFileName).value(), common::settings::kSaveFileKey));
  ini.writeReal("User", "maxRank", 7);  // as the tally writes it on a promotion
  return ini.text();
}

// The text with the first `from` after `after` changed to `to`.
std::string changed(std::string text, const std::string& after, const std::string& from, const std::string& to) {
  // The search starts at the landmark, so "\nwins=" after "[save2]" hits Bob's line and not Ann's.
  // An empty landmark is found at position 0 and searches the whole text. If nothing matches, the
  // failed check names the missing text and replace then throws, so an outdated case cannot pass
  // unnoticed.
  const auto at = text.find(from, text.find(after));
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Keeps the mark itself and drops everything behind it. The mark must occur in the text.
std::string cutAfter(const std::string& text, const std::string& mark) {
  return text.substr(0, text.find(mark) + mark.size());
}

// One way to alter the healthy text. The description goes into the failure trace, and the function
// works on plain text, before scrambling.
struct Case {
  const char* what;
  std::function<std::string(const std::string&)> damage;
};

class SaveDamage : public ::testing::Test {
 protected:
  // Built anew for each test, since the fixture is constructed once per test.
  std::string healthy = healthyText();

  // Every access the slots screen and the login make; true when the player was told of damage.
  static bool readAsTheGameDoes(const std::string& plain, std::vector<CharRecord>& slots) {
    // A fresh world for every call, so a notice or a kept file from one case cannot be mistaken
    // for the result of the next.
    testing_support::Harness h{false};
    engine::World& world = *h.world;
    world.files.write(characters::kSaveFileName, characters::script_crypt(plain, common::settings::kSaveFileKey));
    // Appends to the vector without clearing it, so callers pass an empty one and find slot 1 at
    // index 0.
    for (int slot = 1; slot <= 3; ++slot) slots.push_back(characters::loadSlot(world, characters::slotSection(slot)));
    // The values of these two reads are dropped. They are made because damage may lie in the
    // [User] section, which belongs to the highest rank and the login rather than to a slot.
    characters::readMaxRank(world);
    characters::lastLogin(world);
    const bool told = world.exists<characters::obj_saveFileNotice>();
    // read gives an optional, so without a kept file this is simply false. With one, its bytes
    // must equal the scrambled input exactly, which means the file was kept as found and not
    // rewritten first.
    const bool keptAside = world.files.read(characters::kDamagedFileName) ==
                           characters::script_crypt(plain, common::settings::kSaveFileKey);
    EXPECT_EQ(told, keptAside) << "the player is told exactly when the file is kept aside";
    return told;
  }
};

TEST_F(SaveDamage, AFileThatCannotBeReadWholeIsKeptAsideAndThePlayerTold) {
  // Many of these changes are a single bit: 'e' to 'E' is 0x65 to 0x45, 's' to 'r' is 0x73 to
  // 0x72, and a line feed to "\x0b" is 0x0a to 0x0b, which glues two lines together. Turning
  // "[save2]" into "[save3]" leaves two headers of one name and none for slot 2. The cut cases end
  // at a line break, so what remains is well formed and only the missing keys give the damage
  // away.
  const std::vector<Case> cases = {
      {"a flipped bit in a slot's name", [](const std::string& t) { return changed(t, "", "[save1]", "[savE1]"); }},
      {"a slot's name flipped into another's", [](const std::string& t) { return changed(t, "", "[save2]", "[save3]"); }},
      {"a flipped bit in the account section's name",
       [](const std::string& t) { return changed(t, "", "[User]", "[Usar]"); }},
      {"a flipped bit in a character's name key",
       [](const std::string& t) { return changed(t, "[save1]", "\nname=", "\nncme="); }},
      {"a flipped bit in a statistic's key", [](const std::string& t) { return changed(t, "[save2]", "\nwins=", "\nwinr="); }},
      {"a flipped bit in the highest rank's key",
       [](const std::string& t) { return changed(t, "[User]", "maxRank=", "maxRanj="); }},
      {"a flipped bit that turns a number into a letter",
       [](const std::string& t) { return changed(t, "[save3]", "\nrank=", "\nrank=s"); }},
      {"a flipped bit that joins two lines",
       [](const std::string& t) { return changed(t, "[save1]", "\nskinTone=", "\x0bskinTone="); }},
      {"a lost key", [](const std::string& t) { return changed(t, "[save2]", "\nblocks=0", ""); }},
      {"a section cut off after some of its keys",
       [](const std::string& t) { return cutAfter(t, "[save3]\nname=\"Cy\"\nnation=12\n"); }},
      {"a file cut off just after a header", [](const std::string& t) { return cutAfter(t, "[save2]\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string damaged = c.damage(healthy);
    // Makes sure the case really altered the file before its result is judged.
    ASSERT_NE(damaged, healthy);
    std::vector<CharRecord> slots;
    EXPECT_TRUE(readAsTheGameDoes(damaged, slots));
  }
}

TEST_F(SaveDamage, AFileAPlayerMayReallyHaveLoadsAsItStands) {
  // These mark the other side of the line: unknown keys and sections are tolerated, and [save4]
  // may even lack most of its keys because it is not one of the three slots. Missing keys count as
  // damage only in a slot the game uses.
  const std::vector<Case> cases = {
      {"as the game writes it", [](const std::string& t) { return t; }},
      {"with a key of another name in a slot",
       [](const std::string& t) { return changed(t, "[save1]", "\nnation=", "\nfavourite=7\nnation="); }},
      {"with a section of another name", [](const std::string& t) { return t + "[options]\nvolume=3\n"; }},
      {"with a fourth slot that no screen shows", [](const std::string& t) { return t + "[save4]\nname=\"Dee\"\n"; }},
      {"with line ends of another system",
       [](const std::string& t) {
         std::string crlf;
         // Puts a carriage return before every line feed and copies all other characters
         // unchanged.
         for (const char ch : t) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
         return crlf;
       }},
      {"with a number written in quotes", [](const std::string& t) { return changed(t, "[save1]", "\nwins=31", "\nwins=\"31\""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CharRecord> slots;
    EXPECT_FALSE(readAsTheGameDoes(c.damage(healthy), slots));
    ASSERT_EQ(slots.size(), 3u);
    // Whole records are compared, so the quoted wins="31" must come back as the number 31, and the
    // unknown key must not disturb its neighbours.
    EXPECT_EQ(slots[0], character("Ann", 3));
    EXPECT_EQ(slots[1], character("Bob", 5));
    EXPECT_EQ(slots[2].name, "Cy");
  }
}

// The name decides whether a slot is filled. With an empty name it makes no difference whether the
// other keys are all present or all gone, while a filled slot that lacks one key counts as
// damaged.
TEST_F(SaveDamage, ASlotWhoseNameIsEmptyIsAnEmptySlotNotDamage) {
  const std::vector<Case> cases = {
      {"a character whose name was cleared, its other keys left",
       [](const std::string& t) { return changed(t, "[save2]", "name=\"Bob\"", "name=\"\""); }},
      {"a section holding nothing but an empty name",
       [](const std::string& t) {
         // Deleting the section first removes Bob's other keys, so that the new section holds the
         // empty name and nothing else.
         engine::IniFile ini = engine::IniFile::parse(t);
         ini.deleteSection("save2");
         ini.writeString("save2", "name", "");
         return ini.text();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CharRecord> slots;
    EXPECT_FALSE(readAsTheGameDoes(c.damage(healthy), slots));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], character("Ann", 3));
    EXPECT_TRUE(slots[1].empty());
    EXPECT_EQ(slots[2].name, "Cy");
  }
}

TEST_F(SaveDamage, TheExtrasOfASlotEmptiedUnderTheScreenAreNotWritten) {
  testing_support::Harness h{false};
  engine::World& world = *h.world;
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 3)));
  // Slot 2 was never filled, so the call must refuse. The check below reads the file itself,
  // because loadSlot alone could not tell an absent section from one with an empty name.
  EXPECT_FALSE(characters::saveExtras(world, 2, 4, 5));
  EXPECT_FALSE(engine::IniFile::parse(characters::script_crypt(world.files.read(characters::kSaveFileName).value(),
                                                               common::settings::kSaveFileKey))
                   .sectionExists("save2"));
  // The same call on a filled slot succeeds, which shows that the refusal came from the empty slot
  // and not from the values. The last argument is the hat.
  EXPECT_TRUE(characters::saveExtras(world, 1, 4, 5));
  EXPECT_EQ(characters::loadSlot(world, "save1").avatarHat, 5);
  EXPECT_FALSE(world.exists<characters::obj_saveFileNotice>());
}

// Any one bit flipped anywhere in a file of three characters: either the player is told, or all three
// still fill their slots.
TEST_F(SaveDamage, NoSingleFlippedBitEmptiesAFilledSlotWithoutAWord) {
  int silent = 0;
  for (std::size_t at = 0; at < healthy.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = healthy;
      // Goes through unsigned char so that flipping the top bit works on a plain byte value from 0
      // to 255.
      damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ (1u << bit));
      std::vector<CharRecord> slots;
      // Once the player has been told, nothing more is asked of the slots. A flip that only
      // changes a digit may pass without a word, since this test demands filled slots and not
      // unchanged values.
      if (readAsTheGameDoes(damaged, slots)) continue;
      ASSERT_EQ(slots.size(), 3u);
      const bool allThere = !slots[0].empty() && !slots[1].empty() && !slots[2].empty();
      // Every silent loss is counted, but only the first 19 are printed, each with up to 20 bytes
      // of text before the flipped one. The increment stands behind the && so that rounds with all
      // slots filled do not count.
      if (!allThere && ++silent < 20)
        ADD_FAILURE() << "byte " << at << " bit " << bit << ": " << healthy.substr(at > 20 ? at - 20 : 0, 40);
    }
  EXPECT_EQ(silent, 0);
}

}  // namespace
