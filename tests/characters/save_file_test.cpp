/*
 * Checks how characters, the login and the highest rank are kept in one scrambled INI file. Each
 * test calls the access functions on a world with a real folder, then looks at the result through
 * a later access or at the bytes on disk. Failures are provoked by writing bad bytes straight to
 * the file, by replacing the rename function or by killing a writing process. The rule throughout
 * is that the file holds either the old or the new contents whole, and that unreadable contents
 * are moved aside instead of overwritten.
 */
#include "characters/save_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "characters/save_accesses.h"
#include "characters/save_file_notice.h"
#include "common/settings.h"
#include "shell/dialogs.h"
#include "support/harness.h"

namespace {

using characters::CharRecord;

// The second argument is the number of wins, and the rank is fixed at 3. Tests give each slot
// different wins so that mixed-up slots show.
CharRecord character(const std::string& name, int wins) {
  CharRecord r;
  r.name = name;
  r.nation = 12;
  r.avatarEye = 4;
  r.wins = wins;
  r.rank = 3;
  r.score = 17;
  return r;
}

class SaveFile : public ::testing::Test {
 protected:
  // Must be declared before the two references below, which are bound through it in order of
  // declaration.
  testing_support::Harness h{false};
  engine::World& world = *h.world;
  const engine::Files& files = world.files;

  // The marker takes the place of a file that does not exist, so a comparison fails with readable
  // text instead of throwing.
  std::string bytesOnDisk() { return files.read(characters::kSaveFileName).value_or("<missing>"); }
  std::string plainText() { return characters::script_crypt(bytesOnDisk(), common::settings::kSaveFileKey); }
  // No scratch file is ever left behind: the folder holds the save file or nothing.
  bool onlyTheSaveFile() {
    // An empty folder passes as well, so tests that expect no file check for that separately.
    for (const auto& entry : std::filesystem::directory_iterator(files.root()))
      if (entry.path().filename() != characters::kSaveFileName) return false;
    return true;
  }
};

TEST(Scrambler, TogglesEveryByteAndBack) {
  static_assert(common::settings::kSaveFileKey != 0, "a zero key would leave the file plain");
  std::string all;
  // Covers all 256 byte values, including zero, so the scrambler must go by the length of the
  // string and not stop at a terminator.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (const std::string& bytes : {std::string{}, std::string("[User]\nname=\"a\"\n"), all}) {
    const std::string once = characters::script_crypt(bytes, common::settings::kSaveFileKey);
    EXPECT_EQ(once.size(), bytes.size());
    // An empty string has nothing to change, so only the other inputs must come out different.
    if (!bytes.empty()) {
      EXPECT_NE(once, bytes);
    }
    EXPECT_EQ(characters::script_crypt(once, common::settings::kSaveFileKey), bytes);
  }
}

// The defaults are an empty slot, a highest rank of 1 and an empty login. Reading must not create
// the file as a side effect.
TEST_F(SaveFile, WithNoFileEveryReadGivesTheDefaultsAndLeavesNoFile) {
  for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(characters::loadSlot(world, characters::slotSection(slot)).empty());
  EXPECT_EQ(characters::readMaxRank(world), 1);
  EXPECT_EQ(characters::lastLogin(world), "");
  EXPECT_FALSE(files.exists(characters::kSaveFileName));
  EXPECT_TRUE(onlyTheSaveFile());
}

TEST_F(SaveFile, TheFirstCharacterLeavesAScrambledFileWithOneWholeSection) {
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 0)));
  // Plain INI text written by the game starts with the '[' of a section header, so a different
  // first byte shows that the file was scrambled.
  EXPECT_NE(bytesOnDisk().front(), '[');
  const engine::IniFile ini = engine::IniFile::parse(plainText());
  EXPECT_EQ(ini.sections(), std::vector<std::string>{"save1"});
  // Each key must be written even where the character has only a default value, because a filled
  // slot with a key missing is treated as damaged when it is read.
  for (const std::string_view key : characters::saveOrderKeys()) EXPECT_TRUE(ini.keyExists("save1", key)) << key;
  EXPECT_TRUE(onlyTheSaveFile());
}

