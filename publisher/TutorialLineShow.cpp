/*
 * Start applies the tutorial switch once, to its own object.
 */
#include "publisher/TutorialLineShow.h"

#include "publisher/ABTestManager.h"

void TutorialLineShow::Start() { gameObject()->SetActive(*ABTestManager::isShowTutorial); }

TESSEL_REGISTER(TutorialLineShow)
