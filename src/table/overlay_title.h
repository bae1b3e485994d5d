#pragma once
// The song title of the in-match overlay, typed out one character every ten frames: a title of up to
// twelve characters is typed whole, a longer one scrolls on after its first twelve and stops on its
// last twelve. A second after the typing ends it starts again from nothing; so does a new song's title.

#include <string>

namespace table {

inline constexpr int kFramesPerLetter = 10;

struct TitleTyping {
  std::string TitleText;
  int typedFrames = 0;  // frames typed so far; a whole number, so the letters come exactly on time
  int maxLength = 12;
  int charIndex = 0;  // the first character shown, 0 until the title passes maxLength
  int resetString = 0;
  int length = 1;  // the title's length plus one

  // One frame of typing. True on the frame the typing has ended, when the restart is to be scheduled.
  bool step(const std::string& title);
  void restart();
  // The letters typed so far.
  int typedLetters() const { return (typedFrames + kFramesPerLetter - 1) / kFramesPerLetter; }
  std::string shown() const;
};

// The title of table song `song` (1 to 6); empty for 0, before any table song was chosen.
std::string songTitle(int song);

}  // namespace table
