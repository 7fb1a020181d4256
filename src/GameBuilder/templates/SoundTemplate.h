#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class AudioClip;

// A sound effect.
class SoundTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<SoundTemplate>& schema);
    void Check(ContentCheck& check) const override;

    // Plays the first clip, or any of them with UseRandomPlay.
    void Play() const;

    bool UseRandomPlay = false;
    std::vector<AudioClip*> AudioClips;
};
