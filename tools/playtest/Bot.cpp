/*
 * Plays the town through a Driver in rounds of about a second. Each Step first does what costs no
 * coins, such as tutorial steps, sales and rewards, then buys blocks and upgrades until neither
 * call succeeds, and then waits so that the game moves on. What is owned and earned is read from
 * GameDatabase and UserManager; the Bot's own sets, counts and times serve its milestones, its
 * report and its patience. Only the Driver's frames move time, so watching an ad uses up play time
 * too.
 */
#include "playtest/Bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "playtest/Driver.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PosterAd.h"
#include "services/ads/PosterAdService.h"
#include "tutorial/core/Tutorial.h"
#include "tutorial/core/TutorialController.h"
#include "world/blocks/BuildBox.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/hair/HairManager.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"
#include "world/station/StationCar.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"
#include "world/visitors/VisitorBehaviours.h"

namespace {

// How often the bot looks at the town, as a player who keeps it in view would.
constexpr float glance = 1.0f;
// What share of the next block's price it spends on upgrades while it saves for that block.
constexpr int savingShare = 10;
// How long it waits for its next building before it spends gems on coins.
constexpr double patienceForGems = 15 * 60;
// How long it waits for an ad it asked for to come up.
constexpr float adPatience = 2;

// A path without a slash is returned whole, since rfind then gives npos and npos + 1 wraps to 0.
std::string NameOf(const GameBuilderDatabaseEntry& entry) {
    if (!entry.entryName.empty()) return entry.entryName;
    const std::string& path = entry.Path();
    return path.substr(path.rfind('/') + 1);
}

// Fractions of a second are cut off: 3725.9 becomes 3725 and prints as "  1:02:05".
std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:>3}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// The list is gathered in full before a caller acts on it, so a click or drop does not disturb the
// walk through the scene. It holds plain pointers, so gather it afresh for each use instead of
// keeping it over frames.
template <class T>
std::vector<T*> InTheScene() {
    std::vector<T*> found;
    for (const Object* root : Stage::Roots()) {
        for (T* component : root->GetAllInChildren<T>()) found.push_back(component);
    }
    return found;
}

