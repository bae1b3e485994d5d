/*
 * Tests typed text against fixed character sets. Two of the checks answer by raising the caller's
 * flag, which the caller must zero first; the password-change check returns its answer and, in
 * mode 2, also hands both passwords to the client.
 */
#include "online/account_checks.h"

#include <algorithm>

#include "engine/world.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"

namespace online {
namespace {

// Only the plain ASCII ranges count, so an accented letter fails.
bool letterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool addressCharacter(char c) { return letterOrDigit(c) || c == '.' || c == '@' || c == '_'; }

}  // namespace

void script_validatePwd(int& validated, std::string_view text) {
  if (std::all_of(text.begin(), text.end(), letterOrDigit)) validated = 1;
}

void script_validateUsr(int& validated, std::string_view text) {
  if (std::all_of(text.begin(), text.end(), addressCharacter)) validated = 1;
}

bool script_validatePassword(engine::World& world, std::string_view text, int mode) {
  if (!std::all_of(text.begin(), text.end(), letterOrDigit)) {
    shell::closeDialogs(world);
    shell::openMessage(world, kOnlyLettersAndNumbers);
    return false;
  }
  if (mode == 2) {
    shell::showBusyLabel(world, shell::kBusySaving);
    if (auto* client = world.findFirst<oBroadClient>()) {
      // Both passwords must be stored before timer 4 fires, since that timer sends the change. A
      // missing current-password field gives an empty string.
      client->newPwd = std::string(text);
      const oCurrentPwdBtn* current = world.findFirst<oCurrentPwdBtn>();
      client->currentPwd = current ? current->typedText() : std::string();
      client->setAlarm(4, 2);
    }
  }
  return true;
}

}  // namespace online
