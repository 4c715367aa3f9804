/*
 * Routes each request of a stop to whichever manager is live, so the stop's own code need not know
 * its scene. Nothing is cached: each call tests the references again.
 */
#include "route/StopScene.h"

#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "race/gearshiftgameplay.h"

namespace bl {

bool StopScene::inGameplayScene() {
    // Neither live: the gameplay scene's references raise the missing-reference error.
    return destroyme::dm || !gearshiftgameplay::gsgp;
}

GameObject& StopScene::playerBus() {
    if (inGameplayScene()) return destroyme::dm->currentBusObject();
    return gearshiftgameplay::gsgp->playerBus();
}

GameObject& StopScene::controls() {
    if (inGameplayScene()) return *destroyme::dm->controlbutton;
    return *gearshiftgameplay::gsgp->controlbutton;
}

GameObject* StopScene::instruction() {
    if (inGameplayScene()) return &*destroyme::dm->Instruction;
    return nullptr;
}

void StopScene::complete() {
    // Tests gps, not dm as the other methods do. With neither gps nor gsgp set, the first branch
    // is taken.
    if (GameplayScript::gps || !gearshiftgameplay::gsgp)
        GameplayScript::gps->OnGameComplete();
    else
        gearshiftgameplay::gsgp->OnGameComplete();
}

}  // namespace bl
