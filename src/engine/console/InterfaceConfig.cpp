// Not yet answered: every line of this mode gets the rejection step.
#include "console/Interpreters.h"

namespace brevik {

void interfaceConfigInterpreter(RouterConsole& c) { c.reject(); }

}  // namespace brevik
