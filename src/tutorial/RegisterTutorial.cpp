#include "tutorial/RegisterTutorial.h"

#include "engine/assets/TypeRegistry.h"
#include "tutorial/bubbles/TutorialUIBubble.h"

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<TutorialUIBubble, TutorialWorldUIBubble>();
}
