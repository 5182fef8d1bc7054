#pragma once
// The program's copyright and licence, as `--version` of both programs and the About window
// tell them.

namespace brevik {

inline constexpr const char* kCopyrightLine = "Copyright (C) 2026 The Brevik developers";

// The lines after the program's name and version in `--version`.
inline constexpr const char* kLicenceNotice =
    "Copyright (C) 2026 The Brevik developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The About window's short form.
inline constexpr const char* kLicenceShort =
    "Free software under the GNU General Public License, version 3 or later. No warranty.";

}  // namespace brevik
