#pragma once
// What the lobby and the waiting room do for friends, blocks, partners and invitations beyond their own
// objects: Back closing a list panel, Yes on the partner and unblock questions, accepting an invitation.

namespace online {

void registerSocialRows();

}  // namespace online
