/*
 * Prints an answer from PagerState a page at a time through the host's printLine, which sets the
 * pending line and runs an output step. pagerFirstPage prints page one and sets kind to
 * SecondPage, and each pagerNextPage prints the page that kind names and advances it, until an
 * "end" entry clears active and restores the prompt.
 */
#include "engine/console/Pager.h"

namespace brevik {

namespace {
const std::string kEnd = "end";

bool isBlank(const std::string& s) {
    // An empty string counts as blank too, since find_first_not_of then returns npos.
    return s.size() <= 4 && s.find_first_not_of(' ') == std::string::npos;
}

// A blank entry at the read index becomes "!"; a "!" there is stepped over.
void skipStep(PagerState& p) {
    if (isBlank(p.at(p.readIndex))) p.put(p.readIndex, "!");
    if (p.at(p.readIndex) == "!") ++p.readIndex;
}

void waitForSpace(PagerState& p) {
    p.active = true;
    p.kind = SecondPage;
}

// The router's first page: printed by line position from entry 1, while the read index looks
// ahead over separators for "end".
void lookingAheadFirstPage(PagerHost& host, int lines) {
    PagerState& p = host.pager();
    p.readIndex = 0;
    // Printing follows linePosition while readIndex runs ahead: up to five skip steps per line
    // turn blanks into "!" and step over them, looking for "end".
    for (p.linePosition = 1; p.linePosition <= lines; ++p.linePosition) {
        if (p.at(p.readIndex) == "!") ++p.readIndex;
        for (int i = 0; i < 5; ++i) skipStep(p);
        host.printLine(p.at(p.linePosition));
        if (p.readIndex != p.linePosition) ++p.readIndex;
        if (p.at(p.readIndex) == "end") {
            p.active = false;
            host.promptStep();
            return;
        }
    }
    // Steps past the last entry looked at, so the second page reads on from the next one.
    ++p.readIndex;
    host.setPending(kSpacebarLine);
    waitForSpace(p);
}

// A first page printed straight from entry 0, as the entries stand.
void straightFirstPage(PagerHost& host, int lines) {
    PagerState& p = host.pager();
    for (p.linePosition = 0; p.linePosition < lines; ++p.linePosition) host.printLine(p.at(p.linePosition));
    // With 24 lines, entries 0 to 23 are printed and the second page reads from entry 24.
    p.readIndex = lines;
    host.setPending(kSpacebarLine);
    waitForSpace(p);
}

void laterPage(PagerHost& host, int page) {
    const PageLayout& layout = host.pageLayout();
    PagerState& p = host.pager();
    const int skips = page == SecondPage ? 0 : layout.skipsFromThirdPage;
    // Sets only linePosition (page 2 of 24 lines spans 25 to 48, page 3 spans 49 to 72); the entry
    // printed is the one at readIndex.
    const int firstLine = (page - 1) * layout.pageLines + 1;
    for (int line = firstLine; line < firstLine + layout.pageLines; ++line) {
        p.linePosition = line;
        for (int i = 0; i < skips; ++i) skipStep(p);
        // On the second page a blank entry is printed as "!" rather than stepped over.
        if (skips == 0 && isBlank(p.at(p.readIndex))) p.put(p.readIndex, "!");
        const std::string entry = p.at(p.readIndex);
        host.printLine(entry);
        if (entry == "end") {
            p.active = false;
            host.promptStep();
            host.outputStep();
            if (page == SecondPage && layout.caretToEndAfterSecondPage) host.commandLineCaretToEnd();
            break;
        }
        ++p.readIndex;
    }
    if (p.active) {
        host.printLine(kSpacebarLine);
        // pagerNextPage ignores a kind past lastPage, so after the router's fourth page the space
        // bar does nothing.
        p.kind = page + 1;
    }
}
}  // namespace

const std::string& PagerState::at(int index) const {
    if (index < 0 || index >= kEntries) return kEnd;
    return buffer[index];
}

void PagerState::put(int index, std::string text) {
    if (index >= 0 && index < kEntries) buffer[index] = std::move(text);
}

void pagerFirstPage(PagerHost& host) {
    const PageLayout& layout = host.pageLayout();
    if (layout.firstPageLooksAhead) lookingAheadFirstPage(host, layout.pageLines);
    else straightFirstPage(host, layout.pageLines);
}

void pagerNextPage(PagerHost& host) {
    const int kind = host.pager().kind;
    if (kind >= SecondPage && kind <= host.pageLayout().lastPage) laterPage(host, kind);
}

}  // namespace brevik
