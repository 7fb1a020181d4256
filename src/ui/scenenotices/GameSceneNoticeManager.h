#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

class Template;

enum class SceneNoticeType { Main };
constexpr std::string_view EnumNames(SceneNoticeType) {
    return "Main";
}

// A notice that may appear as a scene first shows. It decides for itself; one that says no hides its own object.
class IGameSceneNoticeListener {
public:
    // Notices of one tag share one count of showings.
    virtual std::string Tag() const = 0;
    virtual bool UseLimitShow() const = 0;
    virtual int LimitShowCount() const = 0;
    // Shows itself and says true, or says false to be passed over.
    virtual bool Show() = 0;

protected:
    ~IGameSceneNoticeListener() = default;
};

// Makes the scene's notices and shows the first that wants to, while its tag has been shown fewer times than its limit.
// The counts last as long as the manager.
class GameSceneNoticeManager final : public Palvex::Util::Singleton<GameSceneNoticeManager> {
public:
    static void Describe(Schema<GameSceneNoticeManager>& schema);

    void Show(SceneNoticeType type);
    // One "Tag: ... | ShowCount: ..." line per tag, for a look during development.
    const std::vector<std::string>& ShowCountLines() const { return debugShowCounts; }

private:
    void Show();
    void DebugShowCounts();

    std::vector<Template*> mainSceneNoticeTemplates;
    std::deque<IGameSceneNoticeListener*> listeners;
    std::map<std::string, int> showCounts;
    std::vector<std::string> debugShowCounts;
};
