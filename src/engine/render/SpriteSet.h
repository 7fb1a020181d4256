#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

class Sprite;

// A look: sprites by category and label. It may include other sets; the later wins, and its own sprites over all.
class SpriteSet final : public Asset {
public:
    static void Describe(Schema<SpriteSet>& schema);
    void Check(ContentCheck& check) const override;

    // Null if there is none.
    Sprite* Find(std::string_view category, std::string_view label) const;
    // In label order, where "2" comes before "10".
    std::vector<std::string> Labels(std::string_view category) const;
    std::vector<Sprite*> Sprites(std::string_view category) const;

private:
    using Category = std::map<std::string, Sprite*, std::less<>>;

    // Visits this set and those it includes, the strongest first, until the visitor returns true.
    template <class Visit>
    bool Search(const Visit& visit, int depth = 0) const;

    std::vector<SpriteSet*> include;
    std::map<std::string, Category, std::less<>> sprites;
};
