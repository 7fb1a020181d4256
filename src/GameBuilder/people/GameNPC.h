#pragma once

#include <vector>

#include "GameBuilder/people/GameFigure.h"
#include "engine/base/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

class AnimatorController;
class GameSkin;
class Template;

// A townsperson.
class GameNPC final : public GameFigure {
public:
    struct NPCSkinData {
        static void Describe(Schema<NPCSkinData>& schema);

        GameSkin* Skin = nullptr;
    };

    static void Describe(Schema<GameNPC>& schema);
    void Check(ContentCheck& check) const override;

    // Null without UseSkin. The first reading saves the default skin as the choice.
    GameSkin* EquippedSkin() const;
    // The skin being previewed, or null.
    GameSkin* SelectedSkin() const { return selectedSkin; }
    // Previews a skin; nothing is saved.
    void SelectSkin(GameSkin& skin);
    // It does not test ownership.
    void EquipSkin(GameSkin& skin);
    void PurchaseSkin(GameSkin& skin);

    Event<GameSkin&> OnNPCSkinSelected;
    Event<GameSkin&> OnNPCSkinChanged;
    Event<GameSkin&> OnNPCSkinPurchased;  // After every attempt, paid or not.

    SortPoint SpriteSortPoint = SortPoint::Pivot;
    SortingLayer SpriteSortingLayerID;
    int SpriteSortingOrder = 0;
    Template* InsideVisualPrefab = nullptr;  // Its look inside its block.
    AnimatorController* InsideAnimator = nullptr;
    bool UseSkin = false;
    GameSkin* DefaultSkin = nullptr;
    std::vector<NPCSkinData> Skins;

private:
    GameSkin* selectedSkin = nullptr;
};
