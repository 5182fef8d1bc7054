#include "console/Pager.h"

namespace brevik {

namespace {
const std::string kEnd = "end";

bool isBlank(const std::string& s) {
    return s.size() <= 4 && s.find_first_not_of(' ') == std::string::npos;
}

// A blank entry at the read index becomes "!"; a "!" there is stepped over.
void skipStep(PagerState& p) {
    if (isBlank(p.at(p.readIndex))) p.put(p.readIndex, "!");
    if (p.at(p.readIndex) == "!") ++p.readIndex;
}

void laterPage(PagerHost& host, int firstLine, int skips, bool caretToEndAtEnd, PagerKind nextKind) {
    PagerState& p = host.pager();
    for (int line = firstLine; line < firstLine + 24; ++line) {
        p.linePosition = line;
        for (int i = 0; i < skips; ++i) skipStep(p);
        if (skips == 0 && isBlank(p.at(p.readIndex))) p.put(p.readIndex, "!");
        const std::string entry = p.at(p.readIndex);
        host.printLine(entry);
        if (entry == "end") {
            p.active = false;
            host.promptStep();
            host.outputStep();
            if (caretToEndAtEnd) host.commandLineCaretToEnd();
            break;
        }
        ++p.readIndex;
    }
    if (p.active) {
        host.printLine(kSpacebarLine);
        p.kind = nextKind;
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
    PagerState& p = host.pager();
    p.readIndex = 0;
    for (p.linePosition = 1; p.linePosition <= 24; ++p.linePosition) {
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
    ++p.readIndex;
    host.setPending(kSpacebarLine);
    p.active = true;
    p.kind = SecondPage;
}

void pagerNextPage(PagerHost& host) {
    switch (host.pager().kind) {
    case SecondPage: laterPage(host, 25, 0, true, ThirdPage); break;
    case ThirdPage: laterPage(host, 49, 6, false, FourthPage); break;
    case FourthPage: laterPage(host, 73, 6, false, NoFurtherPage); break;
    default: break;
    }
}

}  // namespace brevik
