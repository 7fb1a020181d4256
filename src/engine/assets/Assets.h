#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

// The content folder. An asset's path is its file's path without the folder and the ending.
namespace Assets {

// Forgets every asset and looks into these folders; where two hold the same path, the later wins.
void Open(const std::vector<std::string>& folders);
// Forgets every asset. No object may be left.
void Close();

// Reads and checks all content, and returns every error with its file and place. Anything read later, or without
// this, logs its errors instead.
std::vector<std::string> LoadAll();

// The asset at a path, or null if there is none.
Asset* FindAny(std::string_view path);
// Every asset in a folder and below it, in path order.
std::vector<Asset*> AllIn(std::string_view folder);
// Every asset read so far, those written inside others included.
std::vector<Asset*> Loaded();
// The assets that one's own file refers to.
std::vector<Asset*> ReferencedBy(const Asset& asset);
// Where a file that is not an asset (a page to open) lies on disk; empty if it does not exist.
std::string FilePath(std::string_view relative);

// The asset at a path, or null if there is none of that class.
template <class T>
T* Find(std::string_view path) {
    return dynamic_cast<T*>(FindAny(path));
}

// The asset at a path; throws if there is none of that class.
template <class T>
T& Get(std::string_view path) {
    if (T* asset = Find<T>(path)) return *asset;
    throw std::runtime_error("no asset \"" + std::string(path) + "\" of the class asked for");
}

// Those of the assets that are of one class.
template <class T>
std::vector<T*> OfClass(const std::vector<Asset*>& assets) {
    std::vector<T*> found;
    for (Asset* asset : assets) {
        if (T* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
    }
    return found;
}

// Every asset of a class in a folder and below it, in path order.
template <class T>
std::vector<T*> InFolder(std::string_view folder) {
    return OfClass<T>(AllIn(folder));
}

}  // namespace Assets
