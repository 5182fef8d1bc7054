// Line configuration mode: the password taken only with its own capitals, the help answers,
// and the ways out.
#include <gtest/gtest.h>

#include "ConfigSession.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;
// Echo lines are compared with lowerAscii of this prompt plus the typed text, while the fresh
// prompt after each answer keeps its capital R.
const std::string kPrompt = "Router(config-line)# ";

// SetUp calls configureLine before every test, so each TEST_F starts from the state that call
// leaves; the tests expect LineConfig and a saved mode of "6".
struct LineConfigTest : ConfigSession, ::testing::Test {
    void SetUp() override { configureLine(); }
};

struct HelpCase {
    const char* typed;
    const char* answer;
};

// Each case pairs a line with the one help line expected. "password PanDulce ?" gets "<cr>", but
// "password pandulce ?" gets the general list, so the capitals of the password decide the answer.
const HelpCase kHelp[] = {
    {"password PanDulce ?", "       <cr>"},
    {"exit ?", "      <cr>"},
    {"EXIT?", "      <cr>"},
    {"password ?", "      LINE  The UNENCRYPTED (cleartext) line password"},
    {"Password ?", "      LINE  The UNENCRYPTED (cleartext) line password"},
    {"?", "      password"},
    {"password pandulce ?", "      password"},
    {"login ?", "      password"},
};

TEST_F(LineConfigTest, EveryHelpFormAnswersItsLineAndStays) {
    for (const auto& h : kHelp) {
        SCOPED_TRACE(h.typed);
        // Three lines are expected: the echo in small letters, the help line, and the prompt again
        // with its capital.
        EXPECT_EQ(answer(h.typed), (Lines{lowerAscii(kPrompt + h.typed), h.answer, kPrompt}));
        EXPECT_EQ(console.cliMode, LineConfig);
        EXPECT_EQ(row(0, SavedModeRow), "6");
        EXPECT_EQ(console.recallSuffix, "(config-line)#");
    }
}

TEST_F(LineConfigTest, ThePasswordIsTakenOnlyWithItsCapitals) {
    // Column 0 is captured to show that even the accepted password writes no row there.
    const auto before = column(0);
    EXPECT_EQ(answer("password PanDulce"), (Lines{"router(config-line)# password pandulce", kPrompt}));
    EXPECT_EQ(column(0), before);
    for (const char* typed : {"password pandulce", "PASSWORD PANDULCE", "password Pandulce"}) {
        SCOPED_TRACE(typed);
        // the rejected line comes back as it was typed
        EXPECT_EQ(answer(typed), (Lines{kRejection, kPrompt + typed}));
        EXPECT_EQ(console.cliMode, LineConfig);
        EXPECT_EQ(column(0), before);
        // The command line is reset to the prompt because a rejection leaves the typed line on it,
        // which the next typed line would otherwise follow.
        console.commandLine.assign(kPrompt);
    }
}

TEST_F(LineConfigTest, EndReturnsToPrivilegedExecWithoutStoringTheMode) {
    // END in capitals is accepted and echoed as "end". Unlike exit, which writes "3", end leaves
    // the saved mode at "6".
    EXPECT_EQ(answer("END"), (Lines{"router(config-line)# end", "Router# "}));
    EXPECT_EQ(console.cliMode, PrivilegedExec);
    EXPECT_EQ(row(0, SavedModeRow), "6");
}

TEST_F(LineConfigTest, ExitReturnsToGlobalConfiguration) {
    EXPECT_EQ(answer("Exit"), (Lines{"router(config-line)# exit", "Router(config)# "}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    EXPECT_EQ(row(0, SavedModeRow), "3");
}

TEST_F(LineConfigTest, AnEmptyLineShowsThePromptAgain) {
    EXPECT_EQ(answer(""), (Lines{"router(config-line)# ", kPrompt}));
    EXPECT_EQ(console.cliMode, LineConfig);
}

TEST_F(LineConfigTest, EndIsTestedBeforeThePassword) {
    // "password legend" ends in "end", so it leaves for privileged EXEC instead of being treated
    // as a password.
    line("password legend");
    EXPECT_EQ(console.cliMode, PrivilegedExec);
}

TEST_F(LineConfigTest, UnrecognisedLinesAreRejectedAndChangeNoRow) {
    for (const char* typed : {"login", "Password", "exec-timeout 0 0", "line vty 0 4", "int fa0/0"}) {
        SCOPED_TRACE(typed);
        // Columns 0 to 2 are snapshot for each line, to show that a rejected line changes no row
        // in any of them.
        const auto a = column(0), b = column(1), c = column(2);
        EXPECT_EQ(answer(typed), (Lines{kRejection, kPrompt + typed}));
        EXPECT_EQ(console.cliMode, LineConfig);
        EXPECT_EQ(column(0), a);
        EXPECT_EQ(column(1), b);
        EXPECT_EQ(column(2), c);
        console.commandLine.assign(kPrompt);
    }
}

}  // namespace
}  // namespace brevik::test
