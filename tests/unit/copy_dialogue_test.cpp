// The copy dialogues with the lab's file server, played through from the server ping to the
// last answer: saving the running configuration, saving the flash image, loading a new image
// and loading a configuration file; the dialogue's help answers, and what "exit", "end" and
// empty answers do while a question waits.
#include <gtest/gtest.h>

#include "ConfigSession.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kRemoteHost = " Address or name of remote host []? ";
const std::string kSourceFile = " Source filename []? ";
const std::string kImageDestination = " Destination filename [c2600-d-l-12.5(3)]? ";

// Router C with the interface facing the file server addressed and the server pinged, at the
// privileged prompt.
void reachServer(ConfigSession& s) {
    s.configure(2);
    s.lines({"int fa0/0", "ip address 192.168.12.5 255.255.255.240", "end", "trace 192.168.12.1"});
    ASSERT_EQ(s.console.flags.ServerPingOk, 1);
    ASSERT_EQ(s.console.cliMode, PrivilegedExec);
    ASSERT_EQ(s.commandLine(), "Router# ");
}

struct CopyDialogue : ConfigSession, ::testing::Test {
    void SetUp() override { reachServer(*this); }
    // The echo of an answer typed behind the question Q, as the screen shows it.
    static std::string at(const std::string& question, std::string_view typed) {
        return lowerAscii(question + std::string(typed));
    }
    Lines transferLines() const {
        return {std::string(71, '!'), std::string(9, '!'), std::string(71, '!'), std::string(9, '!'),
                std::string(34, '!'), "4284648 bytes copied in 34.012 secs (125975 bytes/sec)"};
    }
};

TEST_F(CopyDialogue, SavingTheRunningConfiguration) {
    EXPECT_EQ(answer("copy running-config tftp"), (Lines{"router# copy running-config tftp", kRemoteHost}));
    EXPECT_EQ(console.cliMode, PrivilegedExec);
    EXPECT_EQ(answer("192.168.12.1"),
              (Lines{at(kRemoteHost, "192.168.12.1"), " Destination filename [running-config]? [yes(y)]"}));
    EXPECT_EQ(answer("?"), (Lines{" destination filename [running-config]? [yes(y)]?", "      network-name",
                                  " Destination filename [running-config]? [yes(y)]"}));
    Lines want{" destination filename [running-config]? [yes(y)]y"};
    for (const auto& l : transferLines()) want.push_back(l);
    want.push_back("RouterC# ");
    EXPECT_EQ(answer("y"), want);
    EXPECT_EQ(row(2, HostnameRow), "RouterC");
    EXPECT_EQ(console.cliMode, PrivilegedExec);
    // the question is answered: its flag is cleared, the transfer's are set
    EXPECT_EQ(console.flags.StepFlags[step::RunningConfigDestinationAsked], 0);
    for (int f : {step::TransferDone, step::TransferDoneMark, step::TransferDoneReturn})
        EXPECT_EQ(console.flags.StepFlags[f], 1) << f;
}