TEST_F(SaveFile, AllThreeSlotsAndTheUserSectionRoundTrip) {
  for (int slot = 1; slot <= 3; ++slot)
    ASSERT_TRUE(characters::createCharacter(world, slot, character("P" + std::to_string(slot), slot * 10)));
  ASSERT_TRUE(characters::rememberLogin(world, "me+you@mail.com"));
  ASSERT_TRUE(characters::saveExtras(world, 2, 9, 12));

  // The next run of the game: a new world over the same folder.
  testing_support::Harness next{false};
  // Pointing a second world at the same folder means that nothing remembered by the first one can
  // answer. Only what reached the disk counts.
  next.world->files.setRoot(files.root());
  for (int slot = 1; slot <= 3; ++slot) {
    CharRecord expected = character("P" + std::to_string(slot), slot * 10);
    // Only slot 2 received extras, so the other two must still equal the records they were created
    // from.
    if (slot == 2) expected.avatarShades = 9, expected.avatarHat = 12;
    EXPECT_EQ(characters::loadSlot(*next.world, characters::slotSection(slot)), expected) << slot;
  }
  EXPECT_EQ(characters::lastLogin(*next.world), "me+you@mail.com");
}

TEST_F(SaveFile, DeletingASlotKeepsTheOthersAndTheUserSection) {
  for (int slot = 1; slot <= 3; ++slot)
    ASSERT_TRUE(characters::createCharacter(world, slot, character("P" + std::to_string(slot), slot)));
  ASSERT_TRUE(characters::rememberLogin(world, "a@b.c"));
  engine::IniFile ini = engine::IniFile::parse(plainText());
  // The highest rank is put in by unscrambling, editing and scrambling the file by hand, so that
  // [User] holds both keys when the slot is deleted.
  ini.writeReal("User", "maxRank", 7);
  ASSERT_TRUE(
      files.write(characters::kSaveFileName, characters::script_crypt(ini.text(), common::settings::kSaveFileKey)));

  ASSERT_TRUE(characters::deleteCharacter(world, 2));
  EXPECT_TRUE(characters::loadSlot(world, "save2").empty());
  EXPECT_EQ(characters::loadSlot(world, "save1"), character("P1", 1));
  EXPECT_EQ(characters::loadSlot(world, "save3"), character("P3", 3));
  EXPECT_EQ(characters::readMaxRank(world), 7);
  EXPECT_EQ(characters::lastLogin(world), "a@b.c");

  // A new character in the freed slot starts afresh.
  ASSERT_TRUE(characters::createCharacter(world, 2, character("New", 0)));
  // The whole record is compared, so a value left over from P2, such as its 2 wins, would show
  // here.
  EXPECT_EQ(characters::loadSlot(world, "save2"), character("New", 0));
}

TEST_F(SaveFile, SlotNumbersOutsideOneToThreeWriteNothing) {
  // Takes the nearest number on each side of the valid range, and a negative one. A refused call
  // must not even create an empty file.
  for (const int slot : {0, 4, -1}) {
    EXPECT_FALSE(characters::createCharacter(world, slot, character("X", 1))) << slot;
    EXPECT_FALSE(characters::deleteCharacter(world, slot)) << slot;
    EXPECT_FALSE(characters::saveExtras(world, slot, 1, 1)) << slot;
  }
  EXPECT_FALSE(files.exists(characters::kSaveFileName));
}

TEST_F(SaveFile, AnInjectedLineInAnAddressStaysInsideItsValue) {
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 5)));
  // Written raw, this value would end its own line early and add a second [save1] section with
  // another name and rank.
  ASSERT_TRUE(characters::rememberLogin(world, "x\"\n[save1]\nname=\"Evil\"\nrank=12\n"));
  EXPECT_EQ(characters::loadSlot(world, "save1"), character("Ann", 5));
  // The login must come back character for character, so quotes and line breaks have to be encoded
  // on writing and not dropped.
  EXPECT_EQ(characters::lastLogin(world), "x\"\n[save1]\nname=\"Evil\"\nrank=12\n");
}

TEST_F(SaveFile, APlainFileIsReadAndScrambledByTheNextAccess) {
  engine::IniFile plain;
  CharRecord saved = character("Plain", 0);
  saved.rank = 4;
  characters::writeSection(plain, "save1", saved);
  plain.writeReal("User", "maxRank", 4);
  ASSERT_TRUE(files.write(characters::kSaveFileName, plain.text()));
  EXPECT_EQ(characters::loadSlot(world, "save1").name, "Plain");
  // A read was enough to bring the file into scrambled form, with no save in between. The reads
  // that follow therefore work on the converted file.
  EXPECT_NE(bytesOnDisk().front(), '[');
  EXPECT_EQ(characters::readMaxRank(world), 4);
  EXPECT_EQ(characters::loadSlot(world, "save1").rank, 4);
  EXPECT_FALSE(world.exists<characters::obj_saveFileNotice>());
}

