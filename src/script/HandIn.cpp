/*
 * Hands a recorded session in to a shared folder and checks a handed-in file. handInCopy reads the
 * session up to its last complete line, writes it to a uniquely named temporary file in the
 * folder, syncs it, and renames it without replacing to a free name built from login, lab label
 * and start time (sessionHandInName, handInBaseName, cleanedNamePart). It then fills a receipt
 * whose checksum covers only the event lines. verifyHandedIn replays a handed-in file on a fresh
 * simulator and reports the same checksum together with the work, login and hand-in count. A local
 * SHA-256 class backs both sha256Hex and eventsChecksum.
 */
#include "script/HandIn.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Echo.h"
#include "script/Events.h"
#include "script/KeptSessions.h"
#include "script/Labs.h"
#include "script/Recorder.h"
#include "engine/Simulator.h"

namespace brevik {

namespace {

// SHA-256 (FIPS 180-4).
class Sha256 {
public:
    // Fills 64-byte blocks and compresses each one as soon as it is full; length_ counts every
    // byte for the final padding, so add may be called any number of times before hex.
    void add(std::string_view data) {
        for (const char c : data) {
            block_[fill_++] = static_cast<std::uint8_t>(c);
            if (fill_ == 64) {
                compress();
                fill_ = 0;
            }
        }
        length_ += data.size();
    }
    // Pads once: 0x80, then zeros, then the bit length as 8 big-endian bytes ending at byte 64.
    // With 55 bytes pending, the 0x80 makes 56 and one block suffices; with 56 pending, fill
    // reaches 57, so a zero-filled block is compressed first. sha256Hex and eventsChecksum each
    // use a fresh object for one digest.
    std::string hex() {
        const std::uint64_t bits = length_ * 8;
        block_[fill_++] = 0x80;
        if (fill_ > 56) {
            while (fill_ < 64) block_[fill_++] = 0;
            compress();
            fill_ = 0;
        }
        while (fill_ < 56) block_[fill_++] = 0;
        for (int i = 7; i >= 0; --i) block_[fill_++] = static_cast<std::uint8_t>(bits >> (8 * i));
        compress();
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (const std::uint32_t word : h_)
            for (int shift = 28; shift >= 0; shift -= 4) out += digits[(word >> shift) & 0xf];
        return out;
    }

private:
    // Every call passes n from 2 to 25, so neither shift is by 32.
    static std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
    void compress() {
        static constexpr std::array<std::uint32_t, 64> k{
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        // The 16 words of the block are read big-endian and then extended to the 64 words the
        // rounds consume.
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i)
            w[i] = std::uint32_t(block_[4 * i]) << 24 | std::uint32_t(block_[4 * i + 1]) << 16 |
                   std::uint32_t(block_[4 * i + 2]) << 8 | std::uint32_t(block_[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
        }
        h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
    }

    std::array<std::uint32_t, 8> h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t fill_ = 0;
    std::uint64_t length_ = 0;
};

// What is wrong with the folder, for the student and the instructor.
std::string folderProblem(const std::string& folder, int error) {
    const std::string f = echoed(folder, 200);
    switch (error) {
    case ENOENT: return "the hand-in folder " + f + " does not exist (is the class share mounted?)";
    case ENOTDIR: return "the hand-in folder " + f + " is not a folder";
    case ELOOP: return "the hand-in folder " + f + " is a symbolic link; the settings must name the folder itself";
    case EACCES:
    case EPERM: return "the hand-in folder " + f + " cannot be written by you (is the class share mounted?)";
    case EROFS: return "the hand-in folder " + f + " is read-only";
    case ENOSPC:
    case EDQUOT: return "the hand-in folder " + f + " is full";
    default: return "cannot write into the hand-in folder " + f + ": " + std::strerror(error);
    }
}

// Loops over partial writes and retries on EINTR; any other failure returns false with errno still
// set for the caller.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Renames `from` to `to` in the folder unless `to` exists; errno EEXIST when it does. Where the
// file system has no such rename (some network shares), a hard link does the same.
bool renameNoReplace(int dir, const std::string& from, const std::string& to) {
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Falls back only when the flag or call is unsupported; EEXIST and other errors return false
    // with errno kept. linkat also fails with EEXIST when `to` exists, so the fallback never
    // replaces either. The unlink's result is not checked, since `to` already holds the data.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    if (::linkat(dir, from.c_str(), dir, to.c_str(), 0) != 0) return false;
    ::unlinkat(dir, from.c_str(), 0);
    return true;
}

}  // namespace

// One-shot digest of `data` as 64 lowercase hex digits.
std::string sha256Hex(std::string_view data) {
    Sha256 sha;
    sha.add(data);
    return sha.hex();
}

// Hashes only event lines, each with any trailing carriage return removed and a single line feed
// added, and keeps the first 12 hex digits. Comments, header fields, blank lines and an
// unterminated last line do not change it, and CRLF and LF files with the same events agree.
std::string eventsChecksum(std::string_view recording) {
    Sha256 sha;
    std::size_t start = 0;
    while (start < recording.size()) {
        const std::size_t end = recording.find('\n', start);
        if (end == std::string_view::npos) break;  // a cut last line is not part of the session
        std::string_view line = recording.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isEventLine(line)) {
            sha.add(line);
            sha.add("\n");
        }
        start = end + 1;
    }
    return sha.hex().substr(0, 12);
}

// Keeps letters, digits, '.', '_' and '-', turns every other byte into '_' (each byte of a UTF-8
// character separately), drops dots until the first kept character so the name never starts with a
// dot, and stops at 40 characters. "..a b" gives "a_b", and an empty result becomes "unknown".
std::string cleanedNamePart(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-';
        if (out.empty() && c == '.') continue;
        out += kept ? c : '_';
        if (out.size() == 40) break;
    }
    return out.empty() ? "unknown" : out;
}

