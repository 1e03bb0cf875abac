// The Java side for a machine that has none, and no network: it answers every bridge command that the game waits for.
// A video is a second's pause, the games service is a LocalProfile, and analytics and notifications go to the log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaSide.h"
#include "hosts/services/LocalProfile.h"

class DesktopServices : public engine::JavaSide {
public:
    using MessageBox = std::function<void(const std::string& title, const std::string& text)>;

    // Its files are kept in "services/" below the data folder.
    DesktopServices(const std::string& dataFolder, MessageBox showMessage);

    void callStatic(const char* method, const char* signature,
                    const std::vector<engine::JavaArgument>& arguments) override;
    void update(float seconds) override;

private:
    void showVideo(int kind);
    void sendAchievementStates() const;
    void showAchievements() const;
    void showLeaderboards() const;
    void loadCloud() const;
    void saveCloud(const std::string& record);
    void show(const std::string& title, const std::string& text) const;

    LocalProfile profile_;
    MessageBox showMessage_;
    std::optional<float> videoSecondsLeft_;
};
