/*
 * Every question about a set is a visitor given to Search, which goes depth first through the set
 * itself and then its includes from last to first. Find stops at the first hit, which is therefore
 * the strongest, while Labels never stops and so gathers from all of them.
 */
#include "engine/render/SpriteSet.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"

namespace {

// Stops a search of sets that include each other; Check reports those.
constexpr int mostDepth = 8;

// A label as its text and the number it ends in, the shorter number first.
auto LabelRank(std::string_view label) {
    // For a label of digits alone the search gives npos, and adding 1 wraps it to 0, leaving an
    // empty text. "walk2" ranks as ("walk", 5) and "walk10" as ("walk", 6), so 2 comes first; the
    // label itself settles equal lengths.
    const std::size_t digits = label.find_last_not_of("0123456789") + 1;
    return std::tuple(label.substr(0, digits), label.size(), label);
}

}  // namespace

void SpriteSet::Describe(Schema<SpriteSet>& schema) {
    schema.Field("include", &SpriteSet::include);
    schema.Field("sprites", &SpriteSet::sprites);
}

template <class Visit>
bool SpriteSet::Search(const Visit& visit, int depth) const {
    if (visit(*this)) return true;
    return depth < mostDepth && std::any_of(include.rbegin(), include.rend(), [&](const SpriteSet* included) {
               return included && included->Search(visit, depth + 1);
           });
}

void SpriteSet::Check(ContentCheck& check) const {
    // Looks for a set within reach that lists this one. A circle further down that does not pass
    // through this set is not reported here.
    const bool circular = Search([this](const SpriteSet& set) { return std::ranges::count(set.include, this) > 0; });
    check.Require(!circular, "include", "the set includes itself");
}

Sprite* SpriteSet::Find(std::string_view category, std::string_view label) const {
    Sprite* sprite = nullptr;
    Search([&](const SpriteSet& set) {
        const auto labels = set.sprites.find(category);
        if (labels == set.sprites.end()) return false;
        const auto found = labels->second.find(label);
        if (found == labels->second.end()) return false;
        // An entry that holds null also ends the search, and so hides the same label in an
        // included set.
        sprite = found->second;
        return true;
    });
    return sprite;
}

std::vector<std::string> SpriteSet::Labels(std::string_view category) const {
    std::vector<std::string> labels;
    Search([&](const SpriteSet& set) {
        if (const auto found = set.sprites.find(category); found != set.sprites.end()) {
            for (const auto& [label, sprite] : found->second) labels.push_back(label);
        }
        return false;
    });
    std::ranges::sort(labels, {}, LabelRank);
    // Equal labels are neighbours after the sort, which unique relies on.
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
    return labels;
}

std::vector<Sprite*> SpriteSet::Sprites(std::string_view category) const {
    std::vector<Sprite*> found;
    // Asking Find again picks the strongest set's sprite for a label that several sets have.
    for (const std::string& label : Labels(category)) found.push_back(Find(category, label));
    return found;
}
