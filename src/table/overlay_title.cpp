/*
 * Only a frame counter advances here: step counts frames, the number of letters follows from that
 * count, and shown cuts the matching window out of the title.
 */
#include "table/overlay_title.h"

#include <iterator>

#include "common/settings.h"

namespace table {

std::string songTitle(int song) {
  if (song < 1 || song > static_cast<int>(std::size(common::settings::kSongTitles))) return {};
  return common::settings::kSongTitles[song - 1];
}

bool TitleTyping::step(const std::string& title) {
  // A new song's title is typed from its start, so the letters shown always belong to it.
  if (title != TitleText) restart();
  TitleText = title;
  length = static_cast<int>(TitleText.size()) + 1;
  bool ended = false;
  // Typing runs one letter past the title, which brings the window to its end: a title of 15
  // characters stops at 16 letters, charIndex 4, and shows characters 4 to 15.
  if (typedFrames < kFramesPerLetter * length) {
    ++typedFrames;
  } else if (resetString == 0) {
    resetString = 1;
    ended = true;
  }
  if (typedLetters() > maxLength) charIndex = typedLetters() - maxLength;
  return ended;
}

void TitleTyping::restart() { typedFrames = charIndex = resetString = 0; }

std::string TitleTyping::shown() const {
  const int n = typedLetters();
  if (n <= maxLength) return TitleText.substr(0, static_cast<std::size_t>(n));
  return TitleText.substr(static_cast<std::size_t>(charIndex - 1), static_cast<std::size_t>(maxLength));
}

}  // namespace table