// Formats the local time with dashes and an underscore, so the name has no colon:
// login-label-YYYY-MM-DD_hh-mm-ss.
std::string handInBaseName(std::string_view login, std::string_view label, std::time_t start) {
    std::tm local{};
    localtime_r(&start, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d_%H-%M-%S", &local);
    return cleanedNamePart(login) + "-" + cleanedNamePart(label) + "-" + when;
}

// Prefers the start time from the session's own header, scanning at most 16 leading '#' lines, so
// a session handed in later is still named after its start; otherwise it falls back to `now`. The
// 19 characters after "# started: " must have 'T' at index 10; colons become dashes and the 'T' an
// underscore, giving handInBaseName's shape.
std::string sessionHandInName(const std::string& session, std::string_view label, std::time_t now) {
    std::string login = recordingLogin(session);
    if (login.empty()) login = currentIdentity().login;
    // "# started: 2026-12-13T14:32:05+0100" in the header.
    std::string started;
    {
        std::FILE* in = std::fopen(session.c_str(), "rb");
        char line[512];
        for (int n = 0; in && n < 16 && std::fgets(line, sizeof line, in) && line[0] == '#'; ++n)
            if (std::string_view(line).starts_with("# started: ")) started = std::string(line + 11, 19);
        if (in) std::fclose(in);
    }
    if (started.size() == 19 && started[10] == 'T') {
        for (char& c : started)
            if (c == ':') c = '-';
        started[10] = '_';
        return cleanedNamePart(login) + "-" + cleanedNamePart(label) + "-" + cleanedNamePart(started);
    }
    return handInBaseName(login, label, now);
}

// Names the session after the lab whose position equals the panel's selected challenge, or
// "session" when no lab matches.
std::string sessionLabel(const Simulator& sim) {
    const int chosen = sim.panel.challengeSelected;
    for (const GradedLab& lab : labs())
        if (lab.position == chosen) return lab.id;
    return "session";
}

bool handInCopy(const std::string& session, const std::string& folder, const std::string& baseName,
                HandInReceipt& receipt, std::string& error) {
    // The session as it stands, through its last whole line.
    std::string data;
    {
        const int in = ::open(session.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            error = "cannot read the session " + echoed(session, 200) + ": " + std::strerror(errno);
            return false;
        }
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read the session " + echoed(session, 200) + ": " + std::strerror(errno);
                ::close(in);
                return false;
            }
            if (n == 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(in);
        // Drops any bytes after the last line feed, the same rule eventsChecksum applies to a cut
        // last line; with no line feed at all, the data is empty.
        data.resize(data.rfind('\n') == std::string::npos ? 0 : data.rfind('\n') + 1);
    }
    if (folder.empty()) {
        error = "no hand-in folder is set (handInFolder in the settings)";
        return false;
    }
    // O_NOFOLLOW makes the open fail when the folder path is a symbolic link; O_DIRECTORY refuses
    // anything that is not a folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        int failure = errno;
        struct stat st {};
        // A symbolic link can fail here as ENOTDIR, so lstat tells it apart and the symbolic-link
        // message is shown instead.
        if (failure == ENOTDIR && ::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) failure = ELOOP;
        error = folderProblem(folder, failure);
        return false;
    }
    std::random_device random;
    // The leading dot, the process id and a random number keep the temporary name apart from
    // hand-ins; O_EXCL makes a clash fail rather than overwrite.
    const std::string temporary = ".brevik-hand-in-" + std::to_string(::getpid()) + "-" + std::to_string(random()) + ".part";
    const int out = ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        error = folderProblem(folder, errno);
        ::close(dir);
        return false;
    }
    bool written = writeAll(out, data) && ::fsync(out) == 0;
    // errno is taken right after the write and fsync; a failing close replaces it only when the
    // data had been written.
    int failure = errno;
    if (::close(out) != 0 && written) written = false, failure = errno;
    if (!written) {
        ::unlinkat(dir, temporary.c_str(), 0);
        ::close(dir);
        error = folderProblem(folder, failure);
        return false;
    }
    std::string name;
    bool renamed = false;
    // Tries base.brevik, then base-2.brevik and so on up to base-1000.brevik, stopping at the
    // first success or at any error other than EEXIST.
    for (int n = 1; n <= 1000 && !renamed; ++n) {
        name = baseName + (n == 1 ? "" : "-" + std::to_string(n)) + ".brevik";
        renamed = renameNoReplace(dir, temporary, name);
        if (!renamed && errno != EEXIST) break;
    }
    if (!renamed) {
        failure = errno;
        ::unlinkat(dir, temporary.c_str(), 0);
        ::close(dir);
        // EEXIST after the loop means all 1000 names were taken.
        error = failure == EEXIST ? "the hand-in folder " + echoed(folder, 200) + " holds too many files named " + baseName
                                  : folderProblem(folder, failure);
        return false;
    }
    ::fsync(dir);  // the new name on the disk too
    ::close(dir);
    receipt.file = name;
    receipt.folder = folder;
    // The checksum covers the same bytes that were written, so verifyHandedIn on the new file
    // reports the same value.
    receipt.checksum = eventsChecksum(data);
    receipt.bytes = data.size();
    return true;
}

// Replays the file on a fresh Simulator through playToContinue, failing with its error, then reads
// the file again for the checksum. eventsChecksum skips a cut last line, so this value matches
// handInCopy's receipt for the same file. Tasks read "no work" when sessionWork finds none.
bool verifyHandedIn(const std::string& path, HandedIn& handedIn, std::string& error) {
    Simulator sim;
    ContinuedRecording recording;
    if (!playToContinue(path, sim, recording, error)) return false;
    std::string data;
    {
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return error = std::strerror(errno), false;
        char buffer[1 << 16];
        for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;) data.append(buffer, static_cast<std::size_t>(n));
        ::close(in);
    }
    handedIn.checksum = eventsChecksum(data);
    const SessionWork work = sessionWork(sim);
    handedIn.tasks = work.any ? work.summary : "no work";
    handedIn.login = recordingLogin(path);
    handedIn.handIns = sim.exam.handIns;
    handedIn.label = sessionLabel(sim);
    return true;
}

}  // namespace brevik
