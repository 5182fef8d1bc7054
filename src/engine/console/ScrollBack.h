#pragma once
// The router console's scroll-back: every line that reached the screen, oldest first. It keeps
// count of the bytes it holds, so that the output step can let the oldest lines go when either
// the entry limit or the byte budget is reached.
#include <cstddef>
#include <deque>
#include <string>

namespace brevik {

class ScrollBack {
public:
    using Lines = std::deque<std::string>;
    using value_type = std::string;
    using const_iterator = Lines::const_iterator;
    using iterator = const_iterator;

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::size_t bytes() const { return bytes_; }
    const std::string& operator[](std::size_t i) const { return lines_[i]; }
    const std::string& front() const { return lines_.front(); }
    const std::string& back() const { return lines_.back(); }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }

    void assign(std::size_t count, const std::string& line) {
        lines_.assign(count, line);
        bytes_ = count * line.size();
    }
    void push_back(std::string line) {
        bytes_ += line.size();
        lines_.push_back(std::move(line));
    }
    void pop_front() {
        bytes_ -= lines_.front().size();
        lines_.pop_front();
    }
    void pop_back() {
        bytes_ -= lines_.back().size();
        lines_.pop_back();
    }

    friend bool operator==(const ScrollBack& a, const ScrollBack& b) { return a.lines_ == b.lines_; }

private:
    Lines lines_;
    std::size_t bytes_ = 0;
};

}  // namespace brevik
