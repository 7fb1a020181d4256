/*
 * Loads small linked assets and checks that each path gives one shared instance, that assets may
 * refer to each other in a circle and that a folder can be listed. Link holds a pointer to another
 * Link, which the content fills either with a path or with an object written in place.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

// An asset that points at another of its kind.
struct Link final : Asset {
    static void Describe(Schema<Link>& schema) {
        schema.Field("next", &Link::next);
        schema.Field("label", &Link::label);
    }
    Link* next = nullptr;
    std::string label;
};

class AssetTest : public EngineTest {
protected:
    AssetTest() {
        // Registered before the content is used, as the files name their class as Link.
        TypeRegistry::Get().Add<Link>();
        // The files b and a point at each other, so loading either one leads back to itself. An
        // instance has to be known under its path before its fields are all filled, or this would
        // not end.
        AddContent("Chain/b.json", R"({ "class": "Link", "next": "Chain/a", "label": "b" })");
        AddContent("Chain/a.json", R"({ "class": "Link", "next": "Chain/b", "label": "a" })");
        AddContent("Chain/Inner/c.json", R"({ "class": "Link", "next": { "class": "Link", "label": "in place" } })");
    }
};

TEST_F(AssetTest, OneInstancePerPathWhoeverAsksAndCyclesCloseOnThemselves) {
    Link& a = Assets::Get<Link>("Chain/a");
    EXPECT_EQ(&a, Assets::Find<Link>("Chain/a"));
    ASSERT_TRUE(a.next);
    EXPECT_EQ(a.next->label, "b");
    EXPECT_EQ(a.next->next, &a);

    a.label = "changed";
    EXPECT_EQ(Assets::Get<Link>("Chain/b").next->label, "changed") << "mutable, and shared";

    const Link& c = Assets::Get<Link>("Chain/Inner/c");
    ASSERT_TRUE(c.next);
    EXPECT_EQ(c.next->label, "in place");
    EXPECT_FALSE(Assets::Find<Link>("Chain/nothing"));
    EXPECT_FALSE(Assets::Find<Template>("Chain/a")) << "not of the class asked for";
}

TEST_F(AssetTest, AFolderListsItsAssetsInPathOrder) {
    std::vector<std::string> paths;
    for (const Link* link : Assets::InFolder<Link>("Chain")) paths.push_back(link->Path());
    // Folders below are included, and Inner comes first because capitals sort before small
    // letters. The Link written in place inside c has no file of its own and is not listed.
    EXPECT_EQ(paths, (std::vector<std::string>{"Chain/Inner/c", "Chain/a", "Chain/b"}));
}

}  // namespace
