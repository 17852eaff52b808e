#pragma once

#include <string>

namespace nestvale {

/// An address, form body or JSON text fit for the log: the signature, the device id and e-mail addresses read "***".
/// A signature with its number is good for any command of the player, and the device id restores the account.
std::string MaskSecrets(std::string text);

}  // namespace nestvale
