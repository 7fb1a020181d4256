/*
 * Maps asset paths to files, makes assets from them and fills those in from a queue. Index records
 * the files; Load and LoadFolder call Make, which runs a file loader or queues parsed data, and
 * then ReadQueue. Reading an item can come back through Refer and ReferInline, which only make
 * assets and lengthen the queue that is being worked off. OnLoaded follows once the queue is
 * empty. Errors gather in one list, which ReadQueue logs unless LoadAndCheckAll is collecting them
 * for its caller.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace fs = std::filesystem;

namespace {

// Ends the recursion of Flatten when files extend each other in a circle. A chain may take 32
// steps; the file reached by the last must not extend another.
constexpr int maxExtendsDepth = 32;

// Never destroyed at exit: assets may hold on to systems that are gone by then.
AssetStore* store = nullptr;

// "A/b#c.d" gives "A/b"; a path without '#' comes back whole. The result points into the argument,
// so it must not outlive it.
std::string_view FilePart(std::string_view path) {
    return path.substr(0, path.find('#'));
}

// A mistake pasted twice, or lost to a second member of the same name, is easily made and hard to see.
const Data* FindRepeatedMember(const Data& data) {
    for (const Data& item : data.items) {
        // Of two members with the same key, Find can return only one, so the other fails this
        // comparison of addresses. Lists are merely searched for records inside them.
        if (data.Is(Data::Kind::Record) && data.Find(item.key) != &item) return &item;
        if (const Data* inner = FindRepeatedMember(item)) return inner;
    }
    return nullptr;
}

}  // namespace

AssetStore& AssetStore::Get() {
    // Made on first use, so a Get after Close begins with an empty store. Close destroys the
    // assets too, and pointers to them end there.
    if (!store) store = new AssetStore;
    return *store;
}

void AssetStore::Close() {
    delete store;
    store = nullptr;
}

void AssetStore::Index(const std::string& folder) {
    if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
    // Joining with an empty name makes the root end in a separator, so cutting it off leaves
    // "Art/x.svg" without a leading slash, and a folder "content2" does not pass for "content".
    const std::string root = (fs::path(folder) / "").string();
    // With an error code, a folder that cannot be opened yields no entries instead of an
    // exception.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ignored)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".json" && !TypeRegistry::Get().FindLoader(extension)) continue;
        const std::string onDisk = entry.path().string();
        const std::string relative = onDisk.substr(root.size());
        File& file = files[relative.substr(0, relative.size() - extension.size())];
        // "Art/x.json" and "Art/x.svg" both become "Art/x". Within one folder that is an error;
        // from a folder indexed earlier it is an ordinary override.
        if (file.onDisk.starts_with(root) && file.onDisk != onDisk) {
            Report(nullptr, file.shown, {}, fmt::format("has the same path as content/{}", relative));
        }
        // A file that is already parsed keeps its entry, and so does one that is indexed again
        // unchanged. Otherwise the entry is replaced whole.
        if (file.onDisk != onDisk && !file.parsed) file = {onDisk, "content/" + relative, extension};
    }
}

std::string AssetStore::FilePath(std::string_view relative) const {
    std::error_code ignored;
    // Goes from the last folder to the first, so that a later one wins here as it does in Index.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        const fs::path file = fs::absolute(fs::path(*folder) / relative, ignored);
        if (fs::exists(file, ignored)) return file.lexically_normal().string();
    }
    return {};
}

Asset* AssetStore::Load(std::string_view path) {
    const auto found = files.find(path);
    if (found == files.end()) return nullptr;
    Asset* asset = Make(found->first, found->second);
    // Returns at once if the queue is already being read, so an asset loaded from within a reader
    // may not be filled in yet.
    ReadQueue();
    return asset;
}

std::vector<Asset*> AssetStore::LoadFolder(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Art" from matching "Artist/x". The map is sorted, so all paths with the
    // prefix stand together, and an empty prefix takes in everything.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<Asset*> found;
    for (auto each = files.lower_bound(prefix); each != files.end() && each->first.starts_with(prefix); ++each) {
        if (Asset* asset = Make(each->first, each->second)) found.push_back(asset);
    }
    ReadQueue();
    return found;
}

std::vector<std::string> AssetStore::LoadAndCheckAll() {
    collectsErrors = true;
    LoadFolder("");
    const auto guarded = [this](const Asset* asset, auto check) {
        ContentCheck findings(asset, {});
        try {
            check(findings);
        } catch (const std::exception& error) {
            findings.Error({}, error.what());
        }
    };
    // Checks may rely on complete content, so a single error so far skips them all. Loaded returns
    // a copy of the list, which stays valid if a check loads more.
    if (errors.empty()) {
        for (const Asset* asset : Loaded()) guarded(asset, [&](ContentCheck& findings) { asset->Check(findings); });
        for (const TypeRegistry::Check check : TypeRegistry::Get().Checks()) guarded(nullptr, check);
    }
    collectsErrors = false;
    return std::exchange(errors, {});
}

std::vector<Asset*> AssetStore::Loaded() const {
    std::vector<Asset*> all;
    for (const auto& asset : assets) all.push_back(asset.get());
    return all;
}

std::vector<Asset*> AssetStore::ReferencedBy(const Asset& asset) const {
    const auto found = references.find(&asset);
    return found == references.end() ? std::vector<Asset*>() : found->second;
}

Asset* AssetStore::Refer(const Asset& from, std::string_view path, std::string& problem) {
    const auto found = files.find(path);
    if (found == files.end()) {
        problem = fmt::format("no asset \"{}\"", path);
        return nullptr;
    }
    Asset* asset = Make(found->first, found->second);
    if (asset) {
        // Added once per mention, so an asset referred to twice is listed twice.
        references[&from].push_back(asset);
    } else {
        problem = fmt::format("\"{}\" {}", path, IsAbstract(found->second) ? "is abstract" : "cannot be read");
    }
    return asset;
}

Asset* AssetStore::ReferInline(const Asset& from, std::string_view place, const Data& data, const std::type_info& usual,
                               std::string& problem) {
    // The first step inside a file is set off by '#', deeper ones by a dot: "A/b#c", then
    // "A/b#c.d".
    const char* joint = from.Path().find('#') == std::string::npos ? "#" : ".";
    Asset* asset = MakeFromData(fmt::format("{}{}{}", from.Path(), joint, place), data, usual, problem);
    if (asset) references[&from].push_back(asset);
    return asset;
}

const Data* AssetStore::Source(std::string_view path) {
    const auto found = files.find(path);
    return found == files.end() ? nullptr : Source(found->second);
}

const Data* AssetStore::Source(File& file) {
    // Marked before parsing, so a broken file is read and reported once and gives null from then
    // on.
    if (file.extension == ".json" && !std::exchange(file.parsed, true)) {
        std::ostringstream text;
        text << std::ifstream(file.onDisk).rdbuf();
        std::string problem;
        file.source = Data::Parse(text.view(), problem, Data::Comments::Allowed, file.shown);
        if (file.source && !file.source->Is(Data::Kind::Record)) {
            problem = "expected a record";
            file.source.reset();
        } else if (const Data* repeated = file.source ? FindRepeatedMember(*file.source) : nullptr) {
            problem = fmt::format("\"{}\" is given twice in one record", repeated->key);
        }
        if (!problem.empty()) Report(nullptr, file.shown, {}, problem);
    }
    return file.source ? &*file.source : nullptr;
}

bool AssetStore::IsAbstract(File& file) {
    const Data* source = Source(file);
    // Looks at the file's own text, not at what it extends: the child of an abstract file is not
    // abstract through it.
    const Data* mark = source ? source->Find("abstract") : nullptr;
    return mark && mark->number != 0;
}

Asset* AssetStore::Make(const std::string& path, File& file) {
    // Set before any work: a failed file is not tried again, and the layers file, which asks for
    // itself below, gets null back and carries on instead of recursing forever.
    if (std::exchange(file.made, true)) return file.asset;

    // Reading an object looks up its layers, so those stand first in the queue.
    if (const auto layers = files.find(LayerSettings::assetPath); layers != files.end()) {
        Make(layers->first, layers->second);
    }

    std::string problem;
    if (const TypeRegistry::FileLoader loader = TypeRegistry::Get().FindLoader(file.extension)) {
        try {
            file.asset = Keep(path, loader(file.onDisk));
        } catch (const std::exception& error) {
            problem = error.what();
        }
    } else if (Source(file) && !IsAbstract(file)) {
        file.asset = MakeFromData(path, *file.source, typeid(Template), problem);
    }
    if (!problem.empty()) Report(nullptr, file.shown, {}, problem);
    return file.asset;
}

Asset* AssetStore::MakeFromData(std::string path, const Data& data, const std::type_info& usual, std::string& problem) {
    // Done for templates too, although their flat form is dropped: it finds a missing base or a
    // cycle, and shows whether a class is named anywhere along the chain.
    std::optional<Data> flat = Flatten(data, problem);
    if (!flat) return nullptr;

    const std::optional<Data> named = flat->Take("class");
    if (!named && usual == typeid(Template)) {
        // Templates extend each other object by object, which the builder does from the unflattened text.
        unread.push_back({Keep(std::move(path), std::make_unique<Template>()), data});
        return unread.back().asset;
    }

    const TypeRegistry& types = TypeRegistry::Get();
    const TypeRegistry::Entry* entry = named ? types.Find(named->text) : types.Find(usual);
    std::unique_ptr<Tracked> made(entry ? entry->create() : nullptr);
    // The cast also gives null for a null pointer, so an unknown class and one that is no asset
    // end in the same message.
    if (!dynamic_cast<Asset*>(made.get())) {
        problem = fmt::format("no asset class \"{}\"", named ? named->text : ClassName(usual));
        return nullptr;
    }
    Asset* asset = Keep(std::move(path), std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
    unread.push_back({asset, std::move(*flat)});
    return asset;
}

std::optional<Data> AssetStore::Flatten(const Data& data, std::string& problem, int depth) {
    Data own = data;
    // Taken out at each level, so the mark of a base never reaches the merged record.
    own.Take("abstract");
    const std::optional<Data> extends = own.Take("extends");
    if (!extends) return own;

    const Data* base = Source(extends->text);
    if (!base || depth == maxExtendsDepth) {
        problem = fmt::format("extends: {} \"{}\"", base ? "a cycle through" : "no readable file", extends->text);
        return std::nullopt;
    }
    std::optional<Data> flat = Flatten(*base, problem, depth + 1);
    if (flat) flat->Merge(own);
    return flat;
}

Asset* AssetStore::Keep(std::string path, std::unique_ptr<Asset> asset) {
    asset->path = std::move(path);
    // The vector may grow, but the assets themselves stay where they are, so the returned pointer
    // remains good. The position in it also decides the turn for OnLoaded.
    return assets.emplace_back(std::move(asset)).get();
}

void AssetStore::Read(Unread& item) {
    if (auto* blueprint = dynamic_cast<Template*>(item.asset)) return templates.Build(*blueprint, item.data);
    Asset& asset = *item.asset;
    // The entry must exist: only MakeFromData fills the queue, with assets it created through the
    // registry.
    ContentReader(asset).ReadFields(InstanceOf(asset), *TypeRegistry::Get().Find(typeid(asset))->info, item.data);
}

void AssetStore::ReadQueue() {
    if (reading) return;
    const auto guarded = [this](Asset* asset, auto step) {
        try {
            step();
        } catch (const std::exception& error) {
            Report(asset, {}, {}, error.what());
        }
    };

    reading = true;
    // Reading may append to the queue. A deque leaves its front item in place then, and the item
    // is removed only after it has been read. One that throws is reported and the rest go on.
    for (; !unread.empty(); unread.pop_front()) guarded(unread.front().asset, [&] { Read(unread.front()); });
    reading = false;

    // Half-read content is not set up: it may lack what its classes require.
    const bool sound = errors.empty();
    while (announced < assets.size()) {
        // Counted before the call, so if OnLoaded loads something, the inner ReadQueue goes on
        // with the next asset and repeats none. Assets passed over because of errors are counted
        // too and do not get the call later.
        Asset* asset = assets[announced++].get();
        if (sound) guarded(asset, [&] { asset->OnLoaded(); });
    }
    if (collectsErrors) return;
    for (const std::string& error : std::exchange(errors, {})) Log::Error("{}", error);
}

void AssetStore::Report(const Asset* asset, std::string_view origin, std::string_view place, std::string_view message) {
    std::string_view own;
    std::string fullPlace(place);
    if (asset) {
        const std::string_view path = asset->Path();
        const std::string_view file = FilePart(path);
        if (const auto found = files.find(file); found != files.end()) own = found->second.shown;
        // For the asset "A/b#c" and the place "d" this gives "c.d".
        if (file != path)
            fullPlace = fmt::format("{}{}{}", path.substr(file.size() + 1), place.empty() ? "" : ".", place);
    }
    if (origin.empty()) origin = own.empty() ? "content" : own;

    std::string error = fmt::format("{}: {}{}{}", origin, fullPlace, fullPlace.empty() ? "" : ": ", message);
    if (!own.empty() && own != origin) error += fmt::format(" (as used by {})", own);
    // Outside a read no one is about to empty the list, so an asset's error is logged right away.
    // One without an asset, as from Index, waits for the next ReadQueue.
    if (!reading && !collectsErrors && asset) return Log::Error("{}", error);
    if (std::ranges::find(errors, error) == errors.end()) errors.push_back(std::move(error));
}
