#pragma once
// Handing a session in: the kept file, whole through its last event, is copied into the class's
// hand-in folder (typically a mounted network share) as `<login>-<lab or session>-<start>.brevik`.
// The copy is written to a temporary name in the folder, flushed to the disk and renamed without
// ever replacing a file: when the name is taken, "-2", "-3", ... are tried. The receipt gives the
// file's name, the tasks done and a short checksum of its events that the instructor compares
// with `brevik-script --verify`.
//
// Nothing from the login or the lab's name leaves the folder: each is cleaned to letters, digits,
// '.', '_' and '-' (no leading dot); the file is made relative to the folder opened once, never
// through a symbolic link in the file's place, and a folder that is itself a symbolic link is
// refused. These calls block on a hung mount: the windows make them off their thread.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace brevik {

// SHA-256 of `data`, in lower-case hexadecimal (64 digits).
std::string sha256Hex(std::string_view data);

// The checksum of a recording's events: SHA-256 over its event lines (comments, the header and
// blank lines left out; each line with its line end, a carriage return before it dropped),
// through its last whole line, as its first 12 hexadecimal digits.
std::string eventsChecksum(std::string_view recording);

// A part of a file name from a login or a lab's name: letters, digits, '.', '_' and '-' kept,
// every other byte (a '/', a blank, a control character, UTF-8) made '_', leading dots dropped,
// at most 40 bytes; "unknown" when nothing is left.
std::string cleanedNamePart(std::string_view text);

// `<login>-<label>-<YYYY-MM-DD_HH-MM-SS>` (the local time of `start`), each part cleaned.
std::string handInBaseName(std::string_view login, std::string_view label, std::time_t start);

// The base name of a session's hand-in: the login and the start time from the recording's header
// (the current login and `now` where it names none), and `label` (the lab's id, or "session").
std::string sessionHandInName(const std::string& session, std::string_view label, std::time_t now);

// The lab a session is working on: the id of the lab last chosen in the challenge list, or
// "session" when none was.
class Simulator;
std::string sessionLabel(const Simulator& sim);

struct HandInReceipt {
    std::string file;      // the name the copy has in the folder
    std::string folder;
    std::string checksum;  // eventsChecksum of the copy
    std::uintmax_t bytes = 0;
};

// Copies `session` (through its last whole line) into `folder` under `baseName` + ".brevik"
// (or "-2.brevik", ... when taken). False, with a message that says what is wrong with the
// folder (missing, not mounted, read-only, full, not a folder, a symbolic link), when it cannot;
// then nothing is left in the folder.
bool handInCopy(const std::string& session, const std::string& folder, const std::string& baseName,
                HandInReceipt& receipt, std::string& error);

// What the receipt says of a handed-in file, for the instructor to compare: the checksum of its
// events, the tasks done ("Static Routes: 7 of 12 tasks") and the login. False, with the reason,
// when the file does not play.
struct HandedIn {
    std::string checksum;
    std::string tasks;
    std::string login;
    std::string label;  // sessionLabel at its end
    int handIns = 0;
};
bool verifyHandedIn(const std::string& path, HandedIn& handedIn, std::string& error);

}  // namespace brevik
