/*
 * Takes the sounds asked for since the last call, optionally writes them all to a file, then drops
 * those left out and summarises the rest as JSON.
 */
#include "playtest/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

std::string Sounds(const std::string& file) {
    std::vector<Audio::Sounding> sounded = Audio::TakeSounded();
    if (!file.empty()) {
        std::ofstream out(file);
        if (!out) throw std::runtime_error(fmt::format("cannot write {}", file));
        // Times in the file count from the first sound, left out or not.
        const double start = sounded.empty() ? 0 : sounded.front().at;
        for (const Audio::Sounding& sound : sounded) {
            out << fmt::format("{:.3f} {} {:.3f}{}\n", sound.at - start, sound.clip, sound.volume,
                               sound.left ? " left" : "");
        }
    }
    // Must follow the writing of the file, which lists these too.
    const auto left = std::erase_if(sounded, [](const Audio::Sounding& sound) { return sound.left; });

    std::map<std::string, int> counts;
    std::vector<std::pair<double, int>> edges;  // Starts and ends, for the most at once.
    for (const Audio::Sounding& sound : sounded) {
        ++counts[sound.clip];
        edges.emplace_back(sound.at, 1);
        edges.emplace_back(sound.at + Assets::Get<AudioClip>(sound.clip).Length(), -1);
    }
    // At equal times -1 sorts before 1, so a clip that ends at 2.0 and another that starts at 2.0
    // count as one at once, not two.
    std::ranges::sort(edges);
    int atOnce = 0;
    int most = 0;
    for (const auto& [at, change] : edges) most = std::max(most, atOnce += change);

    std::string clips;
    for (const auto& [clip, count] : counts) {
        // Shows only what follows the last slash; without one, npos plus 1 wraps to 0 and the
        // whole name stays.
        clips += fmt::format("{}\"{}\": {}", clips.empty() ? "" : ", ", clip.substr(clip.find_last_of('/') + 1), count);
    }
    return fmt::format(R"({{"sounds": {}, "left": {}, "mostAtOnce": {}, "clips": {{{}}}}})", sounded.size(), left, most,
                       clips);
}
