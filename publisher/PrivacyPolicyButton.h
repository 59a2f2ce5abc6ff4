#pragma once
// PrivacyPolicyButton: the button to the developer's privacy page.

#include "engine/Engine.h"

class PrivacyPolicyButton : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PrivacyPolicyButton, engine::MonoBehaviour)

 public:
  // Opens the privacy page (PelagoUtils::OpenPrivacyURL).
  void ClickPrivacyPolicy();
};
