/*
 * Tests how the scene notice manager picks one notice from its templates at each call and counts
 * the showings by tag. The fixture registers a probe component and adds small templates built from
 * it, and Manager spawns a manager over a chosen list of them. Each probe writes its name and its
 * answer to `asked` when the manager offers it a turn, so the list gives the order of the asking
 * as well as the outcome.
 */
#include "engine/assets/Schema.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "ui/scenenotices/GameSceneNoticeManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The manager works from templates, so the tests have no probe to question. Every probe reports to
// this one list, which the fixture empties before each test.
std::vector<std::string> asked;

class NoticeProbe final : public Component, public IGameSceneNoticeListener {
public:
    static void Describe(Schema<NoticeProbe>& schema) {
        schema.Field("name", &NoticeProbe::name);
        schema.Field("tag", &NoticeProbe::tag);
        schema.Field("limit", &NoticeProbe::limit);
        schema.Field("accept", &NoticeProbe::accept);
    }
    std::string Tag() const override { return tag; }
    // A limit of 0 turns the limit off, as in template C.
    bool UseLimitShow() const override { return limit > 0; }
    int LimitShowCount() const override { return limit; }
    bool Show() override {
        // A plus means the notice agreed to show and a minus that it declined: A gives "A+" and No
        // gives "No-".
        asked.push_back(name + (accept ? "+" : "-"));
        return accept;
    }

private:
    std::string name, tag;
    int limit = 0;
    bool accept = true;
};

class SceneNoticeTest : public EngineTest {
protected:
    SceneNoticeTest() {
        asked.clear();
        // The type registry can outlive a single test, so the probe is added only when it is not
        // there yet.
        if (!TypeRegistry::Get().Find("NoticeProbe")) TypeRegistry::Get().Add<NoticeProbe>();
        const auto probe = [](std::string_view name, std::string_view tag, int limit, bool accept) {
            return fmt::format(R"({{ "name": "{0}", "NoticeProbe": {{ "name": "{0}", "tag": "{1}", "limit": {2},
                                   "accept": {3} }} }})",
                               name, tag, limit, accept);
        };
        AddContent("Templates/Test/A.json", probe("A", "rate", 1, true));
        AddContent("Templates/Test/B.json", probe("B", "rate", 1, true));
        AddContent("Templates/Test/C.json", probe("C", "news", 0, true));
        AddContent("Templates/Test/No.json", probe("No", "news", 1, false));
        // This template has no listener at all, and the manager must pass over it.
        AddContent("Templates/Test/Bare.json", R"({ "name": "Bare" })");
    }
    // The text goes unchanged into a JSON array, so each path needs its own quotes and commas
    // between, while an empty text makes an empty array.
    GameSceneNoticeManager& Manager(std::string_view templates) {
        return Spawn(
                   fmt::format(R"({{ "GameSceneNoticeManager": {{ "mainSceneNoticeTemplates": [{}] }} }})", templates))
            .Require<GameSceneNoticeManager>();
    }
};

TEST_F(SceneNoticeTest, OneNoticeShowsAtEachCallAndATagStopsAtItsLimit) {
    GameSceneNoticeManager& notices = Manager(
        R"("Templates/Test/Bare", "Templates/Test/No", "Templates/Test/A", "Templates/Test/B", "Templates/Test/C")");
    notices.Show(SceneNoticeType::Main);
    // Bare has nothing to ask, No declines, and A accepts, which ends the round before B and C.
    EXPECT_THAT(asked, ElementsAre("No-", "A+"));
    notices.Show(SceneNoticeType::Main);
    EXPECT_THAT(asked, ElementsAre("No-", "A+", "No-", "C+")) << "B shares A's tag, which has had its one showing";
    // C has no limit, yet its showing is counted under news. No shares that tag and declined twice
    // without adding to it.
    EXPECT_THAT(notices.ShowCountLines(), ElementsAre("Tag: news | ShowCount: 1", "Tag: rate | ShowCount: 1"))
        << "a refusal counts for nothing";
}

TEST_F(SceneNoticeTest, WithNoTemplatesNothingIsAsked) {
    Manager("").Show(SceneNoticeType::Main);
    EXPECT_THAT(asked, IsEmpty());
}

}  // namespace
