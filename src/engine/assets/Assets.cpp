/*
 * Passes calls on to the single AssetStore, which holds all the state; before Open it is simply
 * empty, and lookups find nothing.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"

void Assets::Open(const std::vector<std::string>& folders) {
    // Comes first so that no file or asset of the old store carries over; pointers to earlier
    // assets are invalid from here on. The folders then go in as ordered, since Index lets later
    // files replace earlier ones.
    AssetStore::Close();
    for (const std::string& folder : folders) AssetStore::Get().Index(folder);
}

void Assets::Close() {
    AssetStore::Close();
}

std::vector<std::string> Assets::LoadAll() {
    return AssetStore::Get().LoadAndCheckAll();
}

Asset* Assets::FindAny(std::string_view path) {
    return AssetStore::Get().Load(path);
}

std::vector<Asset*> Assets::AllIn(std::string_view folder) {
    return AssetStore::Get().LoadFolder(folder);
}

std::vector<Asset*> Assets::Loaded() {
    return AssetStore::Get().Loaded();
}

std::vector<Asset*> Assets::ReferencedBy(const Asset& asset) {
    return AssetStore::Get().ReferencedBy(asset);
}

std::string Assets::FilePath(std::string_view relative) {
    return AssetStore::Get().FilePath(relative);
}
