#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Data.h"
#include "engine/scene/TemplateBuilder.h"

// Owns the assets and turns files into them; the game goes through Assets. An asset is made as soon as it is named and
// its fields are read later, from a queue, so references may form cycles and chains of any length.
class AssetStore {
public:
    static AssetStore& Get();
    static void Close();

    // Adds the files below a folder to what can be loaded.
    void Index(const std::string& folder);
    std::string FilePath(std::string_view relative) const;

    // The finished asset at a path, or null.
    Asset* Load(std::string_view path);
    std::vector<Asset*> LoadFolder(std::string_view folder);
    std::vector<std::string> LoadAndCheckAll();
    std::vector<Asset*> Loaded() const;
    std::vector<Asset*> ReferencedBy(const Asset& asset) const;

    // ---- For the readers

    // The asset at a path, perhaps not read yet. Null, with the reason in `problem`, if it cannot be had.
    Asset* Refer(const Asset& from, std::string_view path, std::string& problem);
    // The same for an asset written inside another; its class is `usual` unless it names one.
    Asset* ReferInline(const Asset& from, std::string_view place, const Data& data, const std::type_info& usual,
                       std::string& problem);
    // A JSON file as it is written, or null.
    const Data* Source(std::string_view path);

    // Notes an error in an asset. `origin` is the file that holds the mistake, if that is another.
    void Report(const Asset* asset, std::string_view origin, std::string_view place, std::string_view message);

private:
    struct File {
        std::string onDisk;
        std::string shown;  // "content/Art/x.svg"
        std::string extension;
        bool parsed = false;
        std::optional<Data> source;
        bool made = false;
        Asset* asset = nullptr;
    };
    struct Unread {
        Asset* asset;
        Data data;
    };

    const Data* Source(File& file);
    bool IsAbstract(File& file);
    Asset* Make(const std::string& path, File& file);
    Asset* MakeFromData(std::string path, const Data& data, const std::type_info& usual, std::string& problem);
    std::optional<Data> Flatten(const Data& data, std::string& problem, int depth = 0);
    Asset* Keep(std::string path, std::unique_ptr<Asset> asset);
    void Read(Unread& item);
    void ReadQueue();

    std::vector<std::string> folders;
    std::map<std::string, File, std::less<>> files;
    std::vector<std::unique_ptr<Asset>> assets;
    std::unordered_map<const Asset*, std::vector<Asset*>> references;
    TemplateBuilder templates;
    std::deque<Unread> unread;
    std::size_t announced = 0;  // How many of the assets have had OnLoaded.
    std::vector<std::string> errors;
    bool reading = false;
    bool collectsErrors = false;
};