class Bot {
public:
    Bot(Driver& driver, bool watchesAds, std::ostream& output)
        : driver(driver),
          output(output),
          watchesAds(watchesAds),
          present(Assets::Get<GameBuilderPimsyPresentSettings>("Database/Settings/PimsyPresent_SETTINGS")),
          offline(Assets::Get<GameBuilderOfflineRewardSettings>("Database/Settings/OfflineReward_SETTINGS")) {
        // Blocks and districts that the save already holds are recorded without a milestone, so
        // that only what this run adds is announced.
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (block->HasEntry()) owned.insert(block->ID);
        }
        for (GameOpenArea* area : GameDatabase::Instance->OpenAreas()) {
            if (area->HasEntry()) opened.insert(area->ID);
        }
        // A town already played on has sold its wigs; in a new one the town hall's quests are the first feature.
        soldAWig = owned.size() > StartingBlocks();
        // The start of a new town is the first entry, so the first feature bought has something to
        // be measured from. In a town already played on, the list starts empty and its first
        // feature has no gap.
        if (!soldAWig) featureTimes.push_back(Seconds());
    }

    bool Done() const { return owned.size() == GameDatabase::Instance->Blocks().size(); }

    // The order matters. Rewards come before boosts, so they have first call on the one ad of the
    // glance. Idleness is noted before the buying, because the loops below use up what could be
    // bought. Blocks come before upgrades, so coins saved for a block are not spent just before
    // it.
    void Step() {
        watchedThisGlance = false;
        FollowTheTutorial();
        SellTheStand();
        OpenCrates();
        OpenDistricts();
        TakeTheRewards();
        Boost();
        NoteIdleness();
        while (BuyABlock()) {
        }
        while (Upgrade()) {
        }
        driver.Wait(glance);
    }

    // What it took and watched, and how far apart the features came.
    void Report() {
        // The map sorts by name, so the list comes out alphabetically and not in the order things
        // were taken.
        std::string took;
        for (const auto& [what, count] : taken) took += fmt::format("{}{} {}", took.empty() ? "" : ", ", count, what);
        Milestone(fmt::format("{} ads watched; took {}", adsWatched, took.empty() ? "nothing" : took));
        std::string held;
        for (const GameCurrency* currency : GameDatabase::Instance->Currencies()) {
            held += fmt::format("{}{} {}", held.empty() ? "" : ", ",
                                PrintBigInteger::Parse(UserManager::Instance->GetCurrency(currency->ID).amount),
                                NameOf(*currency));
        }
        Milestone(fmt::format("holds {}; spent {} gems", held, gemsSpent));
        std::string gems;
        for (const auto& [what, count] : gemsFrom) {
            // A name whose total is zero or negative is left out; buying coins for gems lowers its
            // own total in this way.
            if (count > 0) gems += fmt::format("{}{} from {}", gems.empty() ? "" : ", ", count, what);
        }
        if (!gems.empty()) Milestone("gems: " + gems);
        // A gap needs two times. For times of 0, 600 and 1500 s the gaps are 600 and 900, told as
        // 3 features, 10 to 15 minutes apart.
        if (featureTimes.size() < 2) return;
        double shortest = 1e9, longest = 0;
        for (std::size_t index = 1; index < featureTimes.size(); ++index) {
            const double gap = featureTimes[index] - featureTimes[index - 1];
            shortest = std::min(shortest, gap);
            longest = std::max(longest, gap);
        }
        Milestone(fmt::format("{} features, {:.0f} to {:.0f} minutes apart", featureTimes.size(), shortest / 60,
                              longest / 60));
    }

