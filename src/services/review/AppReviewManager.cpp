/*
 * Counts calls to ShowAppReview, saves the count in Prefs and launches the review flow when it
 * reaches a milestone. OnStart loads the saved state and requests a ticket early, so that a launch
 * need not wait for one. A launch uses up its ticket, and one that ends without an error sets the
 * flag that stops further offers.
 */
#include "services/review/AppReviewManager.h"

#include "core/settings/PalvexManager.h"
#include "engine/assets/Schema.h"
#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"

namespace {

constexpr const char* checkCountKey = "check_count";
constexpr const char* writeReviewKey = "is_write_review";

}  // namespace

std::shared_ptr<ReviewClient::Operation> ReviewClient::Answer(int ticket) {
    auto operation = std::make_shared<Operation>();
    runner.Run(AnswerLater(faults, [operation, ticket] {
        // The failure is read when the answer comes, whereas the delay was fixed when AnswerLater
        // took its copy of the faults.
        operation->error = faults.fail;
        operation->ticket = faults.fail ? 0 : ticket;
        operation->done = true;
    }));
    return operation;
}

std::shared_ptr<ReviewClient::Operation> ReviewClient::RequestReviewFlow() {
    // Tickets count from 1, which leaves 0 for a failed request.
    return Answer(++lastTicket);
}

std::shared_ptr<ReviewClient::Operation> ReviewClient::LaunchReviewFlow(int ticket) {
    return Answer(ticket);
}

void AppReviewManager::Describe(Schema<AppReviewManager>& schema) {
    schema.Field("checkCounts", &AppReviewManager::checkCounts);
    schema.Method("ShowAppReview", static_cast<void (AppReviewManager::*)()>(&AppReviewManager::ShowAppReview));
}

AppReviewManager::~AppReviewManager() = default;

void AppReviewManager::OnStart() {
    checkCount = Prefs::GetInt(checkCountKey);
    // The last entry serves as the cap of the count, so the list must be in ascending order.
    maxCheckCount = checkCounts.empty() ? 0 : checkCounts.back();
    isWriteReview = Prefs::GetInt(writeReviewKey) == 1;
    Run(ticketRequest, InitAppReview());
}

Routine AppReviewManager::InitAppReview() {
    if (!reviewManager) reviewManager = std::make_unique<ReviewClient>(*this);
    const std::shared_ptr<ReviewClient::Operation> request = reviewManager->RequestReviewFlow();
    co_await Until([&request] { return request->done; });
    if (request->error) {
        Log::Warning("No review ticket was given");
    } else {
        // Kept only on success, so an empty playReviewInfo tells ILaunchAndroidReview to ask
        // again.
        playReviewInfo = request;
    }
}

bool AppReviewManager::CheckAppReview() {
    // With {3, 10}, calls 3 and 10 offer a review. Call 11 is capped to 10 and offers again, as
    // does each later call until the review flag is set.
    checkCount = std::min(checkCount + 1, maxCheckCount);
    Prefs::SetInt(checkCountKey, checkCount);
    if (isWriteReview) return false;
    if (checkCount == maxCheckCount) return true;
    return std::find(checkCounts.begin(), checkCounts.end(), checkCount) != checkCounts.end();
}

void AppReviewManager::ShowAppReview() {
    // The check comes first because it also counts: a call during a running flow still moves the
    // count on.
    if (CheckAppReview() && !flow.IsRunning()) Run(flow, ILaunchAndroidReview());
}

void AppReviewManager::ShowAppReview(const std::function<void()>& /*callback*/) {
    ShowAppReview();
}

Routine AppReviewManager::ILaunchAndroidReview() {
    if (!playReviewInfo) {
        // Replaces a request that may still be waiting, then waits for the new one to leave the
        // slot, whether it got a ticket or not.
        ticketRequest.Stop();
        Run(ticketRequest, InitAppReview());
        co_await Until([this] { return !ticketRequest.IsRunning(); });
        if (!playReviewInfo) co_return;
    }
    const std::shared_ptr<ReviewClient::Operation> launch = reviewManager->LaunchReviewFlow(playReviewInfo->ticket);
    co_await Until([&launch] { return launch->done; });
    playReviewInfo.reset();
    if (launch->error) {
        Log::Warning("The review flow ended with an error");
        co_return;
    }
    isWriteReview = true;
    Prefs::SetInt(writeReviewKey, 1);
}

void AppReviewManager::WriteAppReview() {
    if (PalvexManager::Instance) PalvexManager::Instance->OpenStore();
    isWriteReview = true;
    Prefs::SetInt(writeReviewKey, 1);
}

void AppReviewManager::Reset() {
    Prefs::SetInt(checkCountKey, 0);
    Prefs::SetInt(writeReviewKey, 0);
}
