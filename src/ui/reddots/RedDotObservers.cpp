#include "ui/reddots/RedDotBehaviour.h"

// The observers read the definitions of blocks, products, quests, collections and notices, which are not built yet;
// until they are, every dot stays hidden.
std::unique_ptr<IRedDotObserver> RedDotBehaviour::CreateObserver(RedDotType) {
    return nullptr;
}
