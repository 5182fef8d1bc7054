#pragma once
// The flash directory listing, the same in user and privileged EXEC mode.
#include "engine/console/RouterConsole.h"

namespace brevik {

void printFlashListing(RouterConsole& c);

}  // namespace brevik
