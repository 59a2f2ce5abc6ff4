#pragma once
// TutorialLineShow: a line of the tutorial that stays only while the tutorial switch
// (ABTestManager::isShowTutorial) is on.

#include "engine/Engine.h"

class TutorialLineShow : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TutorialLineShow, engine::MonoBehaviour)

 public:
  void Start() override;
};
