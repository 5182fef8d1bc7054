// The administrator's settings: the system files win over the user's, which fills in what they
// leave unset; unknown keys and bad values are named and the defaults stand; the groups the
// program remembers by itself are no settings; where the files are found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "script/Settings.h"

namespace brevik {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Giving each test its own folder, named from the process id and the test name, keeps runs
        // from sharing files.
        dir = fs::temp_directory_path() / ("brevik-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Two system files in order of precedence and one user file, none created until a test
        // writes it.
        files.system = {(dir / "etc1/Brevik/brevik.conf").string(), (dir / "etc2/Brevik/brevik.conf").string()};
        files.user = (dir / "home/Brevik/brevik.conf").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream is flushed and closed at the end of the statement, before
        // readSettings opens the file.
        std::ofstream(path) << text;
    }
    fs::path dir;
    SettingsFiles files;
};

// The first system file wins over the second and fixes keepSessions; examMinutes comes from the
// second (30 over the user's 200), and hints comes only from the user file and is not fixed.
TEST_F(SettingsTest, SystemFilesWinAndTheUsersFillsIn) {
    write(files.system[0], "[General]\nkeepSessions=false\n");
    write(files.system[1], "[General]\nkeepSessions=true\nexamMinutes=30\n");
    write(files.user, "[General]\nkeepSessions=true\nexamMinutes=200\nhints=false\nhandInFolder=/srv/hand-in/\n"
                      "[Form1]\nsize=@Size(800 600)\n[sessions]\ndeclined=x|3\n");
    const Settings s = readSettings(files);
    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    EXPECT_FALSE(s.keepSessions.value);
    EXPECT_EQ(s.keepSessions.source, files.system[0]);
    EXPECT_TRUE(s.keepSessions.locked);
    EXPECT_EQ(s.examMinutes.value, 30);
    EXPECT_EQ(s.examMinutes.source, files.system[1]);
    EXPECT_FALSE(s.hints.value);
    EXPECT_EQ(s.hints.source, files.user);
    EXPECT_FALSE(s.hints.locked);
    // The trailing slash of the folder is dropped, and the Form1 and sessions groups produce no
    // problems.
    EXPECT_EQ(s.handInFolder.value, "/srv/hand-in");
    // A key no file sets keeps its default and an empty source.
    EXPECT_TRUE(s.exam.source.empty());
    EXPECT_FALSE(s.exam.value);

    // Each description line is KEY=VALUE, a tab, then the source in parentheses, with a note when
    // the administrator fixed it.
    const std::string shown = describeSettings(s);
    EXPECT_NE(shown.find("keepSessions=false\t(" + files.system[0] + ", fixed by the administrator)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("hints=false\t(" + files.user + ")\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("exam=false\t(default)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("dataFolder=\t(default: the user's data folder)\n"), std::string::npos) << shown;
}

TEST_F(SettingsTest, UnknownKeysAndBadValuesAreNamedAndTheDefaultsStand) {
    struct Case {
        std::string line;
        std::string named;  // in the problem
    };
    const std::vector<Case> cases{
        {"keepSessions=maybe", "keepSessions=maybe is not taken (true or false)"},
        {"examMinutes=0", "examMinutes=0 is not taken (whole minutes from 1 to 1440)"},
        {"examMinutes=1441", "examMinutes=1441"},
        {"examMinutes=-5", "examMinutes=-5"},
        {"examMinutes=99999999999", "examMinutes=99999999999"},
        {"handInFolder=relative/dir", "a folder is given by its absolute path"},
        {"handInFolder=/srv/class/../../etc", "goes through no '.' or '..'"},
        {"dataFolder=/srv/./x", "goes through no '.' or '..'"},
        {"handInFolder=/srv/a\x01z", "no control characters"},
        {"colour=blue", "unknown key 'colour' is left out"},
        {"just words", "'just words' is not KEY=VALUE"},
    };
    for (const Case& c : cases) {
        write(files.user, "[General]\n" + c.line + "\n");
        const Settings s = readSettings(files);
        ASSERT_EQ(s.problems.size(), 1u) << c.line;
        EXPECT_NE(s.problems[0].find(files.user + ": line 2: "), std::string::npos) << s.problems[0];
        EXPECT_NE(s.problems[0].find(c.named), std::string::npos) << s.problems[0];
        // The defaults that stand are keepSessions true, 90 exam minutes and empty folders;
        // examMinutes accepts only 1 to 1440.
        EXPECT_TRUE(s.keepSessions.value);
        EXPECT_EQ(s.examMinutes.value, 90);
        EXPECT_EQ(s.handInFolder.value, "");
        EXPECT_EQ(s.dataFolder.value, "");
    }
}

// The bad value is reported and the default false stays, but the key is still fixed, so the user's
// "exam=true" is ignored.
TEST_F(SettingsTest, ABadValueInASystemFileStillFixesTheKey) {
    write(files.system[1], "[General]\nexam=ture\n");
    write(files.user, "[General]\nexam=true\n");
    const Settings s = readSettings(files);
    ASSERT_EQ(s.problems.size(), 1u);
    EXPECT_FALSE(s.exam.value);
    EXPECT_TRUE(s.exam.locked);
}

TEST_F(SettingsTest, ValuesAsTheFilesWriteThem) {
    // Keys before any group header are read, comments start with ';' or '#', blanks and a trailing
    // CR are trimmed, Off, YES and 0 are booleans, and a quoted value unescapes \".
    write(files.user, "; a comment\n# another\nkeepSessions = Off\nexam=YES\nexamMinutes= 45 \r\n"
                      "handInFolder=\"/srv/with \\\"quote\\\"\"\n[General]\nhints=0\n");
    const Settings s = readSettings(files);
    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    EXPECT_FALSE(s.keepSessions.value);
    EXPECT_TRUE(s.exam.value);
    EXPECT_EQ(s.examMinutes.value, 45);
    EXPECT_EQ(s.handInFolder.value, "/srv/with \"quote\"");
    EXPECT_FALSE(s.hints.value);
}

TEST_F(SettingsTest, MissingFilesAreNoProblemButUnreadableOnesAre) {
    EXPECT_TRUE(readSettings(files).problems.empty());
    fs::create_directories(files.user);  // a folder in the file's place
    const Settings s = readSettings(files);
    // The superuser may be able to open what others cannot, so the check is skipped only when
    // running as root and no problem was reported.
    if (::geteuid() != 0 || !s.problems.empty()) {
        ASSERT_EQ(s.problems.size(), 1u);
        EXPECT_NE(s.problems[0].find("cannot be read"), std::string::npos) << s.problems[0];
    }
}

TEST(SettingsPlaces, FromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> system;
        std::string user;
        std::string sessions;
    };
    // The defaults derive from HOME; relative and empty entries in XDG_CONFIG_DIRS are dropped,
    // and an empty list or relative XDG_CONFIG_HOME/XDG_DATA_HOME falls back to the HOME-based
    // paths.
    const std::vector<Case> cases{
        {{{"HOME", "/home/al"}}, {"/etc/xdg/Brevik/brevik.conf"}, "/home/al/.config/Brevik/brevik.conf",
         "/home/al/.local/share/brevik/sessions"},
        {{{"HOME", "/home/al"}, {"XDG_CONFIG_DIRS", "/opt/a:relative::/etc/b"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}},
         {"/opt/a/Brevik/brevik.conf", "/etc/b/Brevik/brevik.conf"}, "/c/Brevik/brevik.conf", "/d/brevik/sessions"},
        {{{"HOME", "/h"}, {"XDG_CONFIG_DIRS", ""}, {"XDG_CONFIG_HOME", "rel"}, {"XDG_DATA_HOME", "rel"}},
         {"/etc/xdg/Brevik/brevik.conf"}, "/h/.config/Brevik/brevik.conf", "/h/.local/share/brevik/sessions"},
    };
    for (const Case& c : cases) {
        // Stands in for the environment: an unset name gives nullptr, unlike a name set to "".
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        const SettingsFiles f = settingsFiles(env);
        EXPECT_EQ(f.system, c.system);
        EXPECT_EQ(f.user, c.user);
        EXPECT_EQ(keptSessionsFolder(Settings{}, env), c.sessions);
    }
    Settings kiosk;
    kiosk.dataFolder.value = "/var/lib/brevik";
    // A data folder in the settings puts the sessions folder inside it, without the environment
    // being consulted.
    EXPECT_EQ(keptSessionsFolder(kiosk), "/var/lib/brevik/sessions");
}

}  // namespace
}  // namespace brevik