private:
    // Since the launch, so that the milestones of several runs in one session line up.
    static double Seconds() { return static_cast<double>(Time::Frame()) * Driver::frameSeconds; }

    // The line is flushed at once, so a long run can be followed and its milestones remain if a
    // later frame throws.
    void Milestone(const std::string& what) { output << Clock(Seconds()) << "  " << what << std::endl; }

    // Counts what it took, and the gems that came with it.
    void Took(const std::string& what) {
        // The whole change in gems since the last call is credited to this name: with 40 seen and
        // 55 held now, it gets 15. Call it after the reward has been granted, or those gems are
        // credited to whatever is taken next.
        ++taken[what];
        const long long gems = Gems();
        gemsFrom[what] += gems - gemsSeen;
        gemsSeen = gems;
    }

    static long long Gems() { return std::stoll(UserManager::Instance->GetCurrency(3).amount); }

    // Each step that is ready is done, as a player who follows the pointer does it.
    static void FollowTheTutorial() {
        // Steps are asked one after another, so one that becomes ready through an earlier step's
        // completion can still be done in the same pass.
        for (TutorialController* controller : InTheScene<TutorialController>()) {
            for (const Handle<Tutorial>& step : controller->Tutorials()) {
                if (step && !UserManager::Instance->IsTutorialCleared(step->Id()) && step->Ready()) step->Complete();
            }
        }
        // The bot stays in the town. A room's steps, which a player meets on going in, are saved as done once due.
        const Template* room = Assets::Find<Template>("Scenes/RoomScene");
        if (!room) return;
        for (const Tutorial* step : room->Root().GetAllInChildren<Tutorial>(Inactive::Include)) {
            if (UserManager::Instance->IsTutorialCleared(step->Id()) || !step->Ready()) continue;
            UserManager::Instance->CompleteTutorial(step->Id());
            // The step's group is marked as cleared along with it, so the loop passes over any
            // member of the group that it meets later.
            for (const int id : step->GroupIds()) UserManager::Instance->CompleteTutorial(id);
        }
    }

    // The longest time in the first hour with nothing to buy, told when the hour is over.
    void NoteIdleness() {
        // Idleness is sampled once a step. If something could be bought at 100 s and nothing
        // since, the sample at 130 s makes the idle time 30 s. A run that ends before the hour
        // prints no line.
        constexpr double hour = 3600;
        if (idleReported) return;
        if (Seconds() >= hour) {
            idleReported = true;
            Milestone(fmt::format("the first hour had at most {:.0f} s with nothing to buy", longestIdle));
            return;
        }
        if (SomethingToBuy()) {
            idleSince = Seconds();
        } else {
            longestIdle = std::max(longestIdle, Seconds() - idleSince);
        }
    }

    // An upgrade counts here even if Upgrade holds it back to save for a block, so saving by
    // choice is not told as idleness.
    static bool SomethingToBuy() {
        for (const GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (block->Buyable() || block->Upgradable()) return true;
        }
        return std::ranges::any_of(GameDatabase::Instance->Hairs(),
                                   [](const GameHair* hair) { return hair->Upgradable(); });
    }

    void SellTheStand() {
        const std::vector<INewProduce*> shelf = HairManager::Instance->Produces();
        // The number in the store is taken before the sales, because a shorter list afterwards is
        // the sign that a wig was really sold; calling Sale alone proves nothing.
        const std::size_t held = UserManager::Instance->sl.hairProduces.size();
        for (INewProduce* row : shelf) row->Sale();
        if (!soldAWig && UserManager::Instance->sl.hairProduces.size() < held) {
            soldAWig = true;
            Milestone("first wig sold");
        }
    }

    static void OpenCrates() {
        for (BuildBox* crate : InTheScene<BuildBox>()) {
            if (crate->State() == 1) crate->Click();
        }
    }

    void OpenDistricts() {
        for (GameOpenArea* area : GameDatabase::Instance->OpenAreas()) {
            if (area->HasEntry() || !area->Unlocked()) continue;
            area->Unlock();
            // insert tells whether the ID is new, so a district is announced once even if Unlock
            // is called on it again at a later glance.
            if (!opened.insert(area->ID).second) continue;
            std::string what = fmt::format("district {} ({} of {})", NameOf(*area), opened.size(),
                                           GameDatabase::Instance->OpenAreas().size());
            if (opened.size() == GameDatabase::Instance->OpenAreas().size()) what = "last " + what;
            Milestone(what);
        }
    }

    // ---- Rewards

    // One ad a glance, and none for a player who watches none.
    bool MayWatch() const { return watchesAds && !watchedThisGlance; }

    static GameBuilderTVHouseSettings& Tickets() { return GameDatabase::Instance->TVHouseSettings(); }

    // Frames until the poster that the last call put up has been watched to its end, then closes it and lets its
    // answer arrive. False if no poster came up.
    bool SeeThePosterOut(const std::string& what) {
        PosterAdService* service = PosterAdService::Instance;
        if (!service) return false;
        // The glance's ad is used up as soon as one has been asked for, even if no poster comes
        // up. Otherwise each later feature could wait out the full adPatience in the same step.
        watchedThisGlance = true;
        // Up to 120 frames pass here, and fewer if the poster comes up sooner.
        for (int frame = 0; frame < Driver::FramesIn(adPatience) && !service->Showing(); ++frame) driver.Frame();
        Handle<PosterAd> poster = service->Showing();
        if (!poster) return false;
        while (poster && !poster->Watched()) driver.Frame();
        if (poster) poster->Close();
        // These 12 frames must come before Took, which reads the gems: a reward granted later
        // would be credited to another name. The true returned below means that a poster was seen
        // out, not that the reward was granted.
        driver.Wait(0.2f);
        ++adsWatched;
        Took(what + " for an ad");
        return true;
    }

    // Shows an ad of that unit and placement, and grants on its success, as the feature's own button does.
    bool WatchAnAd(const AdUnitTemplate* unit, const char* tag, const std::string& what, std::function<void()> grant) {
        if (!MayWatch() || !unit || !AdsManager::Instance) return false;
        // The callback owns its copy of grant, because the ad may answer after this method has
        // given up waiting and returned. An ad that ends in any other state than Success grants
        // nothing.
        AdsManager::Instance->Show(unit->entryName, tag, [grant = std::move(grant)](AdCallbackState state) {
            if (state == AdCallbackState::Success) grant();
        });
        return SeeThePosterOut(what);
    }

    // For a ticket if there is one, else for an ad if it watches them.
    bool ForATicketOrAnAd(const AdUnitTemplate* unit, const char* tag, const std::string& what,
                          const std::function<void()>& grant) {
        // Tickets go first, also for a bot that watches no ads, and using one leaves the glance's
        // ad free for another feature.
        if (Tickets().UseTicket()) {
            grant();
            Took(what + " for a ticket");
            return true;
        }
        return WatchAnAd(unit, tag, what, grant);
    }

    // The order decides which feature gets the one ad; the others settle for less or wait for
    // another glance. Gems are spent last, so those just earned count towards an offer.
    void TakeTheRewards() {
        TakeThePresent();
        TakeTheOfflineReward();
        TapTheVisitors();
        RunTheStation();
        ServeTheCustomers();
        OpenTheBoxes();
        ClaimTheGoals();
        TakeTheShopsAdOffers();
        SpendTheGems();
    }

    void TakeThePresent() {
        if (!present.IsShowPimsyPresent()) return;
        // The present is hidden only inside the grant, so without a ticket or a successful ad it
        // stays and is tried again at the next glance.
        ForATicketOrAnAd(present.AdUnitTemplate, "6", "presents", [this] {
            present.HidePimsyPresent();
            present.GetReward();
        });
    }

    // All of it for an ad or a ticket, half of it otherwise.
    void TakeTheOfflineReward() {
        if (!offline.ShowOfflineReward()) return;
        if (ForATicketOrAnAd(offline.AdUnitTemplate, "8", "offline rewards", [this] { offline.GetReward(true, {}); })) {
            return;
        }
        // Nothing is put off to a later glance: if neither a ticket nor an ad can be had now, the
        // smaller reward is taken at once.
        offline.GetReward(false, {});
        Took("offline rewards");
    }

    // One tap a glance on each visitor and car that has something to drop.
    void TapTheVisitors() {
        for (FlyingTobbo* visitor : InTheScene<FlyingTobbo>()) {
            if (visitor->IsHide()) continue;
            visitor->Click();
            Took("balloon drops");
        }
        for (GoldCar* car : InTheScene<GoldCar>()) {
            if (car->GetDropCount() >= car->dropCount) continue;
            car->Drop();
            Took("gold car drops");
        }
        for (StationCarRoot* car : InTheScene<StationCarRoot>()) {
            // There is no test beforehand of whether this car has anything left, so the count is
            // compared around the call. A Drop that gave nothing is not recorded.
            const int before = car->GetDropCount();
            car->Drop();
            if (car->GetDropCount() > before) Took("lane car drops");
        }
    }

    // Sends the bus on the longest run open, and brings its load in, doubled for a ticket or an ad.
    void RunTheStation() {
        const StationEntry& run = UserManager::Instance->GetStation();
        // One stage is handled at each glance: a finished run is brought in now, and the next bus
        // leaves at a later one, once the state is idle. In any other state the run is left alone.
        if (run.state == StationEntry::completed) {
            GameStation* station = GameDatabase::Instance->Stations().Find(run.stationId);
            if (!station) return;
            const AdUnitTemplate* unit = GameDatabase::Instance->FindAdUnitTemplate("reward");
            if (!ForATicketOrAnAd(unit, "9", "station runs", [station] { station->GetReward({}, true); })) {
                station->GetReward({}, false);
                Took("station runs");
            }
            return;
        }
        if (run.state != StationEntry::idle) return;
        GameStation* longest = nullptr;
        for (GameStation* station : GameDatabase::Instance->Stations()) {
            // Among equal times the first station stays: of 30, 120 and 120 it takes the second.
            if (station->Unlocked() && (!longest || station->Time > longest->Time)) longest = station;
        }
        if (longest) longest->StartStation();
    }

    void ServeTheCustomers() {
        GameBuilderCustomerSettings& settings = GameDatabase::Instance->CustomerSettings();
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            GameCustomer* customer = block->UseCustomer ? block->Customer : nullptr;
            if (!customer || !block->HasEntry()) continue;
            // A customer just started is passed over for this glance; its reward is looked at in
            // later ones.
            if (customer->State() == CustomerEntry::idle) {
                customer->StartCustomer();
                continue;
            }
            if (!customer->ReadyToReward()) continue;
            // Customers have reward calls of their own for tickets and ads, so this does not go
            // through ForATicketOrAnAd. GetAdReward asks for the ad itself, and the bot then only
            // has to see the poster out.
            if (settings.HasAdCount() && Tickets().HasTicket()) {
                customer->GetAdTicketReward({});
                Took("customers for a ticket");
            } else if (MayWatch() && settings.HasAdCount()) {
                customer->GetAdReward({});
                SeeThePosterOut("customers");
            }
            // Asked again on purpose: the plain reward is taken only if the ticket or ad left the
            // customer still ready, for instance because no poster came up.
            if (customer->ReadyToReward()) {
                customer->GetReward({});
                Took("customers");
            }
        }
    }

    void OpenTheBoxes() {
        GameBuilderTreasureBoxSettings& box = GameDatabase::Instance->TreasureBoxSettings();
        if (!box.Unlocked()) return;
        if (box.IsFree()) {
            box.UseFree();
            box.GetReward(GameBuilderTreasureBoxSettings::Free);
            Took("free boxes");
        }
        // This is checked before a ticket or ad is used, so neither is spent when no ad box is
        // left. The count itself goes down inside the grant, and the box opens only if UseAdCount
        // agrees.
        if (!box.HasAdCount()) return;
        ForATicketOrAnAd(box.AdUnitTemplate, "10", "boxes", [&box] {
            if (box.UseAdCount()) box.GetReward(GameBuilderTreasureBoxSettings::Ad);
        });
    }

    void ClaimTheGoals() {
        for (GameQuest* quest : GameDatabase::Instance->Quests()) {
            // Each quest is claimed at most once a glance, even if it could be claimed again
            // straight away.
            if (!quest->CanReceive()) continue;
            quest->GetReward({});
            Took(quest->IsDaily() ? "daily missions" : "achievements");
        }
        for (GameCollection* collection : GameDatabase::Instance->Collections()) {
            if (!collection->CanReceive()) continue;
            collection->GetReward({});
            Took("collections");
        }
    }

    void TakeTheShopsAdOffers() {
        for (GameShopItem* item : GameDatabase::Instance->ShopItems()) {
            // Asked for each item, because seeing one poster uses up the glance's ad. The loop
            // therefore takes at most one offer a glance, and goes on to the next item only where
            // an offer was passed over.
            if (!MayWatch()) return;
            if (item->Type != GameShopItem::ShopItemType::Ad || !item->Unlock() || !item->Enabled() ||
                item->Purchased()) {
                continue;
            }
            item->Buy({});
            if (!SeeThePosterOut("shop offers")) return;
        }
    }

    // Gems go on the shop's coins once it has waited a while for its next building, on whichever offer it can pay
    // that gives the most for a gem.
    void SpendTheGems() {
        // The wait runs from the last block bought, or from the start of the run. Once 900 s have
        // passed, one offer is bought at each glance until a block is bought again.
        if (Seconds() - lastBought < patienceForGems) return;
        GameShopItem* best = nullptr;
        double bestValue = 0;
        for (GameShopItem* item : GameDatabase::Instance->ShopItems()) {
            if (item->Type == GameShopItem::ShopItemType::Ad || !item->Item || !item->Item->IsProduction() ||
                item->Item->Currency != Coins() || !item->CostItem || item->CostItem->Currency == Coins() ||
                !item->Unlock() || !item->Enabled() || item->Purchased()) {
                continue;
            }
            // An offer of 5000 for 20 is worth 250 and beats one of 12000 for 60, worth 200. A
            // cost below 1 counts as 1, which avoids a division by zero.
            const double value = std::stod(item->Amount) / std::max(1.0, std::stod(item->CostAmount));
            if (value > bestValue) best = item, bestValue = value;
        }
        if (!best) return;
        gemsSpent += std::stoi(best->CostAmount);
        best->Buy({});
        Took("coin offers for gems");
    }

    // The wig speed-up and the blessing, whenever they have run out.
    void Boost() {
        GameBuilderHairSettings& hair = GameDatabase::Instance->HairSettings();
        if (hair.Unlocked() && !hair.IsRunSpeedUp()) {
            // SpeedUp is the same call in all three cases. The branch only settles what it is
            // recorded as and whether there is a poster to see out.
            if (hair.IsSpeedUpFree()) {
                hair.SpeedUp();
                Took("free speed-ups");
            } else if (hair.HasAdTicket()) {
                hair.SpeedUp();
                Took("speed-ups for a ticket");
            } else if (MayWatch()) {
                hair.SpeedUp();
                SeeThePosterOut("speed-ups");
            }
        }
        GameBuilderIdolYarrelSettings& stage = GameDatabase::Instance->IdolYarrelSettings();
        if (stage.Unlocked() && !stage.RunBless()) {
            ForATicketOrAnAd(stage.AdUnitTemplate, "7", "blessings", [&stage] { stage.BlessOn(); });
        }
    }

    // ---- Spending

    // The cheapest block not yet owned whose requirements are met.
    static GameBlock* NextBlock() {
        // Whether the block can be paid for is not asked here, so the bot saves for the cheapest
        // one. Costs are big numbers held as text and need PrintBigInteger::Compare, as plain text
        // order would put "1000" before "900". The result is null if no block is open.
        GameBlock* next = nullptr;
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (block->HasEntry() || !block->Unlocked()) continue;
            if (!next || PrintBigInteger::Compare(block->BlockCost.Amount, next->BlockCost.Amount) < 0) next = block;
        }
        return next;
    }

    bool BuyABlock() {
        GameBlock* block = NextBlock();
        if (!block || !block->Buyable()) return false;
        block->Buy();
        // Without this check, a purchase that did not go through would be tried again without end
        // by the loop in Step.
        if (!block->HasEntry()) return false;
        owned.insert(block->ID);
        lastBought = Seconds();
        // With 3 starting blocks, owning 4 makes this 1, so the block is announced as the first.
        const std::size_t bought = owned.size() - StartingBlocks();
        std::string what = fmt::format("building {} ({} of {})", NameOf(*block), owned.size(),
                                       GameDatabase::Instance->Blocks().size());
        if (bought == 1) what = "first " + what;
        if (block->Type == BlockType::Function) {
            what += ", a feature";
            if (!featureTimes.empty()) {
                what += fmt::format(", {:.0f} minutes after the last", (Seconds() - featureTimes.back()) / 60);
            }
            // Added after the text is made, so that back() above is still the previous feature and
            // not this one.
            featureTimes.push_back(Seconds());
        }
        if (Done()) what = "last " + what;
        Milestone(what);
        return true;
    }

    // Counted from the definitions and not from the save, so the number is the same in a new town
    // and in one played on.
    static std::size_t StartingBlocks() {
        std::size_t count = 0;
        for (GameBlock* block : GameDatabase::Instance->Blocks()) count += block->StartHave;
        return count;
    }

    static const GameCurrency* Coins() { return GameDatabase::Instance->Currencies().Find(1); }

    // Currencies are compared by address, so both sides must point to the same definition in the
    // database.
    static bool CostsCoins(const GameBlock& block) { return block.BlockUpgrade.CostCurrency == Coins(); }

    // The cheapest upgrade it can pay: for hearts, always; for coins, if that leaves enough saved for the next block.
    bool Upgrade() {
        // Each call makes at most one upgrade, and Step repeats it until it returns false. An
        // empty cheapest means that no coin upgrade has been found yet.
        GameBlock* cheapestBlock = nullptr;
        GameHair* cheapestHair = nullptr;
        std::string cheapest;
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (!block->Upgradable()) continue;
            if (!CostsCoins(*block)) {
                block->Upgrade();
                return true;
            }
            if (cheapest.empty() || PrintBigInteger::Compare(block->UpgradeCost(), cheapest) < 0) {
                cheapest = block->UpgradeCost();
                cheapestBlock = block;
            }
        }
        for (GameHair* hair : GameDatabase::Instance->Hairs()) {
            if (!hair->Upgradable()) continue;
            if (cheapest.empty() || PrintBigInteger::Compare(hair->UpgradeCost(), cheapest) < 0) {
                cheapest = hair->UpgradeCost();
                cheapestHair = hair;
                // At most one of the two pointers stays set. A hair has to be strictly cheaper
                // than the best block, so a tie goes to the block.
                cheapestBlock = nullptr;
            }
        }
        if (cheapest.empty()) return false;
        if (const GameBlock* next = NextBlock()) {
            const std::string share = PrintBigInteger::Divide(next->BlockCost.Amount, std::to_string(savingShare));
            // With the next block at 5000 the limit is 500: an upgrade for 500 is made, one for
            // 501 is not. The limit holds for each upgrade by itself, not for their sum, and falls
            // away when no block is open.
            if (PrintBigInteger::Compare(cheapest, share) > 0) return false;
        }
        if (cheapestHair) {
            cheapestHair->Upgrade();
        } else {
            cheapestBlock->Upgrade();
        }
        return true;
    }

    Driver& driver;
    std::ostream& output;
    const bool watchesAds;
    GameBuilderPimsyPresentSettings& present;
    GameBuilderOfflineRewardSettings& offline;
    std::set<int> owned, opened;
    std::map<std::string, int> taken;
    std::map<std::string, long long> gemsFrom;
    // Starts at what is held when the bot is made, so gems from before the run are credited to
    // nothing.
    long long gemsSeen = Gems();
    int adsWatched = 0, gemsSpent = 0;
    bool watchedThisGlance = false;
    std::vector<double> featureTimes;
    bool soldAWig = false;
    bool idleReported = false;
    double idleSince = Seconds(), longestIdle = 0;
    double lastBought = Seconds();
};

}  // namespace

void PlayLikeABot(Driver& driver, double seconds, bool watchesAds, std::ostream& output) {
    Bot bot(driver, watchesAds, output);
    // The end is counted from the current frame, so several runs can follow one another in a
    // session. It is checked only between steps, so the last step may run past it.
    const std::uint64_t lastFrame = Time::Frame() + static_cast<std::uint64_t>(seconds / Driver::frameSeconds);
    while (Time::Frame() < lastFrame && !bot.Done() && !driver.HasQuit()) bot.Step();
    bot.Report();
}

void WriteSavedGame(const std::string& file) {
    // Parsed before the file is opened, so data that cannot be read throws without emptying an
    // existing file. The ordered form keeps the keys in the order of the store.
    const auto saved = nlohmann::ordered_json::parse(UserManager::Instance->GetCloudData());
    std::ofstream out(file);
    out << saved.dump(1) << '\n';
    if (!out) throw std::runtime_error("Cannot write " + file + ".");
}
