/*
 * Runs cloud saves and loads one at a time on top of GPGSBinder, and turns the game's achievement
 * keys into service ids. SaveCloud queues its text and starts InnerSaveCloud, which writes one
 * entry, goes on from the answer while entries remain, and leaves through EndSaving, where the
 * waiting callbacks are told. readyCloud is false while an operation runs, and running says which
 * kind, because a save may join a save but not a load. Late answers hold a life handle and touch
 * the manager only if it still exists.
 */
#include "services/social/SocialManager.h"

#include "engine/assets/Schema.h"
#include "services/social/GPGSBinder.h"

void SocialManager::Describe(Schema<SocialManager>& schema) {
    schema.Field("fileName", &SocialManager::fileName);
}

bool SocialManager::IsLogin() const {
    // Asks the service itself, while loginType records only sign-ins made through this manager.
    // After a sign-in by SocialButton this can be true with loginType still None, and LoadCloud
    // then refuses.
    return GPGSBinder::Inst().IsAuthenticated();
}

void SocialManager::Login(SocialType type, std::function<void(bool)> callback) {
    if (type != SocialType::GPGS) {
        if (callback) callback(false);
        return;
    }
    GPGSBinder::Inst().Login([this, life = GetLife(), callback = std::move(callback)](bool success, const LocalUser&) {
        // The manager may be gone when the answer comes. The callback belongs to the lambda and is
        // called either way.
        if (life.Target()) loginType = success ? SocialType::GPGS : SocialType::None;
        if (callback) callback(success);
    });
}

void SocialManager::Logout() {
    GPGSBinder::Inst().Logout();
    loginType = SocialType::None;
}

void SocialManager::SaveCloud(const std::string& data, std::function<void(bool)> callback) {
    if (running == Running::Loading) {
        if (callback) callback(false);
        return;
    }
    auto waiting = std::find_if(waitCloudDatas.begin(), waitCloudDatas.end(),
                                [this](const CloudData& entry) { return entry.fileName == fileName; });
    // Only the newest text of a file matters. If B and then C are saved while A is being written,
    // C replaces B in the queue, and all three callbacks hear the result of C.
    if (waiting != waitCloudDatas.end()) {
        waiting->data = data;
    } else {
        waitCloudDatas.push_back({fileName, data});
    }
    saveCallbacks.push_back(std::move(callback));
    if (!readyCloud) return;  // It waits behind the running write and hears how the last write went.
    readyCloud = false;
    running = Running::Saving;
    InnerSaveCloud();
}

void SocialManager::InnerSaveCloud() {
    while (true) {
        // Not signed in: the text stays queued for the next save.
        if (!IsLogin() || waitCloudDatas.empty()) return EndSaving(false);
        const CloudData entry = waitCloudDatas.front();
        // Taken out before the write starts, so a save that arrives meanwhile adds a new entry and
        // does not change the one in progress.
        waitCloudDatas.erase(waitCloudDatas.begin());
        // An empty text is never written over a saved game. If nothing waits behind it, the next
        // pass ends the save with false.
        if (entry.data.empty()) continue;
        if (loginType != SocialType::GPGS) return EndSaving(false);
        GPGSBinder::Inst().SaveCloud(entry.fileName, entry.data, [this, life = GetLife()](bool result) {
            if (!life.Target()) return;
            // This result is passed over when more is waiting, since the callbacks are kept for
            // the last write.
            if (!waitCloudDatas.empty()) return InnerSaveCloud();
            EndSaving(result);
        });
        return;
    }
}

void SocialManager::EndSaving(bool result) {
    // The state is reset and the list emptied before any callback runs, so a callback may start a
    // new save or load, and its own callback goes into a fresh list.
    readyCloud = true;
    running = Running::Nothing;
    for (const std::function<void(bool)>& callback : std::exchange(saveCallbacks, {})) {
        if (callback) callback(result);
    }
}

void SocialManager::LoadCloud(std::function<void(bool, const std::string&)> callback) {
    if (!readyCloud) {
        if (callback) callback(false, {});
        return;
    }
    readyCloud = false;
    if (!IsLogin() || loginType != SocialType::GPGS) {
        readyCloud = true;
        if (callback) callback(false, {});
        return;
    }
    running = Running::Loading;
    GPGSBinder::Inst().LoadCloud(
        fileName, [this, life = GetLife(), callback = std::move(callback)](bool success, const std::string& text) {
            // Freed before the callback, which may then save or load at once.
            if (life.Target()) {
                readyCloud = true;
                running = Running::Nothing;
            }
            if (callback) callback(success, text);
        });
}

void SocialManager::ShowAchievement(SocialType type) {
    if (IsLogin()) return GPGSBinder::Inst().ShowAchievementUI();
    Login(type, [](bool success) {
        if (success) GPGSBinder::Inst().ShowAchievementUI();
    });
}

void SocialManager::UnlockAchievement(const std::string& key, std::function<void(bool)> callback) {
    const auto mapped = achievements.find(key);
    if (mapped == achievements.end()) return;
    GPGSBinder::Inst().UnlockAchievement(mapped->second, std::move(callback));
}

void SocialManager::CheckCompleteAchievement(const std::vector<std::string>& keys, std::function<void()> callback) {
    if (IsLogin()) {
        std::vector<std::string> ids;
        for (const std::string& key : keys) {
            // Keys without a mapped id are skipped, and the rest go out in one call and so in one
            // write.
            if (const auto mapped = achievements.find(key); mapped != achievements.end()) ids.push_back(mapped->second);
        }
        GPGSBinder::Inst().UnlockAchievements(ids, nullptr);
    }
    // Called at once, signed in or not: it does not wait for the unlocks to be written and does
    // not tell how they went.
    if (callback) callback();
}

void SocialManager::ShowAllLeaderboard(SocialType type) {
    if (IsLogin()) return GPGSBinder::Inst().ShowAllLeaderboardUI();
    Login(type, [](bool success) {
        if (success) GPGSBinder::Inst().ShowAllLeaderboardUI();
    });
}

void SocialManager::ReportLeaderboard(std::int64_t score, std::function<void(bool)> callback) {
    if (!IsLogin() || leaderboardId.empty()) {
        if (callback) callback(false);
        return;
    }
    GPGSBinder::Inst().ReportLeaderboard(leaderboardId, score, std::move(callback));
}

void SocialButton::Describe(Schema<SocialButton>& schema) {
    schema.Field("type", &SocialButton::type);
    schema.Method("Click", &SocialButton::Click);
}

void SocialButton::Click() {
    switch (type) {
        // Goes straight to the binder, so the manager's loginType stays as it was.
        case Type::GPGSLogin: GPGSBinder::Inst().Login(nullptr); break;
        case Type::GPGSLogout: GPGSBinder::Inst().Logout(); break;
        case Type::GPGSCloud: break;
    }
}
