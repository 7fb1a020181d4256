/*
 * Writes a small tree of records to compact JSON and reads it back, covering empty values, broken
 * text, missing members and members of the wrong type. Written and ReadInto wrap the two
 * directions as plain strings, so a test can compare whole documents or the exact error. Tree has
 * a member for each kind of value under test, with Leaf as the record nested in it.
 */
#include "engine/assets/SavedDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>

namespace {

struct Leaf {
    static void Describe(Schema<Leaf>& schema) {
        schema.Field("id", &Leaf::id);
        schema.Field("name", &Leaf::name);
    }
    int id = 0;
    std::string name;
};

// Several defaults differ from zero or empty, which lets a test tell a member that kept its value
// from one that was cleared. Describe sets the order in which members are written.
struct Tree {
    static void Describe(Schema<Tree>& schema) {
        schema.Field("on", &Tree::on);
        schema.Field("count", &Tree::count);
        schema.Field("scale", &Tree::scale);
        schema.Field("title", &Tree::title);
        schema.Field("numbers", &Tree::numbers);
        schema.Field("leaf", &Tree::leaf);
        schema.Field("leaves", &Tree::leaves);
        schema.Field("spare", &Tree::spare);
    }
    bool on = false;
    int count = 7;
    float scale = 1.5f;
    std::string title = "kept";
    std::vector<int> numbers{4};
    Leaf leaf;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::optional<Leaf> spare;
};

std::string Written(const Tree& tree) {
    std::string text;
    SavedDocument::Write(text, tree);
    return text;
}

// The error, or "read" when the text was taken.
std::string ReadInto(Tree& tree, std::string_view json) {
    std::string error;
    // Text that is not JSON at all fails here and gets a prefix, which keeps it apart from a
    // document that parses but does not fit the tree.
    const std::optional<Data> data = Data::Parse(json, error);
    if (!data) return "unparsed: " + error;
    return SavedDocument::Read(*data, tree, error) ? "read" : error;
}

TEST(SavedDocumentTest, WritesCompactMembersInOrderWithNullForWhatHasNoValue) {
    Tree tree;
    // An empty text and an empty optional are written as null, whereas an empty list stays a list.
    EXPECT_EQ(Written(tree), R"({"on":false,"count":7,"scale":1.5,"title":"kept","numbers":[4],)"
                             R"("leaf":{"id":0,"name":null},"leaves":[],"spare":null})");

    tree.title = "a \"quote\"\n\x01 양";
    tree.leaves = {std::make_shared<Leaf>(Leaf{1, "x"}), std::make_shared<Leaf>(Leaf{2, ""})};
    tree.spare = Leaf{-3, "y"};
    // The lowest int must come through whole; its positive counterpart does not fit in an int.
    tree.count = INT_MIN;
    EXPECT_EQ(Written(tree), R"({"on":false,"count":-2147483648,"scale":1.5,"title":"a \"quote\"\n\u0001 양",)"
                             R"("numbers":[4],"leaf":{"id":0,"name":null},)"
                             R"("leaves":[{"id":1,"name":"x"},{"id":2,"name":null}],"spare":{"id":-3,"name":"y"}})");

    Tree back;
    ASSERT_EQ(ReadInto(back, Written(tree)), "read");
    // The trees are compared through their written form. A name written as null leaves the new
    // Leaf's empty name alone, so it is written as null again.
    EXPECT_EQ(Written(back), Written(tree));
}

TEST(SavedDocumentTest, MendsTextThatIsNotUtf8SoThatTheDocumentReadsBack) {
    Tree tree;
    // In order: a byte that is never valid, a two-byte start cut short by a bracket, a valid euro
    // sign, a surrogate encoded in three bytes and a valid emoji of four. Each bad byte becomes
    // one replacement character, so the surrogate gives three, and the bracket survives.
    tree.title = "ok\xff\xc3(\xe2\x82\xac\xed\xa0\x80\xf0\x9f\x90\x91";
    const std::string text = Written(tree);
    EXPECT_NE(text.find("\"title\":\"ok\xef\xbf\xbd\xef\xbf\xbd(€\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd🐑\""),
              std::string::npos)
        << text;
    Tree back;
    EXPECT_EQ(ReadInto(back, text), "read");
}

TEST(SavedDocumentTest, AbsentAndNullMembersKeepTheirValuesAndNullElementsAreDropped) {
    Tree tree;
    // The list replaces the default 4 instead of adding to it, and its nulls leave no gaps. The
    // unknown member other is passed over whatever it contains.
    ASSERT_EQ(ReadInto(tree, R"({"count":null,"title":null,"numbers":[null,5,null,6],"leaf":null,)"
                             R"("leaves":[null,{"id":9},null],"spare":{"name":"s"},"other":{"deep":[[1]]}})"),
              "read");
    EXPECT_EQ(tree.count, 7);
    EXPECT_EQ(tree.title, "kept");
    EXPECT_EQ(tree.numbers, (std::vector{5, 6}));
    ASSERT_EQ(tree.leaves.size(), 1u);
    EXPECT_EQ(tree.leaves[0]->id, 9);
    ASSERT_TRUE(tree.spare);
    EXPECT_EQ(tree.spare->name, "s");
}

TEST(SavedDocumentTest, AMemberOfAnotherTypeIsRefusedWithItsPath) {
    // The path names the member and, within a list, the position in the document. Nulls count
    // there although they are dropped from the result, so the bad name is at leaves[2]. 2147483648
    // is one more than the largest int.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([])", ": expected a record"},
        {R"({"on":1})", ".on: expected true or false"},
        {R"({"count":"3"})", ".count: expected a whole number of 32 bits"},
        {R"({"count":1.5})", ".count: expected a whole number of 32 bits"},
        {R"({"count":2147483648})", ".count: expected a whole number of 32 bits"},
        {R"({"count":-1e300})", ".count: expected a whole number of 32 bits"},
        {R"({"scale":true})", ".scale: expected a number"},
        {R"({"title":5})", ".title: expected a text"},
        {R"({"numbers":{}})", ".numbers: expected a list"},
        {R"({"numbers":[1,[2]]})", ".numbers[1]: expected a whole number of 32 bits"},
        {R"({"leaf":[]})", ".leaf: expected a record"},
        {R"({"leaves":[null,{"id":1},{"name":false}]})", ".leaves[2].name: expected a text"},
        {R"({"spare":"none"})", ".spare: expected a record"},
    };
    for (const auto& [json, error] : cases) {
        Tree tree;
        EXPECT_EQ(ReadInto(tree, json), error) << json;
    }
}

}  // namespace
