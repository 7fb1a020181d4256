#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class AudioClip;
class Template;

// Objects shown together, and the sounds they start with.
class VisualEffectTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<VisualEffectTemplate>& schema);
    void Check(ContentCheck& check) const override;

    std::vector<Template*> Prefabs;
    std::vector<AudioClip*> AudioClips;
};
