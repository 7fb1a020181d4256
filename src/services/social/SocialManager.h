#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

enum class SocialType { None, GPGS, GameCenter };
constexpr std::string_view EnumNames(SocialType) {
    return "None GPGS GameCenter";
}

// One write that waits its turn.
struct CloudData {
    std::string fileName;
    std::string data;
};

// Signs the player in and copies one text, the progress, to and from the saved game. One cloud operation runs at a
// time, and every save and load is answered exactly once.
class SocialManager final : public Singleton<SocialManager> {
public:
    static void Describe(Schema<SocialManager>& schema);

    bool IsLogin() const;
    SocialType LoginType() const { return loginType; }
    void Login(SocialType type, std::function<void(bool)> callback);
    void Logout();

    // A save behind a running one waits, and both hear the result of the last write. A save during a load is refused.
    void SaveCloud(const std::string& data, std::function<void(bool)> callback);
    // Refused while any cloud operation runs.
    void LoadCloud(std::function<void(bool, const std::string&)> callback);
    // No cloud operation runs.
    bool ReadyCloud() const { return readyCloud; }

    void SetAchievement(std::map<std::string, std::string> keysToIds) { achievements = std::move(keysToIds); }
    void ShowAchievement(SocialType type);
    void UnlockAchievement(const std::string& key, std::function<void(bool)> callback);
    void CheckCompleteAchievement(const std::vector<std::string>& keys, std::function<void()> callback);
    void SetLeaderboardId(std::string id) { leaderboardId = std::move(id); }
    void ShowAllLeaderboard(SocialType type);
    void ReportLeaderboard(std::int64_t score, std::function<void(bool)> callback);

    const std::string& FileName() const { return fileName; }

private:
    enum class Running { Nothing, Saving, Loading };

    void InnerSaveCloud();
    void EndSaving(bool result);

    std::string fileName = "tuftwick-save.json";
    SocialType loginType = SocialType::None;
    std::string leaderboardId;
    std::map<std::string, std::string> achievements;
    bool readyCloud = true;
    std::vector<CloudData> waitCloudDatas;

    Running running = Running::Nothing;
    std::vector<std::function<void(bool)>> saveCallbacks;
};

// A sign-in or sign-out button for testers. It changes no sign-in state of the manager.
class SocialButton final : public Component {
public:
    enum class Type { GPGSLogin, GPGSLogout, GPGSCloud };

    static void Describe(Schema<SocialButton>& schema);
    void Click();

    Type type = Type::GPGSLogin;
};

constexpr std::string_view EnumNames(SocialButton::Type) {
    return "GPGSLogin GPGSLogout GPGSCloud";
}