// Accesses share what an earlier one read only while the bytes on disk stay the same.
TEST_F(SaveFile, AFileChangedOnDiskBetweenAccessesIsReadAfresh) {
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 5)));
  ASSERT_EQ(characters::loadSlot(world, "save1").name, "Ann");
  std::string text = plainText();
  // The new name is as long as the old one, so the file keeps its size and the change can be seen
  // only in its contents.
  text.replace(text.find("Ann"), 3, "Bea");
  ASSERT_TRUE(files.write(characters::kSaveFileName, characters::script_crypt(text, common::settings::kSaveFileKey)));
  EXPECT_EQ(characters::loadSlot(world, "save1").name, "Bea");
  // A save changes part of a larger file, so it must start from the bytes now on disk. Starting
  // from the earlier read would bring "Ann" back.
  ASSERT_TRUE(characters::saveExtras(world, 1, 3, 4));
  EXPECT_EQ(characters::loadSlot(world, "save1").avatarHat, 4);
  EXPECT_EQ(characters::loadSlot(world, "save1").name, "Bea");
  // Even after several good reads, unreadable bytes must not be covered up by what was remembered.
  ASSERT_TRUE(files.write(characters::kSaveFileName, "garbage"));
  EXPECT_TRUE(characters::loadSlot(world, "save1").empty());
  EXPECT_TRUE(world.exists<characters::obj_saveFileNotice>());
}

TEST_F(SaveFile, AFailedRenameLeavesTheOldFileWhole) {
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 5)));
  const std::string before = bytesOnDisk();
  // Saving ends with a rename onto the real name, so refusing it stands for a failure at the last
  // step, after the new contents have been written elsewhere.
  world.files.renameFile = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
  EXPECT_FALSE(characters::createCharacter(world, 2, character("Bob", 1)));
  EXPECT_FALSE(characters::deleteCharacter(world, 1));
  EXPECT_EQ(bytesOnDisk(), before);
  // The scratch file must be removed on the failure path too.
  EXPECT_TRUE(onlyTheSaveFile());
  EXPECT_EQ(characters::loadSlot(world, "save1"), character("Ann", 5));
  ASSERT_EQ(world.count<characters::obj_saveFileNotice>(), 1);  // told, once for both
  EXPECT_EQ(world.findFirst<characters::obj_saveFileNotice>()->caption, characters::kUnsavedCaption);
}

TEST_F(SaveFile, ADamagedFileIsKeptAsideAndThePlayerToldOnce) {
  const std::string garbage = "\x01\x02not an ini file at all\xff";
  ASSERT_TRUE(files.write(characters::kSaveFileName, garbage));
  EXPECT_TRUE(characters::loadSlot(world, "save1").empty());
  EXPECT_EQ(world.count<characters::obj_saveFileNotice>(), 1);
  // The file is moved and not copied, so the next access finds no file and starts from the
  // defaults.
  EXPECT_FALSE(files.exists(characters::kSaveFileName));
  EXPECT_EQ(files.read(characters::kDamagedFileName), garbage);

  // The game goes on from an empty file; a second damaged file does not overwrite the first one kept.
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 1)));
  EXPECT_EQ(characters::loadSlot(world, "save1"), character("Ann", 1));
  ASSERT_TRUE(files.write(characters::kSaveFileName, "garbage again"));
  EXPECT_TRUE(characters::loadSlot(world, "save1").empty());
  EXPECT_EQ(files.read(characters::kDamagedFileName), garbage);
  // A name already taken gets a number, so each damaged file survives for later recovery.
  EXPECT_EQ(files.read("savedata-damaged-2.ini"), "garbage again");
  EXPECT_EQ(world.count<characters::obj_saveFileNotice>(), 1);  // one message for both
}

TEST_F(SaveFile, TheDamageNoticeWaitsForAnOpenDialogThenShowsOnce) {
  h.rooms.add("room4", [](engine::RoomBuilder&) {});
  h.rooms.add("rankingInfo", [](engine::RoomBuilder&) {});
  h.start("room4");
  shell::openQuestion(world, "Exit?");
  ASSERT_TRUE(files.write(characters::kSaveFileName, "garbage"));
  // The result does not matter here. The read is what discovers the damage and creates the notice
  // while the question is open.
  characters::loadSlot(world, "save1");
  h.frames(3);
  EXPECT_TRUE(shell::questionOpen(world));  // the player's question is not swept away
  EXPECT_FALSE(shell::messageOpen(world));

  // Answered in the step that leaves the room: the message comes in the next room.
  shell::closeDialogs(world);
  // No frame runs between closing the question and changing room, so the notice gets no chance to
  // speak in room4 and has to survive the change of room.
  world.room_goto("rankingInfo");
  h.frames(2);
  EXPECT_EQ(world.room(), "rankingInfo");
  ASSERT_TRUE(shell::messageOpen(world));
  EXPECT_EQ(world.findFirst<shell::oMsgActionPanel>()->caption, characters::kDamagedSaveCaption);
  shell::closeDialogs(world);
  h.frames(5);
  EXPECT_FALSE(shell::messageOpen(world));
  // After the message is dismissed, the waiting instance must be gone as well, or it could open
  // the message again.
  EXPECT_FALSE(world.exists<characters::obj_saveFileNotice>());
}

