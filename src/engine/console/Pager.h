#pragma once
// The pager: long answers are written into the page buffer, ending with "end", and shown a
// page of 24 lines at a time; the space bar shows the next page, four pages at most.
#include <array>
#include <string>

namespace brevik {

inline constexpr const char* kSpacebarLine = "-------  Press Spacebar to continue ------------";

// The pager's kind: which page the space bar shows next. After the fourth page nothing more is shown.
enum PagerKind : int {
    NoPageYet = 0,
    SecondPage = 2,
    ThirdPage = 3,
    FourthPage = 4,
    NoFurtherPage = 5,
};

struct PagerState {
    static constexpr int kEntries = 101;
    std::array<std::string, kEntries> buffer{};
    int readIndex = 0;
    int linePosition = 0;
    int kind = NoPageYet;  // a PagerKind
    bool active = false;

    // Reads past the buffer's last entry see "end", so an answer always stops at the buffer's end.
    const std::string& at(int index) const;
    // Writes past the buffer's end are dropped.
    void put(int index, std::string text);
};

// What the pager needs from its console.
class PagerHost {
public:
    virtual ~PagerHost() = default;
    virtual PagerState& pager() = 0;
    virtual void setPending(std::string line) = 0;
    virtual void outputStep() = 0;
    virtual void promptStep() = 0;       // the mode's prompt into the pending line, where it has one
    virtual void commandLineCaretToEnd() = 0;

    void printLine(std::string line) {
        setPending(std::move(line));
        outputStep();
    }
};

void pagerFirstPage(PagerHost& host);
// The page that the space bar shows for the pager's current kind; NoFurtherPage (or none yet) does nothing.
void pagerNextPage(PagerHost& host);

}  // namespace brevik
