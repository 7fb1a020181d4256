#include "world/hair/HairManager.h"

#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/UserManager.h"

void HairManager::Produce(GameHair& hair, Vec3) {
    UserManager::Instance->AddProduceHair(hair.ID, hair.HairProduce.Currency->ID, hair.SellPrice(), false);
}
