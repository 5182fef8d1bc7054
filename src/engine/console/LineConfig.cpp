// Not yet answered: every line of this mode gets the rejection step.
#include "console/Interpreters.h"

namespace brevik {

void lineConfigInterpreter(RouterConsole& c) { c.reject(); }

}  // namespace brevik
