/*
 * Checks tutorial ids in two stages whose order matters. First the steps of the scene templates
 * are gathered by id, with duplicates reported on the way. Then the loaded templates, productions
 * and settings are searched for the ids they name, and each is looked up among those gathered.
 * Inactive objects are included in these searches, so a step or pointer that starts switched off
 * counts too.
 */
#include "tutorial/core/TutorialContentCheck.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <string>

#include "GameBuilder/products/GameProduction.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "tutorial/core/Tutorial.h"
#include "tutorial/steps/TutorialSteps.h"
#include "tutorial/triggers/BankTutorialCheck.h"
#include "tutorial/triggers/TutorialMultipleTrigger.h"
#include "tutorial/triggers/TutorialTrigger.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/hair/GameBuilderHairSettings.h"

namespace {

// Where an id was first seen, kept so that the message about a duplicate can name both places. The
// scene is a borrowed pointer, so the template must outlive the check.
struct StepPlace {
    const Template* scene;
    std::string object;
};

class IdCheck {
public:
    explicit IdCheck(ContentCheck& check) : check(check) {}

    void AddStep(const Template& scene, const Tutorial& step) {
        // An entry already there is left as it is, so the first holder stays and later ones are
        // measured against it: if A, B and C share id 7, B and C are each reported against A.
        const auto [first, isNew] = steps.emplace(step.Id(), StepPlace{&scene, step.Owner().Path()});
        if (!isNew) {
            check.Error(scene, step.Owner().Path(),
                        fmt::format("the step id {} is also that of \"{}\" in \"{}\"", step.Id(), first->second.object,
                                    first->second.scene->Path()));
        }
    }

    // Knows only the steps gathered so far, so it must wait until each scene has gone through
    // AddStep; an earlier call would report ids that a later scene supplies.
    void Need(const Asset& asset, std::string_view place, int id) const {
        if (!steps.contains(id))
            check.Error(asset, place, fmt::format("no step of a scene has the tutorial id {}", id));
    }

    void NeedAll(const Asset& asset, const Object& object, std::string_view component, const std::vector<int>& ids) {
        for (const int id : ids) Need(asset, fmt::format("{}: {}", object.Path(), component), id);
    }

private:
    ContentCheck& check;
    std::map<int, StepPlace> steps;
};

}  // namespace

void CheckTutorialIds(ContentCheck& check) {
    IdCheck ids(check);
    for (const Template* scene : Assets::InFolder<Template>("Scenes")) {
        for (const Tutorial* step : scene->Root().GetAllInChildren<Tutorial>(Inactive::Include))
            ids.AddStep(*scene, *step);
    }

    // The first wig's step hides the display until it completes by itself; cleared with another, it never shows it
    // again.
    std::set<int> productionSteps;
    for (const Template* scene : Assets::InFolder<Template>("Scenes")) {
        for (const auto* step : scene->Root().GetAllInChildren<BlockProductionTutorial>(Inactive::Include)) {
            productionSteps.insert(step->Id());
        }
    }

    const std::vector<Asset*> all = Assets::Loaded();
    for (const Template* tree : Assets::OfClass<Template>(all)) {
        const Object& root = tree->Root();
        // This walk covers loaded templates outside the scenes folder as well. A step there has
        // its references checked, but its own id was not gathered, so it cannot satisfy a
        // reference.
        for (const Tutorial* step : root.GetAllInChildren<Tutorial>(Inactive::Include)) {
            // A prevId is looked up only where usePrev is on, so the default 0 of a step that
            // waits for none is no error.
            if (step->UsePrev()) ids.NeedAll(*tree, step->Owner(), "prevId", {step->PrevId()});
            ids.NeedAll(*tree, step->Owner(), "groupIds", step->GroupIds());
            for (const int id : step->GroupIds()) {
                if (productionSteps.contains(id)) {
                    check.Error(*tree, step->Owner().Path() + ": groupIds",
                                fmt::format("{} is a step that waits for a wig and must complete by itself", id));
                }
            }
        }
        for (const TutorialTrigger* trigger : root.GetAllInChildren<TutorialTrigger>(Inactive::Include)) {
            ids.NeedAll(*tree, trigger->Owner(), "a pointer's id", {trigger->Id()});
        }
        for (const TutorialMultipleTrigger* trigger :
             root.GetAllInChildren<TutorialMultipleTrigger>(Inactive::Include)) {
            ids.NeedAll(*tree, trigger->Owner(), "a pointer's ids", trigger->Ids());
        }
        for (const auto* trigger : root.GetAllInChildren<TutorialTreasureBoxOpenTrigger>(Inactive::Include)) {
            ids.NeedAll(*tree, trigger->Owner(), "a pointer's id", {trigger->Id()});
        }
        for (const BankTutorialClickCheck* arrow : root.GetAllInChildren<BankTutorialClickCheck>(Inactive::Include)) {
            ids.NeedAll(*tree, arrow->Owner(), "an arrow's id", {arrow->Id()});
        }
    }
    for (const GameProduction* production : Assets::OfClass<GameProduction>(all)) {
        if (production->UseTutorial) ids.Need(*production, "TutorialId", production->TutorialId);
    }
    for (const GameBuilderHairSettings* settings : Assets::OfClass<GameBuilderHairSettings>(all)) {
        // Productions have a switch that can turn their lookup off; these settings and the time
        // settings below have none, so their ids must always name a step.
        ids.Need(*settings, "RequirementTutorialId", settings->RequirementTutorialId);
    }
    for (const GameBuilderTimeSettings* settings : Assets::OfClass<GameBuilderTimeSettings>(all)) {
        ids.Need(*settings, "TimeRequirementTutorial", settings->TimeRequirementTutorial);
    }
}
