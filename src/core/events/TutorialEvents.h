#pragma once

#include "engine/base/Event.h"

class TutorialTrigger;

// The news of the tutorial's steps and pointers, which the town hears too.
struct TutorialEvents {
    // A pointer asks for the step of that id to complete.
    static inline Event<::TutorialTrigger&, int> OnTutorialTrigger;
    static void TutorialTrigger(::TutorialTrigger& trigger, int id) { OnTutorialTrigger.Raise(trigger, id); }

    // A step of that id is about to look at itself again; its pointers do the same.
    static inline Event<int> OnTutorialRefresh;
    static void TutorialRefresh(int id) { OnTutorialRefresh.Raise(id); }

    // A step completed: once for its own id and once for each id of its group, cleared before or not.
    static inline Event<int> OnTutorialComplete;
    static void TutorialComplete(int id) { OnTutorialComplete.Raise(id); }
};
