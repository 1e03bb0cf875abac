/*
 * Drives the settings popup: its switches, its consent button, and saving to and loading from the
 * cloud. A switch takes effect on the stored settings when the popup closes, so the tests go back
 * before they read them. The last test checks the mail link builder without starting a game.
 */
#include "Classes/meta/BuildSettings.h"
#include "Classes/meta/popups/CloudPopup.h"
#include "Classes/meta/popups/SettingPopup.h"
#include "Classes/ui/MessagePopup.h"
#include "tests/meta/MapFixture.h"

using testing::ElementsAre;

namespace {

class SettingsTest : public MapFixture {
protected:
    static constexpr float kMusicX = 60;
    static constexpr float kNotificationX = 230;

    // Converts from the popup's own coordinates at the time of the tap, so it hits the switch even
    // while the popup is moving.
    void Flip(float x) { game->tap(Map().m_pSettingPopup->toWorld({x, 340})); }
};

TEST_F(SettingsTest, SwitchesAreStoredOnCloseAndSilenceTheNotification) {
    Start();
    Tap("btn_option");
    Flip(kMusicX);
    Flip(kNotificationX);
    Back();
    EXPECT_EQ(Sent(COMMAND_CANCEL_NOTIFICATION), Calls{{kDailyNotificationId}});

    Start();
    EXPECT_FALSE(Data().m_Setting.m_bBgm);
    EXPECT_TRUE(Data().m_Setting.m_bFx);
    EXPECT_FALSE(Data().m_Setting.m_bPush);
}

TEST_F(SettingsTest, ASwitchTappedWhileThePopupSlidesInKeepsShowingItsSetting) {
    Start();
    ASSERT_TRUE(game->tapButton("btn_option"));
    game->frames(10);
    // The popup is still sliding in, so this tap must do nothing. Had it moved the switch, the
    // later tap would move it back and closing would store the music as on.
    Flip(kMusicX);
    Wait();
    EXPECT_TRUE(Data().m_Setting.m_bBgm);
    Flip(kMusicX);
    Back();
    EXPECT_FALSE(Data().m_Setting.m_bBgm);
}

TEST_F(SettingsTest, ConsentRulesReplaceTheLegalPagesByTheWithdrawal) {
    Start();
    game->send(CALLBACK_READY, 1);
    Tap("btn_option");
    EXPECT_FALSE(game->tapButton(Data().GetShortString(TEXT_TERMS)));
    Tap(Data().GetShortString(TEXT_WITHDRAW_CONSENT));
    EXPECT_EQ(Sent(COMMAND_WITHDRAW_CONSENT).size(), 1u);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(SettingsTest, ProgressSavedToTheCloudIsRestoredOnAnotherDevice) {
    StartAtLevel(80);
    Data().AddCoin(300);
    const int coins = Data().GetCoin();
    // A message seen earlier must not leave the next one buried under the settings.
    Map().ShowMessagePopup(MESSAGE_CLOUD_LOAD_FAILED);
    Wait();
    Back();
    Tap("btn_option");
    Tap("Save");
    // The first tap opens the cloud popup and this one confirms there.
    Tap("Save");
    EXPECT_THAT(game->popups(), ElementsAre("SettingPopup", "MessagePopup"));

    TempDir device;
    // The new device gets the cloud file and nothing else, so the level and coins found later can
    // only come from the restore.
    device.write("services/cloud.json", folder.read("services/cloud.json"));
    options.data = device.path();
    Start();
    Tap("btn_option");
    Flip(kMusicX);
    Tap("Load");
    EXPECT_EQ(Map().m_pCloudPopup->m_iCloudLevel, 80);
    EXPECT_EQ(Map().m_pCloudPopup->m_iCloudCoin, coins);
    Tap("Load");

    Launch();
    EXPECT_EQ(Data().m_iUnlockLevel, 80);
    EXPECT_EQ(Data().GetCoin(), coins);
    // Loading progress keeps this device's own switch, which was turned off before the restore.
    EXPECT_FALSE(Data().m_Setting.m_bBgm);
    game.reset();
}

TEST(BuildSettingsTest, TheMailSubjectCannotAddToTheLink) {
    // Encoding & as %26 and = as %3D keeps bcc inside the subject instead of starting a field of
    // its own. The é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(BuildSettings::MakeMailLink("help@example.com", "Hi é&bcc=x\n"),
              "mailto:help@example.com?subject=Hi%20%C3%A9%26bcc%3Dx%0A");
    EXPECT_EQ(BuildSettings::MakeMailLink("", "Hi"), "");
}

}  // namespace
