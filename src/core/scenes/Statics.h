#pragma once

// What outlives even a restart through the logo scene.
struct Statics {
    static constexpr int introSceneId = 0;
    static constexpr int townSceneId = 1;
    static constexpr int roomSceneId = 2;
    // The scene whose controller started last; the town tells a first entry from a return by it.
    static inline int SCENE_ID = introSceneId;

    // World units that a touch may travel and still be a click on a block.
    static constexpr float BLOCK_CLICK_THRESHOLD = 1.0f;
};

namespace SceneNames {

inline constexpr const char* logo = "LogoScene";
inline constexpr const char* intro = "IntroScene";
inline constexpr const char* town = "MainScene";
inline constexpr const char* room = "RoomScene";

}  // namespace SceneNames
