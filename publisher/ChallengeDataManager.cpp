#include "publisher/ChallengeDataManager.h"


