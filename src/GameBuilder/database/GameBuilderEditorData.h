#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

template <class T>
class Schema;

// Says where the database lies.
class GameBuilderEditorData final : public Asset {
public:
    static constexpr std::string_view assetPath = "EditorData/GameBuilderEditorData";

    static void Describe(Schema<GameBuilderEditorData>& schema);

    // The data tool's resource folder; the game itself needs only the database path.
    std::string ResourcePath;
    std::string DatabasePath = "Database/";
};
