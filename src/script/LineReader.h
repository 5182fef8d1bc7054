#pragma once
// Reading a recording or a script line by line, with bounds, for every reader (the report, the
// scripted driver, the replay and a continued session): a file is read up to the size it had
// when it was opened (one that grows meanwhile is read as it was, and says so), standard input
// up to kInputLimit bytes, and no line may be longer than kLineLimit bytes. Only one line and one
// block of the file stand in memory at a time. A byte-order mark on the first line and the
// carriage return of a CR LF line end are dropped.
//
// What a reader refuses it refuses with the same words everywhere: the reasons (`reason()`) are
// those of the file ("it is a socket, not a regular file", "it holds binary data (a zero byte at
// offset 12)"), for the caller to put after its own "cannot read FILE: ".
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace brevik {

// What every reader says of a file that holds no recording: neither the recording's first line
// nor any event (an empty file, blank lines, comments alone).
inline constexpr const char* kNoRecording =
    "it is not a recording: it holds no event (it is empty, or holds only blank lines and comments)";

// The reason given for an event line that a recording of a later format holds and this version
// does not understand.
std::string laterFormatReason(const std::string& error, int format);

class LineReader {
public:
    static constexpr std::uint64_t kInputLimit = 256ull * 1024 * 1024;  // standard input
    static constexpr std::size_t kLineLimit = 1024 * 1024;              // one line

    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens `path` ("-": standard input) without ever waiting on it: anything but a regular file
    // (a FIFO, a socket, a device, a directory) is refused with what it is. False, with the
    // reason in reason().
    bool openFile(const std::string& path);
    // Reads `text` (which must outlive the reader), or a stream (up to kInputLimit bytes).
    void openText(std::string_view text);
    void openStream(std::istream& in);

    // The next line, without its line end; valid until the next call. False at the end, and
    // when the input cannot be read on (failed() then tells, with the reason).
    bool next(std::string_view& line);
    bool failed() const { return !reason_.empty(); }
    const std::string& reason() const { return reason_; }
    // The line failed() stopped at (0: before any line).
    int failedLine() const { return failedLine_; }

    int number() const { return number_; }         // of the line just read, from 1
    bool ended() const { return ended_; }          // the line just read had its line end
    std::uint64_t offset() const { return offset_; }  // bytes up to the end of the line just read
    // A file that was longer when its end was reached than when it was opened: it was read as
    // it was when opened.
    bool growing() const { return growing_; }
    std::uint64_t sizeRead() const { return limit_; }  // of a file: its size when opened

    // Back to the first line (a file or a text, not a stream); false when it cannot.
    bool rewind();

private:
    bool fill();  // reads the next block; false at the end
    void fail(const std::string& reason);

    enum class Kind { None, File, Text, Stream } kind_ = Kind::None;
    int fd_ = -1;
    bool input_ = false;  // standard input
    std::string_view text_;
    std::istream* stream_ = nullptr;
    std::uint64_t limit_ = 0;     // bytes to read at most
    std::uint64_t consumed_ = 0;  // bytes taken from the source
    std::string buffer_;
    std::size_t pos_ = 0;      // of the first unread byte in buffer_
    std::size_t scanned_ = 0;  // bytes after pos_ known to hold no line end
    bool atEnd_ = false;
    std::uint64_t offset_ = 0;
    int number_ = 0;
    bool ended_ = true;
    bool growing_ = false;
    std::string reason_;
    int failedLine_ = 0;
};

// What a path that exists but is not a regular file is ("it is a socket, not a regular file"),
// and the real reason for one that cannot be looked at ("it is a symbolic link that leads round
// in a loop", "No such file or directory"); empty for a regular file.
std::string whyNotReadable(const std::string& path);

}  // namespace brevik