// Either destination question takes "y" or "yes", and only once: the answer clears the question,
// so a second "y" goes on down the table to the rejection step.
TEST(CopyDialogueAnswer, EitherDestinationQuestionTakesYOrYesOnce) {
    struct Case {
        std::vector<const char*> dialogue;
        int question;
        const char* answer;
    };
    const Case cases[] = {
        {{"copy running-config tftp", "192.168.12.1"}, step::RunningConfigDestinationAsked, "y"},
        {{"copy running-config tftp", "192.168.12.1"}, step::RunningConfigDestinationAsked, "yes"},
        {{"copy flash tftp", "c2600-d-l-12.5(3)", "192.168.12.1"}, step::ImageSaveDestinationAsked, "y"},
        {{"copy flash tftp", "c2600-d-l-12.5(3)", "192.168.12.1"}, step::ImageSaveDestinationAsked, "yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialogue.front()) + " / " + c.answer);
        ConfigSession s;
        reachServer(s);
        for (const char* l : c.dialogue) s.line(l);
        ASSERT_EQ(s.console.flags.StepFlags[c.question], 1);
        const Lines out = s.answer(c.answer);
        ASSERT_EQ(out.size(), 8u);
        EXPECT_EQ(out[6], "4284648 bytes copied in 34.012 secs (125975 bytes/sec)");
        EXPECT_EQ(out[7], "RouterC# ");
        EXPECT_EQ(s.row(2, HostnameRow), "RouterC");
        EXPECT_EQ(s.console.flags.StepFlags[step::RunningConfigDestinationAsked], 0);
        EXPECT_EQ(s.console.flags.StepFlags[step::ImageSaveDestinationAsked], 0);
        EXPECT_EQ(s.console.flags.StepFlags[step::TransferDone], 1);

        s.line("hostname RouterC");  // rejected in privileged EXEC mode; the prompt comes back below
        s.console.commandLine.assign("RouterC# ");
        EXPECT_EQ(s.answer("y"), (Lines{kRejection, "routerc# y"}));
    }
}

TEST_F(CopyDialogue, SavingTheFlashImage) {
    EXPECT_EQ(answer("copy flash tftp"), (Lines{"router# copy flash tftp", kRemoteHost}));
    EXPECT_EQ(answer("?"), (Lines{at(kRemoteHost, "?"), "      NETWORK-NAME", kRemoteHost}));
    EXPECT_EQ(answer("c2600-d-l-12.5(3)"), (Lines{at(kRemoteHost, "c2600-d-l-12.5(3)"), kRemoteHost}));
    EXPECT_EQ(answer("?"), (Lines{at(kRemoteHost, "?"), "      A.B.C.D", kRemoteHost}));
    const std::string yesNo = " Destination filename [c2600-d-l-12.5(3)][yes/no]? ";
    EXPECT_EQ(answer("192.168.12.1"), (Lines{at(kRemoteHost, "192.168.12.1"), yesNo}));
    EXPECT_EQ(answer("?"), (Lines{at(yesNo, "?"), "      yes -- y", yesNo}));
    Lines want{at(yesNo, "yes")};
    for (const auto& l : transferLines()) want.push_back(l);
    want.push_back("RouterC# ");
    EXPECT_EQ(answer("yes"), want);
    EXPECT_EQ(console.cliMode, PrivilegedExec);
}

TEST_F(CopyDialogue, LoadingANewImageRunsInGlobalConfigurationAndEndsInPrivilegedExec) {
    EXPECT_EQ(answer("copy tftp flash"), (Lines{"router# copy tftp flash", kRemoteHost}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    EXPECT_EQ(row(2, SavedModeRow), "3");
    EXPECT_EQ(answer("?"), (Lines{at(kRemoteHost, "?"), "      A.B.C.D", kRemoteHost}));
    EXPECT_EQ(answer("192.168.12.1"), (Lines{at(kRemoteHost, "192.168.12.1"), kSourceFile}));
    EXPECT_EQ(answer("?"), (Lines{at(kSourceFile, "?"), "      NETWORK-FILENAME", kSourceFile}));
    // the answer line reaches the screen twice before the destination question
    EXPECT_EQ(answer("c2600-d-l-12.5(3)"), (Lines{at(kSourceFile, "c2600-d-l-12.5(3)"),
                                                  at(kSourceFile, "c2600-d-l-12.5(3)"),
                                                  kImageDestination + "(config)# "}));
    EXPECT_EQ(answer("?"), (Lines{at(kImageDestination + "(config)# ", "?"), "      press ENTER to load file",
                                  kImageDestination}));
    // the next three answers need no particular text
    EXPECT_EQ(answer(""), (Lines{at(kImageDestination, ""), " %Warning:There is a file already existing with this name ",
                                 " Do you want to over write? [confirm] ",
                                 " Accessing tftp://192.168.12.1/c2600-d-l-12.5(3)... ",
                                 "Erase flash: before copying? [confirm]"}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    EXPECT_EQ(answer("y"), (Lines{"erase flash: before copying? [confirm]y",
                                  " Erasing the flash filesystem will remove all file! Continiue? ", "[confirm]"}));
    EXPECT_EQ(answer(""),
              (Lines{"[confirm]", std::string(48, 'e'), std::string(66, 'e'), "...erased", "Erase of flash: complete",
                     "loading c2600-d-l-12.5(3) from 192.168.12.1 (via", "FastEthernet0/1):!!!!!!!!!!",
                     std::string(70, '!'), std::string(10, '!'), std::string(69, '!'), std::string(10, '!'),
                     "[OK - 4284648]", "Verifying chekcsum... OK (0x9C8A)",
                     "4284648 bytes copied in 26.584 secs (555739 bytes/sec)", "end", " RouterC# "}));
    EXPECT_EQ(console.cliMode, PrivilegedExec);
    EXPECT_EQ(row(2, SavedModeRow), "2");
    EXPECT_EQ(row(2, HostnameRow), " RouterC");
    EXPECT_FALSE(console.pagerState.active);
    for (int f : {5, 6, 7, 8, 12, 13, 14, 21, 22, 23}) EXPECT_EQ(console.flags.StepFlags[f], 1) << f;

    // leaving and logging in again shows the upgraded router
    lines({"exit", "en", "Tacos"});
    EXPECT_EQ(row(2, HostnameRow), "RouterC");
    EXPECT_EQ(commandLine(), "RouterC# ");
}

TEST_F(CopyDialogue, OnceTheFlashIsErasedEveryUnknownGlobalLineLoadsAgain) {
    lines({"copy tftp flash", "192.168.12.1", "c2600-d-l-12.5(3)", "", "", ""});
    ASSERT_EQ(console.cliMode, PrivilegedExec);
    line("conf t");
    ASSERT_EQ(console.cliMode, GlobalConfig);
    ASSERT_EQ(commandLine(), " RouterC(config)# ");
    // lines recognised by their ending still work
    line("cnls routing");
    EXPECT_EQ(commandLine(), " RouterC(config)# ");
    // the host name's leading blank makes the prompt the first word, so word tests such as
    // the hostname command no longer hold and the line repeats the listing
    const auto out = answer("hostname RouterA");
    EXPECT_EQ(out[1], std::string(48, 'e'));
    EXPECT_EQ(out.back(), " RouterC# ");
    EXPECT_EQ(row(2, HostnameRow), " RouterC");
    EXPECT_EQ(console.cliMode, PrivilegedExec);
}

TEST_F(CopyDialogue, LoadingAConfigurationFileEndsAtTheRouterConfigurationQuestion) {
    EXPECT_EQ(answer("RC-tftp-12-5-06"), (Lines{"router# rc-tftp-12-5-06", " !! ",
                                                " 872 bytes copied in 5.176 secs (174 bytes/sec)", " RouterC# "}));
    EXPECT_EQ(answer("copy tftp run"), (Lines{" routerc# copy tftp run", kRemoteHost}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    // exit and an empty answer offer the question again
    EXPECT_EQ(answer("exit"), (Lines{at(kRemoteHost, "exit"), kRemoteHost}));
    EXPECT_EQ(answer(""), (Lines{at(kRemoteHost, ""), kRemoteHost}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    EXPECT_EQ(row(2, SavedModeRow), "3");
    // the answer line reaches the screen twice before the file-name question
    EXPECT_EQ(answer("192.168.12.1"),
              (Lines{at(kRemoteHost, "192.168.12.1"), at(kRemoteHost, "192.168.12.1"), kSourceFile}));
    EXPECT_EQ(console.flags.StepFlags[3], 1);
    EXPECT_EQ(answer("RC-tftp-12-5-06"),
              (Lines{at(kSourceFile, "RC-tftp-12-5-06"), " Destination filename [running-config]? "}));
    EXPECT_EQ(console.cliMode, RouterConfig);
    EXPECT_EQ(row(2, SavedModeRow), "5");
    EXPECT_EQ(console.flags.StepFlags[4], 1);
}

TEST_F(CopyDialogue, ConfigurationFileHelpWalksThroughItsThreeAnswers) {
    lines({"RC-tftp-12-5-06", "copy tftp run"});
    ASSERT_EQ(commandLine(), kRemoteHost);
    EXPECT_EQ(answer("?"), (Lines{at(kRemoteHost, "?"), "      A.B.C.D", kRemoteHost}));
    EXPECT_EQ(console.flags.StepFlags[3], 1);
    EXPECT_EQ(answer("?"), (Lines{at(kRemoteHost, "?"), "      network-name", kRemoteHost}));
    EXPECT_EQ(console.flags.StepFlags[4], 1);
    EXPECT_EQ(answer("?"), (Lines{at(kRemoteHost, "?"), "      Press ENTER to load file", kRemoteHost}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
}

TEST_F(CopyDialogue, EndLeavesTheDialogueWithTheQuestionAsHostName) {
    line("copy tftp flash");
    EXPECT_EQ(answer("end"), (Lines{at(kRemoteHost, "end"), kRemoteHost + "# "}));
    EXPECT_EQ(console.cliMode, PrivilegedExec);
    EXPECT_EQ(row(2, SavedModeRow), "2");
    // the question keeps standing in the prompt; leaving and logging in again names the router
    line("exit");
    EXPECT_EQ(commandLine(), kRemoteHost + "> ");
    lines({"en", "Tacos"});
    EXPECT_EQ(commandLine(), "Router# ");
}

TEST(CopyDialogueWithoutServer, TheGlobalStepsNeedTheServerPing) {
    ConfigSession s;
    s.configure(2);
    // the progress flags alone do not open the steps of this mode
    for (int f : {1, 2, 5, 6, 7, 8, 21}) s.console.flags.StepFlags[f] = 1;
    for (const char* typed : {"192.168.12.1", "c2600-d-l-12.5(3)", "RC-tftp-12-5-06", "anything"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(s.answer(typed), (Lines{kRejection, lowerAscii(std::string("Router(config)# ") + typed)}));
        EXPECT_EQ(s.console.cliMode, GlobalConfig);
        EXPECT_EQ(s.row(2, HostnameRow), "Router");
        s.console.commandLine.assign("Router(config)# ");
    }
    // the privileged copy commands are unknown too, and with no question waiting a bare "y"
    // is no answer either
    s.line("end");
    EXPECT_EQ(s.answer("copy running-config tftp")[0], kRejection);
    s.console.commandLine.assign("Router# ");
    EXPECT_EQ(s.answer("y")[0], kRejection);
    EXPECT_EQ(s.row(2, HostnameRow), "Router");
}

}  // namespace
}  // namespace brevik::test
