/*
 * Picks the rules paragraphs for a style, with separate wording for partners in Tavrin alone. The
 * caller wraps and draws them, one string a paragraph.
 */
#include "shell/style_rules_text.h"

namespace shell {

std::vector<std::string> styleRulesText(common::GameStyle style, bool partners) {
  using common::GameStyle;
  switch (style) {
    case GameStyle::QuickGame:
      return {"Be the first to play your last tile. When nobody can play, the game is blocked and the player "
              "with the fewest pips left in hand wins.",
              "Quick games are cut throat only: they cannot be played with partners."};
    case GameStyle::Tavrin:
      // Partners win as a team, so the love rule is told by teams here and by the four single
      // players below.
      if (partners)
        return {"Your team must win six games before the other team breaks out of love (wins a game).",
                "Once both teams have broken out of love, the match restarts: the scores are reset and the "
                "holder of the double six begins the next game."};
      return {"Win six games while at least one other player is still on zero: in love.",
              "Once all four players have won a game, everybody has broken out of love: the match restarts, the "
              "scores are reset and the holder of the double six begins the next game."};
    case GameStyle::StraightSix:
      return {"A player or a team must win six games, a set, before the opponents do.",
              "Whoever wins a sixth game first wins the set."};
    case GameStyle::TwoFifty:
    case GameStyle::FiveHundred: {
      // The two styles share their text and differ in the target alone, so a change of wording
      // reaches both.
      const std::string target = style == GameStyle::TwoFifty ? "250" : "500";
      return {"A player or a team must reach " + target + " points first.",
              "After each game the pips of all unplayed tiles are added to the winner's score.",
              "A win with a key, a last tile that could have been played on either end of the line, earns 25 "
              "extra points."};
    }
    // With None listed in place of a default, a compiler can warn when a new style has no text.
    case GameStyle::None:
      break;
  }
  // None, or a number outside the enum, gives an empty list, and a caller looping over it draws no
  // rules.
  return {};
}

}  // namespace shell
