#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

// A tune or a sound effect: an Ogg Vorbis file.
class AudioClip final : public Asset {
public:
    // Throws if the file is not Ogg Vorbis.
    static std::unique_ptr<Asset> Load(const std::string& file);

    // In seconds.
    float Length() const { return length; }
    // The file as it is on disk. The mixer shares it for as long as it may play it.
    const std::shared_ptr<const std::string>& Encoded() const { return encoded; }

private:
    std::shared_ptr<const std::string> encoded;
    float length = 0;
};
