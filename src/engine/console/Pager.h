#pragma once
// The pager: long answers are written into the page buffer, ending with "end", and shown a
// page at a time; the space bar shows the next page. How many lines a page holds, how many
// pages there can be and how the pages step over separator lines is the console's page layout.
#include <array>
#include <string>

namespace brevik {

inline constexpr const char* kSpacebarLine = "-------  Press Spacebar to continue ------------";

// How a console's pager lays out an answer.
struct PageLayout {
    int pageLines;  // lines printed per page
    int lastPage;   // the space bar shows pages 2 to lastPage; after that it does nothing
    // The router's first page prints entries 1 onwards by line position while it looks ahead
    // over "!" and blank entries for "end"; otherwise the first page prints entries 0 onwards
    // as they are, without looking for "end".
    bool firstPageLooksAhead;
    int skipsFromThirdPage;          // skip steps before each line of the third and later pages
    bool caretToEndAfterSecondPage;  // when the second page reaches "end"
};

// The router console's pages: 24 lines, four pages at most.
inline constexpr PageLayout kRouterPages{24, 4, true, 6, true};

// The pager's kind is the number of the page that the space bar shows next, from the second
// page to the layout's last; one past the last page, the space bar shows nothing more.
enum PagerKind : int {
    NoPageYet = 0,
    SecondPage = 2,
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
    virtual const PageLayout& pageLayout() const = 0;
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
// The page that the space bar shows for the pager's current kind (2 to the layout's last
// page); any other kind does nothing.
void pagerNextPage(PagerHost& host);

}  // namespace brevik
