#pragma once
// What the Yes button of a question does, and how a closing dialog restores the modal lock.

namespace shell {

enum class ConfirmCondition : int {
  ByRoom = 0,
  AcceptGameInvite = 1,
  AcceptPartnerInvite = 2,
  ChangePartner = 4,
  UnblockPlayer = 5,
};

enum class GameRoomCondition : int {
  PanelDefault = 0,
  KeepPaused = 1,  // shown at the table while input was already locked
  CardReply = 2,   // the answer to a request made from another player's stats card
};

}  // namespace shell