TEST_F(SaveFile, AnOversizedFileIsKeptAsideUnread) {
  // One byte over the limit, the smallest size that must be turned away.
  const std::string huge(characters::kMaxSaveFileBytes + 1, '[');
  ASSERT_TRUE(files.write(characters::kSaveFileName, huge));
  EXPECT_TRUE(characters::loadSlot(world, "save1").empty());
  EXPECT_FALSE(files.exists(characters::kSaveFileName));
  EXPECT_EQ(files.size(characters::kDamagedFileName), huge.size());
}

TEST_F(SaveFile, AFileThatCannotBeSetAsideIsNeverOverwritten) {
  ASSERT_TRUE(files.write(characters::kSaveFileName, "garbage"));
  // Setting a damaged file aside is also a rename, so it fails here as well. The save must then be
  // refused, because writing would destroy the only copy of the contents.
  world.files.renameFile = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
  EXPECT_FALSE(characters::createCharacter(world, 1, character("Ann", 1)));
  EXPECT_EQ(bytesOnDisk(), "garbage");
}

// Random damage of a good file, seeded so a failure repeats: every read must return, with values
// the game can show.
TEST_F(SaveFile, DamagedFilesNeverCrashTheReader) {
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Ann", 5)));
  ASSERT_TRUE(characters::rememberLogin(world, "ann@mail.com"));
  const std::string good = bytesOnDisk();
  std::mt19937 random(20270101);
  // The four kinds of damage take turns, 100 rounds each: cut short (possibly to nothing), one bit
  // flipped, one byte inserted, and every byte replaced. They are applied to the scrambled bytes
  // as they lie on disk.
  for (int round = 0; round < 400; ++round) {
    std::string damaged = good;
    switch (round % 4) {
      case 0: damaged.resize(random() % good.size()); break;
      case 1: damaged[random() % damaged.size()] ^= static_cast<char>(1 << (random() % 8)); break;
      case 2: damaged.insert(random() % damaged.size(), 1, static_cast<char>(random())); break;
      default:
        for (char& c : damaged) c = static_cast<char>(random());
    }
    ASSERT_TRUE(files.write(characters::kSaveFileName, damaged));
    const CharRecord read = characters::loadSlot(world, "save1");
    // The limits hold for whatever comes back, including the empty record given when the file is
    // rejected, so its defaults must lie inside them too.
    EXPECT_TRUE(read.rank >= 1 && read.rank <= 14 && read.avatarEye >= 0 && read.avatarEye <= 12) << round;
    const int maxRank = characters::readMaxRank(world);
    EXPECT_TRUE(maxRank >= 1 && maxRank <= 12) << round;
    characters::lastLogin(world);
    // Clears the files kept aside in this round, so they do not pile up over 400 rounds and each
    // round starts with the save file alone.
    for (const auto& entry : std::filesystem::directory_iterator(files.root()))
      if (entry.path().filename() != characters::kSaveFileName) std::filesystem::remove(entry.path());
  }
}

// A writer killed at random moments while it saves one of two characters over and over: the file
// always reads back as one of them, whole.
TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewCharacter) {
  const CharRecord small = character("Ann", 1);
  // The longer number of wins makes the two files differ in length, so writing one over the other
  // in place could leave a recognisable mixture.
  CharRecord large = character("Bob", 999999);
  large.nation = 55;
  // Guarantees a good file before the first kill, which may come before the child has finished a
  // single save.
  ASSERT_TRUE(characters::createCharacter(world, 1, small));
  for (int attempt = 0; attempt < 30; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot return into the test framework and run the
      // remaining tests a second time. It ends only by the signal.
      for (int i = 0;; ++i) characters::createCharacter(world, 1, i % 2 ? small : large);
    }
    // Spreads the kill over different moments of a save: attempt 0 waits 300 microseconds, attempt
    // 18 waits 4098, and attempt 19 wraps round to 309.
    usleep(static_cast<useconds_t>(300 + attempt * 211 % 4000));
    // SIGKILL cannot be caught, so no cleanup code runs in the child.
    kill(child, SIGKILL);
    // Waits until the child is really gone, so the read below cannot race with a last write.
    waitpid(child, nullptr, 0);
    const CharRecord read = characters::loadSlot(world, "save1");
    EXPECT_TRUE(read == small || read == large) << "torn save: " << read.name;
    EXPECT_FALSE(world.exists<characters::obj_saveFileNotice>());
  }
}

}  // namespace
