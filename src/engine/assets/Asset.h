#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"

class ContentCheck;
template <class T>
class Schema;

// A piece of content: one mutable instance per path for the whole process, so plain pointers to assets stay good.
class Asset : public Tracked {
public:
    // "Database/Blocks/wool-mill". An asset written inside another has that one's path and its place in it.
    const std::string& Path() const { return path; }
    // The last step of the path.
    std::string_view Name() const;

    // Copies every described field from another asset of the same class.
    void CopyFieldsFrom(const Asset& other);

    // Called when this asset and all it refers to have been read.
    virtual void OnLoaded() {}
    // Reports what the field descriptions cannot tell. Only called on content that was read without an error.
    virtual void Check(ContentCheck&) const {}
    // Begins any slow preparation in the background, and says whether it is done. A loading scene waits for this.
    virtual bool Prepare() { return true; }

private:
    friend class AssetStore;

    std::string path;
};
