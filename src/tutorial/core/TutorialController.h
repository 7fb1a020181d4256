#pragma once

#include <vector>

#include "core/singleton/Singleton.h"

class Tutorial;

// Holds the steps below it: those active each time it is switched on, in the order of the tree.
class TutorialController final : public Component {
public:
    static void Describe(Schema<TutorialController>& schema);

    void Refresh();
    // The first step of that id, or null.
    Tutorial* GetTutorial(int id) const;
    const std::vector<Handle<Tutorial>>& Tutorials() const { return tutorials; }

private:
    void OnEnable() override;

    std::vector<Handle<Tutorial>> tutorials;
};

// The tutorial of a scene, as the rest of the game reaches it. One in the town and one in the rooms.
class GameTutorialManager final : public Singleton<GameTutorialManager> {
public:
    static void Describe(Schema<GameTutorialManager>& schema);

    // Every step looks at itself again: when the scene has set its display, and after every completion.
    void RefreshTutorial();
    // Shows or hides every step; shown again, the controller gathers its steps afresh.
    void ActiveTutorial(bool enable);
    // Null without a step of that id.
    Tutorial* GetTutorial(int id) const;
    // Reads the saved list alone, so it answers with no manager and before any scene is set up.
    static bool IsClear(int id);

private:
    Handle<TutorialController> tutorialController;
};
