/*
 * Creates a copy of each notice template, queues the listeners found on them in template order,
 * and shows the first one that is under its limit and agrees to appear. The counts by tag outlive
 * the queue, which is rebuilt on each call with a type.
 */
#include "ui/scenenotices/GameSceneNoticeManager.h"

#include <fmt/core.h>

#include "engine/assets/Schema.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

void GameSceneNoticeManager::Describe(Schema<GameSceneNoticeManager>& schema) {
    schema.Field("mainSceneNoticeTemplates", &GameSceneNoticeManager::mainSceneNoticeTemplates);
}

void GameSceneNoticeManager::Show(SceneNoticeType type) {
    listeners.clear();
    if (type == SceneNoticeType::Main) {
        for (const Template* notice : mainSceneNoticeTemplates) {
            if (!notice) continue;
            Object& copy = notice->Instantiate();
            // One listener is taken from each copy, the first among its components.
            for (Component* component : copy.Components()) {
                if (auto* listener = dynamic_cast<IGameSceneNoticeListener*>(component)) {
                    listeners.push_back(listener);
                    break;
                }
            }
        }
    }
    Show();
}

void GameSceneNoticeManager::Show() {
    while (!listeners.empty()) {
        IGameSceneNoticeListener& listener = *listeners.front();
        listeners.pop_front();
        // A new tag starts at 0. With a limit of 2, a notice may show at counts 0 and 1 and is
        // passed over at 2. A refusal by the listener leaves the count unchanged.
        int& count = showCounts[listener.Tag()];
        if (listener.UseLimitShow() && count >= listener.LimitShowCount()) continue;
        if (!listener.Show()) continue;
        ++count;
        DebugShowCounts();
        return;
    }
}

void GameSceneNoticeManager::DebugShowCounts() {
    debugShowCounts.clear();
    for (const auto& [tag, count] : showCounts)
        debugShowCounts.push_back(fmt::format("Tag: {} | ShowCount: {}", tag, count));
}
