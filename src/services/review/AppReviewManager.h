#pragma once

#include <memory>
#include <vector>

#include "core/singleton/Singleton.h"
#include "services/common/LocalService.h"

// The store's review flow on the desktop: it answers without a dialog, as a store may decide to.
class ReviewClient {
public:
    // A request that finishes on a later frame, with or without an error.
    struct Operation {
        bool done = false;
        bool error = false;
        int ticket = 0;  // The review ticket, when a ticket was asked for.
    };

    explicit ReviewClient(Component& runner) : runner(runner) {}

    std::shared_ptr<Operation> RequestReviewFlow();
    std::shared_ptr<Operation> LaunchReviewFlow(int ticket);

    static inline ServiceFaults faults;

private:
    std::shared_ptr<Operation> Answer(int ticket);

    Component& runner;
    int lastTicket = 0;
};

// Offers the store review at authored milestones of opened areas, until the player has been through it once.
class AppReviewManager final : public Singleton<AppReviewManager> {
public:
    static void Describe(Schema<AppReviewManager>& schema);
    ~AppReviewManager() override;

    void ShowAppReview();
    void ShowAppReview(const std::function<void()>& callback);
    void WriteAppReview();
    void Reset();

    int CheckCount() const { return checkCount; }
    bool IsWriteReview() const { return isWriteReview; }

private:
    void OnStart() override;
    bool CheckAppReview();
    Routine InitAppReview();
    Routine ILaunchAndroidReview();

    std::vector<int> checkCounts{3};
    std::unique_ptr<ReviewClient> reviewManager;
    std::shared_ptr<ReviewClient::Operation> playReviewInfo;  // Holds the ticket, once obtained.
    RoutineSlot ticketRequest;
    RoutineSlot flow;
    int checkCount = 0;
    int maxCheckCount = 0;
    bool isWriteReview = false;
};
