/*
 * Forwards the button's click to the shared link helper, bound by its registered name.
 */
#include "publisher/PrivacyPolicyButton.h"

#include "publisher/PelagoUtils.h"

void PrivacyPolicyButton::ClickPrivacyPolicy() { PelagoUtils::OpenPrivacyURL(); }

TESSEL_REGISTER(PrivacyPolicyButton, { c.Method("ClickPrivacyPolicy", &PrivacyPolicyButton::ClickPrivacyPolicy); })
