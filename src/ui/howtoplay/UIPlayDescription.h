#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "ui/buttons/GameButton.h"

class Button;
class TutorialUIBubble;

// Which bubble tells an entry, by the side its tail points from.
enum class PlayDescriptionType { Left, Right, LeftTop, RightTop };
constexpr std::string_view EnumNames(PlayDescriptionType) {
    return "Left Right LeftTop RightTop";
}

// One step of a how-to-play: the words, the bubble that says them and where its tail points.
struct PlayDescriptionData {
    static void Describe(Schema<PlayDescriptionData>& schema);

    PlayDescriptionType type = PlayDescriptionType::Left;
    std::string description;
    Vec3 position;
};

// The how-to-play overlay: a bubble at a time, each tap on the overlay the next, and the tap after the last closes it.
class UIPlayDescription final : public Component {
public:
    static void Describe(Schema<UIPlayDescription>& schema);

    // Each of these starts over, whatever was left to show.
    void Show(const PlayDescriptionData& data);
    void Show(const std::vector<PlayDescriptionData>& datas);
    // The next entry.
    void Show();
    // Bound to the overlay's button.
    void Click();

    bool IsShown() const;
    std::size_t Remaining() const { return queue.size(); }

private:
    void OnCreate() override;
    TutorialUIBubble* BubbleOf(PlayDescriptionType type) const;

    Handle<Object> root;
    Handle<Object> contentRoot;
    Handle<Button> button;
    Handle<TutorialUIBubble> leftBubble;
    Handle<TutorialUIBubble> rightBubble;
    Handle<TutorialUIBubble> leftTopBubble;
    Handle<TutorialUIBubble> rightTopBubble;
    std::deque<PlayDescriptionData> queue;
};

// The button that opens a how-to-play with its entries.
class UIPlayDescriptionButton final : public GameButton {
public:
    static void Describe(Schema<UIPlayDescriptionButton>& schema);

    void Click() override;

private:
    Handle<UIPlayDescription> playDescriptionUI;
    std::vector<PlayDescriptionData> datas;
};
