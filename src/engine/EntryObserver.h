#pragma once
// Told of every call of the simulator's entry points that was accepted, right after it ran:
// the session recorder turns each into its script line, the grading report notes which
// challenges were chosen. A refused call (a click on a hidden window) changed nothing and is
// not told.
#include <cstdint>
#include <string_view>

#include "engine/console/Keys.h"
#include "engine/quiz/Quiz.h"

namespace brevik {

class EntryObserver {
public:
    virtual ~EntryObserver() = default;
    virtual void pressed(const KeyPress&) {}
    virtual void focused() {}
    virtual void scrolled(int /*value*/) {}
    virtual void clicked(std::string_view /*formDotControl*/) {}
    virtual void chose(int /*entry*/) {}
    virtual void textSet(std::string_view /*formDotControl*/, std::string_view /*text*/) {}
    virtual void closed(std::string_view /*form*/) {}
    // The quiz window: a round started, a choice (0 to 3) checked, the next question, closed.
    virtual void quizStarted(QuizKind /*kind*/, std::uint32_t /*seed*/, int /*edition*/) {}
    virtual void quizAnswered(int /*choice*/) {}
    virtual void quizNext() {}
    virtual void quizClosed() {}
    // A hint was asked for: the task's id ("static-routes.11") and the level, 1 or 2.
    virtual void hinted(std::string_view /*taskId*/, int /*level*/) {}
    // The exam started with its limit, its time ran out; the session was handed in.
    virtual void examStarted(int /*minutes*/) {}
    virtual void examEnded() {}
    virtual void handedIn() {}
};

}  // namespace brevik
