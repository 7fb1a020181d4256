#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Who is signed in.
struct LocalUser {
    std::string name;
};

// The thin layer over the game services: sign-in, saved games, achievements and leaderboards.
class GPGSBinder {
public:
    static GPGSBinder& Inst();

    void Login(std::function<void(bool success, const LocalUser& user)> onLoginSuccess);
    void Logout();
    bool IsAuthenticated() const;
    void SaveCloud(const std::string& fileName, const std::string& saveData, std::function<void(bool)> onCloudSaved);
    void LoadCloud(const std::string& fileName, std::function<void(bool, const std::string&)> onCloudLoaded);

    // Achievements and leaderboards are files beside the saved game: one unlocked id a line, and the best score.
    // Unlocks that are still being written count as unlocked, so that none is lost to another.
    std::vector<std::string> CompletedAchievements() const;
    void UnlockAchievement(const std::string& id, std::function<void(bool)> done);
    void UnlockAchievements(const std::vector<std::string>& ids, std::function<void(bool)> done);
    void ReportLeaderboard(const std::string& id, std::int64_t score, std::function<void(bool)> done);
    void ShowAchievementUI() const;
    void ShowAllLeaderboardUI() const;

private:
    GPGSBinder() = default;

    std::vector<std::string> unwritten;
};
