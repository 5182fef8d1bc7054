/*
 * Prints a fixed flash directory listing one console line at a time; nothing in the console's
 * state is read or changed, so every call shows the same nine lines.
 */
#include "engine/console/FlashListing.h"

namespace brevik {

void printFlashListing(RouterConsole& c) {
    // The braced list of string literals fixes the order, so lines appear exactly as written here.
    for (const char* line : {
             "System flash directory:",
             "File  Length  Name/status",
             "    2  -rwx         110   Mar 1 1993 00:01:46 +00:00  info",
             "    3  -rwx         269   Jan 1 1970 00:01:34 +00:00  env_vars",
             "    4  -rwx         856   Mar 1 1993 00:30:07 +00:00  vlan.dat",
             "    7  -rwx     3036020   Mar 1 1993 00:03:24 +00:00  c2950-i6q4l2-mz.121-20.EA1     A.bin ",
             "    8  drwx        2688   Mar 1 1993 00:05:14 +00:00  html",
             "    90  -rwx         110   Mar 1 1993 00:05:15 +00:00  info.ver",
             "7741440 bytes total (1609728 bytes free)",
         })
        c.print(line);
}

}  // namespace brevik
