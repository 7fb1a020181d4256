/*
 * Measures what saving costs for a player with a full set of progress, once through UserManager
 * down to the preferences and once as text only. FinishTown fills the two documents, the single
 * values in s and the record lists in sl, and both benchmarks use it, so the gap between their
 * times is the share of everything but the writing of text.
 */
#include <benchmark/benchmark.h>

#include "GameBuilder/user/UserManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SavedDocument.h"
#include "engine/platform/Folders.h"
#include "launch/RegisterGame.h"

namespace {

// Record is deduced from the list alone, which lets callers pass a braced list of fields. Each
// entry is a separate copy, so ids repeat within a list.
template <class Record>
void Add(RecordList<Record>& list, int count, Record record) {
    for (int i = 0; i < count; ++i) list.push_back(std::make_shared<Record>(record));
}

// The progress of a player who has everything: about 340 records, times `scale`.
void FinishTown(UserManager& user, int scale) {
    UserManager::S& s = user.s;
    UserManager::SL& sl = user.sl;
    s.accessDate = "2026-12-29 00:00:00";
    s.setting.language = "English";
    s.tutorial.clearIds.assign(30, 7);
    s.music.favoritesBGMIds = {1, 2, 3, 4, 5, 6};
    s.monopoly.completeRewardIndexes = {0, 1, 2, 3};
    s.hairSpeedUp.endTime = s.station.endTime = "5248799998420000000";
    // Amounts are text: these 36 digits would not fit a 64-bit integer. Currencies and
    // hairProduces ignore the scale, so scale 1 gives 344 records and scale 2 gives 665.
    Add(sl.currencies, 3, {1, "918273645546372819283746556473829100"});
    Add(sl.resources, 10 * scale, {3, 250});
    Add(sl.blocks, 50 * scale, {10, 437, 1});
    Add(sl.openAreas, 15 * scale, {20, 1});
    Add(sl.hairs, 30 * scale, {30, 212});
    Add(sl.hairProduces, 20, {30, 1, "73829100564738291", true});
    Add(sl.rooms, 6 * scale, {40, 41, {42, 43, 44, 45}});
    Add(sl.roomThemes, 15 * scale, {41, 1, {50, 51, 52, 53, 54}});
    Add(sl.roomCharacters, 25 * scale, {42, 1, 1});
    Add(sl.roomDecorations, 40 * scale, {50, 1, 1});
    Add(sl.quests, 40 * scale, {60, 0, 5, {0, 1, 2, 3, 4}, {61, 0, 18000}});
    Add(sl.bgms, 10 * scale, {70, 1});
    Add(sl.shopItems, 15 * scale, {80, 1, 3});
    Add(sl.skins, 15 * scale, {90, 1});
    Add(sl.npcSkins, 10 * scale, {100, 91});
    Add(sl.collections, 10 * scale, {110, 1});
    Add(sl.customers, 15 * scale, {120, 5000, 1, "5248799998420000000"});
    Add(sl.notices, 10 * scale, {130, 1});
    Add(sl.eventNotices, 5 * scale, {140, 0});
}

// Writing both documents of a finished town to the store, as every change does.
void SaveFinishedTown(benchmark::State& state) {
    // The game's types are registered and the content opened before the user is initialised.
    RegisterGame();
    Assets::Open({Folders::ShippedContent()});
    Object& holder = Object::Create("User");
    UserManager& user = holder.Add<UserManager>();
    user.Init();
    FinishTown(user, static_cast<int>(state.range(0)));
    // One save outside the timing puts both documents into the preferences, where the size counter
    // reads them.
    user.SaveData();
    state.counters["bytes"] = static_cast<double>(Prefs::GetString("s").size() + Prefs::GetString("sl").size());
    for (auto _ : state) user.SaveData();
    Engine::Reset();
    // The store outlives the engine's objects, so it is emptied for the next run's Init.
    Prefs::DeleteAll();
    Assets::Close();
}
BENCHMARK(SaveFinishedTown)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same without the store: the text alone.
void WriteFinishedTown(benchmark::State& state) {
    // Neither Init nor the content is needed here, as the documents are filled by hand and written
    // directly.
    Object& holder = Object::Create("User");
    UserManager& user = holder.Add<UserManager>();
    FinishTown(user, static_cast<int>(state.range(0)));
    std::string text;
    for (auto _ : state) {
        // The one string is reused, so its buffer is normally grown in the first pass and later
        // passes measure writing rather than allocation.
        text.clear();
        SavedDocument::Write(text, user.s);
        text.clear();
        SavedDocument::Write(text, user.sl);
        // Keeps the compiler from dropping text that nobody reads.
        benchmark::DoNotOptimize(text.data());
    }
    Engine::Reset();
}
BENCHMARK(WriteFinishedTown)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
