/*
 * Builds objects from JSON templates and checks how extending, references and error messages work.
 * The fixture registers Pointer and a small Card template that others extend. Children are matched
 * by name, references are paths looked up within each copy, and event entries name a receiver, a
 * method and its argument. The last test opens a folder of broken templates and compares the
 * messages of loading them all.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Points at other objects of its template.
struct Pointer final : Component {
    // These names are the keys a template may use. The handles are filled from object paths and
    // the event from a text such as "Text:Object.SetActive(false)".
    static void Describe(Schema<Pointer>& schema) {
        schema.Field("target", &Pointer::target);
        schema.Field("box", &Pointer::box);
        schema.Field("onPoke", &Pointer::onPoke);
    }
    Handle<Object> target;
    Handle<BoxCollider> box;
    Event<> onPoke;
};

std::vector<std::string> Names(const Object& parent) {
    std::vector<std::string> names;
    for (const Object* child : parent.Children()) names.push_back(child->Name());
    return names;
}

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        TypeRegistry::Get().Add<Pointer>();
        // Registered for each test, since the templates below refer to it by path. The tests rely
        // on Title at (0, 1), Text inside Body and a box of size 1 by 1.
        AddContent("Templates/Test/Card.json", R"({ "BoxCollider": { "size": [1, 1] }, "children": [
            { "name": "Title", "position": [0, 1] },
            { "name": "Body", "children": [ { "name": "Text" } ] } ] })");
    }
};

TEST_F(TemplateTest, ExtendingChangesInheritedObjectsInPlaceAndAppendsOrInsertsNewOnes) {
    // Title and Body exist in the Card, so their entries change those objects. Back and Footer are
    // new: "before" puts one in front of Title, the other goes to the end.
    const Object& made = Spawn(R"({ "extends": "Templates/Test/Card", "BoxCollider": { "offset": [1, 0] },
        "children": [
          { "name": "Title", "scale": 2 },
          { "name": "Body", "children": [ { "name": "More" } ] },
          { "name": "Back", "before": "Title", "extends": "Templates/Test/Card", "BoxCollider": null },
          { "name": "Footer" } ] })");
    EXPECT_EQ(made.Name(), "Object1") << "named after its own file";
    EXPECT_THAT(Names(made), ElementsAre("Back", "Title", "Body", "Footer"));
    EXPECT_THAT(Names(*made.Find("Body")), ElementsAre("Text", "More"));
    // The position comes from the Card and the scale from this file. A field that is not mentioned
    // keeps its inherited value, and the same holds for the box's size and offset below.
    EXPECT_EQ(made.Find("Title")->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(made.Find("Title")->LocalScale(), Vec3(2));
    const BoxCollider& box = made.Require<BoxCollider>();
    EXPECT_EQ(box.size, Vec2(1));
    EXPECT_EQ(box.offset, Vec2(1, 0));

    const Object& nested = *made.Find("Back");
    // Back extends the Card as it stands in its own file, so it has none of the changes made
    // around it, such as Footer.
    EXPECT_THAT(Names(nested), ElementsAre("Title", "Body"));
    EXPECT_FALSE(nested.Get<BoxCollider>()) << "a component set to null is dropped";
}

TEST_F(TemplateTest, EachCopyPointsAtItsOwnObjectsAndCallsItsOwnReceivers) {
    // The raw string has its own delimiter because the event's text ends in a parenthesis and a
    // quote. The path "." means the object itself. Text and Body come from the extended Card,
    // although "extends" is written last.
    AddContent("Templates/Test/Pointing.json", R"json({ "Pointer": { "target": "Body/Text", "box": ".",
        "onPoke": "Text:Object.SetActive(false)" }, "extends": "Templates/Test/Card" })json");
    const Template& pointing = Assets::Get<Template>("Templates/Test/Pointing");
    Object& first = pointing.Instantiate();
    Object& second = pointing.Instantiate();
    const Pointer& pointer = second.Require<Pointer>();
    // Had the handles been copied as they are, the second copy would point into the original or
    // the first one.
    EXPECT_EQ(pointer.target.Get(), second.Find("Body/Text"));
    EXPECT_EQ(pointer.box.Get(), second.Get<BoxCollider>());
    // Raising the second copy's event must switch off its own Text and leave the first copy's
    // alone.
    pointer.onPoke.Raise();
    EXPECT_FALSE(second.Find("Body/Text")->IsActive());
    EXPECT_TRUE(first.Find("Body/Text")->IsActive());
    EXPECT_FALSE(pointing.Root().IsActive()) << "the original never comes to life";
}

TEST_F(TemplateTest, EveryMistakeIsNamedWithItsFileAndPlace) {
    TempFolder folder;
    // This one has no mistake and no message of its own. It gives the Unclear template two objects
    // named A.
    folder.Write("Templates/Good.json", R"({ "children": [ { "name": "A" }, { "name": "B" } ] })");
    folder.Write("Templates/Broken.json", R"({ "children": [ )");
    // Four mistakes in one object: a misspelt field, an unknown target, an unknown method and an
    // unknown class. Each must be reported, so loading may not stop at the first.
    folder.Write("Templates/Mistakes.json", R"({ "children": [ { "name": "Child",
        "BoxCollider": { "sise": [1, 1] },
        "Pointer": { "target": "Nobody", "onPoke": "Pointer.Vanish" },
        "Nonsense": {} } ] })");
    folder.Write("Templates/Unclear.json", R"({ "Pointer": { "target": "A" }, "children": [
        { "extends": "Templates/Good", "name": "One" }, { "extends": "Templates/Good", "name": "Two" } ] })");
    folder.Write("Templates/Lost.json", R"({ "extends": "Templates/Nowhere" })");
    folder.Write("Templates/Wrong.json", R"({ "position": "up" })");
    folder.Write("Templates/Sizes.json", R"({ "BoxCollider": { "size": [1, 2, 3, 4] } })");
    // From here on content is read from the temporary folder, so the messages come from the files
    // written above.
    Assets::Open({folder.Path()});
    // The text of Broken.json is 16 characters long, so the parser meets the end of input at
    // column 17. A reference matching two objects is refused with both full paths, where taking
    // the first would hide the doubt.
    const std::vector<testing::Matcher<const std::string&>> expected{
        "content/Templates/Broken.json: parse error at line 1, column 17: syntax error while parsing value - "
        "unexpected end of input; expected '[', '{', or a literal",
        "content/Templates/Mistakes.json: Mistakes/Child: BoxCollider: BoxCollider has no field \"sise\"",
        "content/Templates/Mistakes.json: Mistakes/Child: Pointer.target: no object \"Nobody\"",
        "content/Templates/Mistakes.json: Mistakes/Child: Pointer.onPoke: Pointer has no method \"Vanish\"",
        "content/Templates/Mistakes.json: Mistakes/Child: no component class \"Nonsense\"",
        "content/Templates/Unclear.json: Unclear: Pointer.target: \"A\" could be \"Unclear/One/A\" or "
        "\"Unclear/Two/A\"",
        "content/Templates/Lost.json: extends: no readable file \"Templates/Nowhere\"",
        "content/Templates/Wrong.json: Wrong.position: expected [x, y] or [x, y, z]",
        "content/Templates/Sizes.json: Sizes: BoxCollider.size: expected [x, y]",
    };
    // The order in which files are loaded is not part of the check, but a missing or an extra
    // message fails it.
    EXPECT_THAT(Assets::LoadAll(), testing::UnorderedElementsAreArray(expected));
}

}  // namespace
