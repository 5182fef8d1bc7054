/*
 * Reads a file, standard input, a text or a stream into one buffer, 64 KiB at a time, and next()
 * cuts lines out of that buffer. Before each new block, fill() drops the bytes already handed out,
 * so the buffer holds only the unfinished line and one block. Every refusal goes through fail(),
 * which keeps only the first reason. A file is read up to its size at opening. Standard input and
 * streams may go one byte past kInputLimit, so that input which is too long is noticed.
 */
#include "script/LineReader.h"

#include "script/Events.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>

#include <fcntl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevik {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a FIFO (named pipe), not a regular file";
    if (S_ISCHR(mode)) return "it is a character device, not a regular file";
    if (S_ISBLK(mode)) return "it is a block device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

std::string systemReason(int error) {
    if (error == ELOOP) return "it is a symbolic link that leads round in a loop";
    return std::strerror(error);
}

// UTF-16 text: a byte-order mark, or a zero byte in every other place of the first characters.
bool looksUtf16(std::string_view data) {
    if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF")) return true;
    if (data.size() < 4) return false;
    // Little-endian ASCII such as "a\0b\0" has zeros at places 1 and 3; big-endian "\0a\0b" has
    // them at 0 and 2. The nonzero check keeps a run of zeros from matching.
    return (data[1] == '\0' && data[3] == '\0' && data[0] != '\0') || (data[0] == '\0' && data[2] == '\0' && data[1] != '\0');
}

// Whole megabytes, rounded down: kLineLimit gives "1 MB" and kInputLimit gives "256 MB".
std::string megabytes(std::uint64_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

}  // namespace

std::string laterFormatReason(const std::string& error, int format) {
    return error + ": the recording was made by a later version of Brevik (recording format " + std::to_string(format) +
           "; this version reads format " + std::to_string(kRecordingFormat) + " and plain scripts)";
}

std::string whyNotReadable(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes, and a loop of links gives
    // ELOOP.
    if (::stat(path.c_str(), &st) != 0) return systemReason(errno);
    return S_ISREG(st.st_mode) ? std::string() : kindOf(st.st_mode);
}

LineReader::~LineReader() {
    // Standard input (fd 0) is not closed, because the reader did not open it.
    if (fd_ >= 0 && !input_) ::close(fd_);
}

bool LineReader::openFile(const std::string& path) {
    if (path == "-") {
        kind_ = Kind::File;
        fd_ = 0;
        input_ = true;
        limit_ = kInputLimit + 1;  // one byte more tells that it holds more
        return true;
    }
    // Looked at before it is opened: opening a FIFO or a socket would wait or fail with a
    // reason that does not say what it is.
    if (const std::string why = whyNotReadable(path); !why.empty()) {
        reason_ = why;
        return false;
    }
    // O_NONBLOCK keeps open from waiting if a FIFO took the path's place after the stat above.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        reason_ = systemReason(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {  // replaced meanwhile
        reason_ = ::fstat(fd_, &st) != 0 ? systemReason(errno) : kindOf(st.st_mode);
        return false;
    }
    kind_ = Kind::File;
    // Bytes appended after opening are not read; fill() sets growing_ when it finds them at the
    // end.
    limit_ = static_cast<std::uint64_t>(st.st_size);
    return true;
}

void LineReader::openText(std::string_view text) {
    kind_ = Kind::Text;
    text_ = text;
    limit_ = text.size();
}

void LineReader::openStream(std::istream& in) {
    kind_ = Kind::Stream;
    stream_ = &in;
    limit_ = kInputLimit + 1;
}

void LineReader::fail(const std::string& reason) {
    // Only the first reason counts. failedLine_ is the line being read, one past the last line
    // returned.
    if (reason_.empty()) {
        reason_ = reason;
        failedLine_ = number_ + 1;
    }
}

