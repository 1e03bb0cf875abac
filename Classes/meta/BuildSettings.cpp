/*
 * Opens the publisher's pages and support mail through the engine. All four openers go through
 * Open, which ignores an empty address.
 */
#include "Classes/meta/BuildSettings.h"

#include "BuildValues.h"
#include "engine/Engine.h"

namespace BuildSettings {
namespace {

void Open(std::string_view url) {
    if (!url.empty()) engine::runtime().openUrl(std::string(url));
}

std::string PercentEncode(std::string_view text) {
    // The characters a URL may carry unescaped; any other byte is encoded, so a space becomes %20.
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Without the cast, a byte such as 0xC3 would be widened as a negative number where
            // char is signed, and print as FFFFFFC3.
            encoded += engine::format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace

void OpenStorePage() {
    Open(kStorePage);
}

void OpenSupportMail() {
    Open(MakeMailLink(kSupportMailbox, kSupportSubject));
}

void OpenTermsPage(bool korean) {
    Open(korean ? kTermsPageKorean : kTermsPage);
}

void OpenPrivacyPage(bool korean) {
    Open(korean ? kPrivacyPageKorean : kPrivacyPage);
}

std::string MakeMailLink(std::string_view mailbox, std::string_view subject) {
    // The empty result makes Open do nothing, where a bare "mailto:" would still be opened.
    if (mailbox.empty()) return {};
    std::string link = "mailto:" + std::string(mailbox);
    if (!subject.empty()) link += "?subject=" + PercentEncode(subject);
    return link;
}

}  // namespace BuildSettings
