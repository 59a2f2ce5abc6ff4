#pragma once
// LanguageContrl: a marker the scenes carry; it does nothing.

#include "engine/Engine.h"

class LanguageContrl : public engine::MonoBehaviour {
  TESSEL_COMPONENT(LanguageContrl, engine::MonoBehaviour)
};