bool LineReader::fill() {
    if (atEnd_ || failed()) return false;
    // What was read already goes, so that only the line being read stands in memory.
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    const std::uint64_t left = limit_ - consumed_;
    // For example, a 100 KiB file is read as 64 KiB, then 36 KiB; after that `want` is 0.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, left));
    std::size_t got = 0;
    // With nothing left to take, got stays 0, which the end checks below read as the end.
    if (want > 0) {
        const std::size_t at = buffer_.size();
        buffer_.resize(at + want);
        if (kind_ == Kind::Text) {
            std::memcpy(buffer_.data() + at, text_.data() + consumed_, want);
            got = want;
        } else if (kind_ == Kind::Stream) {
            stream_->read(buffer_.data() + at, static_cast<std::streamsize>(want));
            got = static_cast<std::size_t>(stream_->gcount());
            if (stream_->bad()) {
                buffer_.resize(at);
                fail("it cannot be read on after line " + std::to_string(number_));
                return false;
            }
        } else {
            while (true) {
                const ssize_t n = ::read(fd_, buffer_.data() + at, want);
                if (n >= 0) {
                    got = static_cast<std::size_t>(n);
                    break;
                }
                if (errno == EINTR) continue;
                if (errno == EAGAIN) {  // standard input that is a pipe or a terminal: wait for it
                    fd_set fds;
                    FD_ZERO(&fds);
                    FD_SET(fd_, &fds);
                    ::select(fd_ + 1, &fds, nullptr, nullptr, nullptr);
                    continue;
                }
                buffer_.resize(at);
                fail("it cannot be read on after line " + std::to_string(number_) + ": " + systemReason(errno));
                return false;
            }
        }
        buffer_.resize(at + got);
        // Only the first block is checked for UTF-16, before any bytes count as consumed.
        if (consumed_ == 0 && got > 0 && looksUtf16(buffer_)) {
            fail("it is UTF-16 text, not a recording (a recording is UTF-8; save it as UTF-8 to read it)");
            return false;
        }
        consumed_ += got;
    }
    if (kind_ == Kind::Stream || input_) {
        // The limit here is kInputLimit + 1, so going past kInputLimit proves that at least one
        // byte lies beyond what may be read. The end is a read that returns nothing.
        if (consumed_ > kInputLimit) {
            fail("standard input holds more than " + megabytes(kInputLimit) +
                 ", more than a recording read from it may hold (give the file's name instead)");
            return false;
        }
        atEnd_ = got == 0;
    } else if (got == 0 || consumed_ == limit_) {
        atEnd_ = true;
        struct stat st {};
        growing_ = kind_ == Kind::File && ::fstat(fd_, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > limit_;
    }
    return got > 0;
}

bool LineReader::next(std::string_view& line) {
    if (kind_ == Kind::None || failed()) return false;
    while (true) {
        // The search starts after the bytes already scanned, so a long line is not searched again
        // on each block. The length counts from pos_: in "ab\ncd" with pos_ 0, end is 2 and the
        // length is 2.
        const std::size_t from = pos_ + scanned_;
        const std::size_t end = from < buffer_.size() ? buffer_.find('\n', from) : std::string::npos;
        const std::size_t length = (end == std::string::npos ? buffer_.size() : end) - pos_;
        // The check also covers a line whose end is not yet in the buffer, so an endless line
        // fails once more than kLineLimit bytes of it are held.
        if (length > kLineLimit) {
            fail("line " + std::to_string(number_ + 1) + " is longer than " + megabytes(kLineLimit) +
                 ", more than any line of a recording");
            return false;
        }
        if (end == std::string::npos) {
            scanned_ = buffer_.size() - pos_;
            if (fill()) continue;  // scanned_ counts from pos_, which fill() moves with the bytes
            if (failed()) return false;
            // An empty rest means the input ended after a line end. Otherwise the rest is the last
            // line, returned with ended_ false.
            if (buffer_.size() == pos_) return false;  // the end, after a whole line
        }
        line = std::string_view(buffer_).substr(pos_, length);
        ended_ = end != std::string::npos;
        pos_ += length + (ended_ ? 1 : 0);
        scanned_ = 0;
        // offset_ counts from the start of the input, including the line end, the dropped
        // byte-order mark and any carriage return.
        offset_ += length + (ended_ ? 1 : 0);
        ++number_;
        if (const auto zero = line.find('\0'); zero != std::string_view::npos) {
            // The count is stepped back so that fail() records this line's number. The offset goes
            // back to the line's start and adds the zero's place: after "ab\n" then "c\0", offset_
            // is 5, the line starts at 3, and the zero is at 4.
            --number_;
            fail("it is not a recording: it holds binary data (a zero byte at offset " +
                 std::to_string(offset_ - (length + (ended_ ? 1 : 0)) + zero) + ")");
            return false;
        }
        if (number_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.ends_with('\r')) line.remove_suffix(1);
        return true;
    }
}

bool LineReader::rewind() {
    // Standard input and streams cannot be read again.
    if (kind_ == Kind::Stream || input_ || kind_ == Kind::None) return false;
    // The file is read again from its first byte, up to the size taken at opening.
    if (kind_ == Kind::File && ::lseek(fd_, 0, SEEK_SET) != 0) return false;
    buffer_.clear();
    pos_ = scanned_ = 0;
    consumed_ = offset_ = 0;
    number_ = 0;
    ended_ = true;
    atEnd_ = false;
    reason_.clear();
    failedLine_ = 0;
    return true;
}

}  // namespace brevik
