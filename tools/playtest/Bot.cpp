#include "playtest/Bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/base/Time.h"
#include "engine/scene/Stage.h"
#include "playtest/Driver.h"
#include "world/blocks/BuildBox.h"
#include "world/hair/HairManager.h"

namespace {

// How often the bot looks at the town, as a player who keeps it in view would.
constexpr float glance = 1.0f;
// What share of the next block's price it spends on upgrades while it saves for that block.
constexpr int savingShare = 10;

std::string NameOf(const GameBuilderDatabaseEntry& entry) {
    if (!entry.entryName.empty()) return entry.entryName;
    const std::string& path = entry.Path();
    return path.substr(path.rfind('/') + 1);
}

class Bot {
public:
    Bot(Driver& driver, std::ostream& output) : driver(driver), output(output) {
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (block->HasEntry()) owned.insert(block->ID);
        }
        for (GameOpenArea* area : GameDatabase::Instance->OpenAreas()) {
            if (area->HasEntry()) opened.insert(area->ID);
        }
        // A town already played on has sold its wigs.
        soldAWig = owned.size() > StartingBlocks();
    }

    bool Done() const { return owned.size() == GameDatabase::Instance->Blocks().size(); }

    void Step() {
        SellTheStand();
        OpenCrates();
        OpenDistricts();
        NoteIdleness();
        while (BuyABlock()) {
        }
        while (Upgrade()) {
        }
        driver.Wait(glance);
    }

private:
    // Since the launch, so that the milestones of several runs in one session line up.
    static double Seconds() { return static_cast<double>(Time::Frame()) * Driver::frameSeconds; }

    void Milestone(const std::string& what) {
        const int seconds = static_cast<int>(Seconds());
        output << fmt::format("{:>3}:{:02}:{:02}  {}", seconds / 3600, seconds / 60 % 60, seconds % 60, what)
               << std::endl;
    }

    // The longest time in the first hour with nothing to buy, told when the hour is over.
    void NoteIdleness() {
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

    static bool SomethingToBuy() {
        for (const GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (block->Buyable() || block->Upgradable()) return true;
        }
        return std::ranges::any_of(GameDatabase::Instance->Hairs(),
                                   [](const GameHair* hair) { return hair->Upgradable(); });
    }

    void SellTheStand() {
        const std::vector<INewProduce*> shelf = HairManager::Instance->Produces();
        const std::size_t held = UserManager::Instance->sl.hairProduces.size();
        for (INewProduce* row : shelf) row->Sale();
        if (!soldAWig && UserManager::Instance->sl.hairProduces.size() < held) {
            soldAWig = true;
            Milestone("first wig sold");
        }
    }

    void OpenCrates() {
        for (const Object* root : Stage::Roots()) {
            for (BuildBox* crate : root->GetAllInChildren<BuildBox>()) {
                if (crate->State() == 1) crate->Click();
            }
        }
    }

    void OpenDistricts() {
        for (GameOpenArea* area : GameDatabase::Instance->OpenAreas()) {
            if (area->HasEntry() || !area->Unlocked()) continue;
            area->Unlock();
            if (!opened.insert(area->ID).second) continue;
            Milestone(fmt::format("district {} ({} of {})", NameOf(*area), opened.size(),
                                  GameDatabase::Instance->OpenAreas().size()));
        }
    }

    // The cheapest block not yet owned whose requirements are met.
    GameBlock* NextBlock() const {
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
        if (!block->HasEntry()) return false;
        owned.insert(block->ID);
        const std::size_t bought = owned.size() - StartingBlocks();
        std::string what = fmt::format("building {} ({} of {})", NameOf(*block), owned.size(),
                                       GameDatabase::Instance->Blocks().size());
        if (bought == 1) what = "first " + what;
        if (block->Type == BlockType::Function) what += ", a feature";
        if (Done()) what = "last " + what;
        Milestone(what);
        return true;
    }

    std::size_t StartingBlocks() const {
        std::size_t count = 0;
        for (GameBlock* block : GameDatabase::Instance->Blocks()) count += block->StartHave;
        return count;
    }

    // The cheapest upgrade it can pay, if that leaves enough saved for the next block.
    bool Upgrade() {
        GameBlock* cheapestBlock = nullptr;
        GameHair* cheapestHair = nullptr;
        std::string cheapest;
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (!block->Upgradable()) continue;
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
                cheapestBlock = nullptr;
            }
        }
        if (cheapest.empty()) return false;
        if (const GameBlock* next = NextBlock()) {
            const std::string share = PrintBigInteger::Divide(next->BlockCost.Amount, std::to_string(savingShare));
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
    std::set<int> owned, opened;
    bool soldAWig = false;
    bool idleReported = false;
    double idleSince = Seconds(), longestIdle = 0;
};

}  // namespace

void PlayLikeABot(Driver& driver, double seconds, std::ostream& output) {
    Bot bot(driver, output);
    const std::uint64_t lastFrame = Time::Frame() + static_cast<std::uint64_t>(seconds / Driver::frameSeconds);
    while (Time::Frame() < lastFrame && !bot.Done() && !driver.HasQuit()) bot.Step();
}

void WriteSavedGame(const std::string& file) {
    const auto saved = nlohmann::ordered_json::parse(UserManager::Instance->GetCloudData());
    std::ofstream out(file);
    out << saved.dump(1) << '\n';
    if (!out) throw std::runtime_error("Cannot write " + file + ".");
}
