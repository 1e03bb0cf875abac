// Addresses that belong to whoever publishes the game. They are the CORVALINTH_* variables of the CMake cache and are
// empty by default; an empty one opens nothing.
#pragma once

#include <string>
#include <string_view>

namespace BuildSettings {

void OpenStorePage();
void OpenSupportMail();
void OpenTermsPage(bool korean);
void OpenPrivacyPage(bool korean);

// The "mailto:" link to a mailbox with the subject percent-encoded; empty without a mailbox.
std::string MakeMailLink(std::string_view mailbox, std::string_view subject);

}  // namespace BuildSettings
