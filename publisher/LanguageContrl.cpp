/*
 * Registers the component type, which adds no behaviour to its base.
 */
#include "publisher/LanguageContrl.h"

TESSEL_REGISTER(LanguageContrl)
