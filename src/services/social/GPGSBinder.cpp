/*
 * Maps the calls of a game service onto CloudFolderService and plain files in its folder. Sign-in
 * and saved games are passed on, and without a service instance their callbacks get false at once.
 * Achievements and leaderboards are read straight from their files, merged or compared here, and
 * written back whole through Rewrite. Because a write lands on a later frame, unwritten bridges
 * the gap for achievements. Callers may pass empty callbacks, since each is checked before it is
 * called.
 */
#include "services/social/GPGSBinder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "services/social/CloudFolderService.h"

namespace {

constexpr const char* achievementsFile = "achievements.txt";

std::string LeaderboardFile(const std::string& id) {
    return "leaderboard-" + id + ".txt";
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Writes beside and renames, as saved games do, so a failure keeps the earlier file.
void Rewrite(const std::string& fileName, const std::string& text, std::function<void(bool)> done) {
    if (!CloudFolderService::Instance) {
        if (done) done(false);
        return;
    }
    // The service calls what it is given without a check, so a possibly empty done is wrapped and
    // tested here.
    CloudFolderService::Instance->Write(fileName, text, [done = std::move(done)](bool success) {
        if (done) done(success);
    });
}

}  // namespace

GPGSBinder& GPGSBinder::Inst() {
    // Created on first use and kept until the program ends, which lets UnlockAchievements capture
    // this in a late answer.
    static GPGSBinder binder;
    return binder;
}

void GPGSBinder::Login(std::function<void(bool success, const LocalUser& user)> onLoginSuccess) {
    if (!CloudFolderService::Instance) {
        if (onLoginSuccess) onLoginSuccess(false, {});
        return;
    }
    CloudFolderService::Instance->Authenticate([onLoginSuccess = std::move(onLoginSuccess)](bool success) {
        // The variable may be unset, and a std::string must not be built from a null pointer.
        const char* name = std::getenv("USER");
        if (onLoginSuccess) onLoginSuccess(success, LocalUser{name ? name : "player"});
    });
}

void GPGSBinder::Logout() {
    if (CloudFolderService::Instance) CloudFolderService::Instance->SignOut();
}

bool GPGSBinder::IsAuthenticated() const {
    return CloudFolderService::Instance && CloudFolderService::Instance->IsAuthenticated();
}

void GPGSBinder::SaveCloud(const std::string& fileName, const std::string& saveData,
                           std::function<void(bool)> onCloudSaved) {
    if (!CloudFolderService::Instance) {
        if (onCloudSaved) onCloudSaved(false);
        return;
    }
    CloudFolderService::Instance->Write(fileName, saveData, [onCloudSaved = std::move(onCloudSaved)](bool success) {
        if (onCloudSaved) onCloudSaved(success);
    });
}

void GPGSBinder::LoadCloud(const std::string& fileName, std::function<void(bool, const std::string&)> onCloudLoaded) {
    if (!CloudFolderService::Instance) {
        if (onCloudLoaded) onCloudLoaded(false, {});
        return;
    }
    CloudFolderService::Instance->Read(
        fileName, [onCloudLoaded = std::move(onCloudLoaded)](bool success, const std::string& text) {
            if (onCloudLoaded) onCloudLoaded(success, success ? text : std::string());
        });
}

std::vector<std::string> GPGSBinder::CompletedAchievements() const {
    std::vector<std::string> completed;
    // Before the first unlock there is no file, and the loop simply reads no lines.
    std::ifstream file(CloudFolderService::PathOf(achievementsFile));
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) completed.push_back(line);
    }
    for (const std::string& id : unwritten) {
        if (std::find(completed.begin(), completed.end(), id) == completed.end()) completed.push_back(id);
    }
    return completed;
}

void GPGSBinder::UnlockAchievement(const std::string& id, std::function<void(bool)> done) {
    UnlockAchievements({id}, std::move(done));
}

void GPGSBinder::UnlockAchievements(const std::vector<std::string>& ids, std::function<void(bool)> done) {
    std::vector<std::string> completed = CompletedAchievements();
    std::vector<std::string> added;
    for (const std::string& id : ids) {
        // The file holds one id a line, so an id with a line break would read back as two.
        if (id.empty() || id.find('\n') != std::string::npos) continue;
        if (std::find(completed.begin(), completed.end(), id) != completed.end()) continue;
        // Adding to completed at once also drops an id that appears twice in the same request.
        completed.push_back(id);
        added.push_back(id);
    }
    if (added.empty()) {
        // When all the ids are unlocked already, the answer is true with no write. An empty list
        // answers false.
        if (done) done(!ids.empty());
        return;
    }
    // If B is unlocked while the write of A is pending, CompletedAchievements already reports A,
    // so the text for B holds both and does not overwrite A.
    unwritten.insert(unwritten.end(), added.begin(), added.end());
    std::string text;
    for (const std::string& line : completed) text += line + "\n";
    Rewrite(achievementsFile, text, [this, added, done = std::move(done)](bool success) {
        // Removed after a failure too: the ids then count as unlocked only if the file holds them,
        // and can be tried again.
        for (const std::string& id : added) std::erase(unwritten, id);
        if (done) done(success);
    });
}

void GPGSBinder::ReportLeaderboard(const std::string& id, std::int64_t score, std::function<void(bool)> done) {
    const std::string best = ReadAll(CloudFolderService::PathOf(LeaderboardFile(id)));
    char* end = nullptr;
    const long long earlier = std::strtoll(best.c_str(), &end, 10);
    // When end has not moved, no number was read, as with a missing file, and any score is
    // written, even 0. With 120 stored, 100 and 120 answer true without a write, and 150 replaces
    // it.
    if (end != best.c_str() && earlier >= score) {
        if (done) done(true);
        return;
    }
    Rewrite(LeaderboardFile(id), std::to_string(score) + "\n", std::move(done));
}

void GPGSBinder::ShowAchievementUI() const {
    const std::string path = CloudFolderService::PathOf(achievementsFile);
    if (!path.empty()) Desktop::OpenFile(path);
}

void GPGSBinder::ShowAllLeaderboardUI() const {
    Desktop::OpenFile(Application::CloudFolder());
}
