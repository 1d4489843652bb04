// Where the log lies, and the narrow form of its path.
#include "app/log/log_path.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/log/file_system_path.h"
#include "app/log/log_append.h"
#include "scoring/edition.h"
#include "temp_dir.h"

namespace {

// The whole file name goes, extension included, while dots and blanks in the directory part stay
// as they are.
TEST(LogPathFromProgramPath, ReplacesTheProgramFileNameAfterTheLastSlash) {
  struct Case {
    std::u16string program;
    std::u16string log;
  };
  const Case cases[] = {
      {u"/opt/tenscore/bin/tenscore", u"/opt/tenscore/bin/tenscore.txt"},
      {u"/tenscore", u"/tenscore.txt"},
      {u"/a.b/c d/tenscore.exe", u"/a.b/c d/tenscore.txt"},
      {u"tenscore", u"tenscore.txt"},  // no directory at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogPathFromProgramPath(c.program, kDecathlonEdition.logFileName), c.log);
  }
}

TEST(LogPathFromProgramPath, EachEditionHasItsOwnFile) {
  EXPECT_EQ(LogPathFromProgramPath(u"/usr/bin/heptathlon", kHeptathlonEdition.logFileName),
            u"/usr/bin/heptathlon.txt");
  EXPECT_EQ(LogPathFromProgramPath(u"/usr/bin/tenscore", kDecathlonEdition.logFileName),
            u"/usr/bin/tenscore.txt");
}

TEST(LogPathFromProgramPath, LongPathsAreKeptWhole) {
  std::u16string directory;
  // Each of the 40 folders adds 11 characters, 440 in all, well past the 260 of Windows' MAX_PATH.
  // The last letter runs from a to z and then starts over.
  for (int i = 0; i < 40; ++i) directory += u"/directory" + std::u16string(1, u'a' + i % 26);
  const std::u16string log = LogPathFromProgramPath(directory + u"/tenscore", u"tenscore.txt");
  EXPECT_EQ(log, directory + u"/tenscore.txt");
  // The path is pure ASCII, so copying its UTF-16 units one by one gives the expected UTF-8.
  EXPECT_EQ(FileSystemPath(log), std::string(log.begin(), log.end()));
}

TEST(FileSystemPath, EncodesInUtf8AsTheProgramPathIsDecoded) {
  EXPECT_EQ(FileSystemPath(u"/opt/tenscore.txt"), "/opt/tenscore.txt");
  // One character for each longer UTF-8 length: two bytes, three bytes, and a surrogate pair that
  // must be joined into a single four-byte sequence.
  EXPECT_EQ(FileSystemPath(u"/jos\u00e9/\u4e2d/\U0001F3C3"),
            "/jos\xc3\xa9/\xe4\xb8\xad/\xf0\x9f\x8f\x83");
  // An unpaired high surrogate becomes U+FFFD (EF BF BD). The expected literal is split before the
  // b, which would otherwise be read as a further digit of the hex escape.
  EXPECT_EQ(FileSystemPath(std::u16string(u"/a") + char16_t{0xD800} + u"b"),
            "/a\xef\xbf\xbd"
            "b");
  // The bytes of a name that is not UTF-8, as the program's path keeps them.
  EXPECT_EQ(FileSystemPath(u"/caf\xDCE9/tenscore.txt"), "/caf\xE9/tenscore.txt");
}

TEST(FileSystemPath, LogBesideAProgramInANonAsciiDirectoryIsFound) {
  TempDir dir;
  const std::filesystem::path programDir = dir.path() / std::filesystem::path(u8"Jos\u00e9 \u4e2d");
  std::filesystem::create_directory(programDir);
  // Only the path's text matters: no program file is created there, just the directory that the
  // log goes into.
  const std::u16string program = (programDir / "tenscore").u16string();

  const std::u16string log = LogPathFromProgramPath(program, kDecathlonEdition.logFileName);
  ASSERT_TRUE(AppendToLog(FileSystemPath(log), [] { return std::string("x\r\n"); }));
  EXPECT_EQ(ReadFileBytes((programDir / "tenscore.txt").string()), "x\r\n");
}

// An installed program finds the marker two levels up from its directory, in the prefix's
// share/; a program anywhere else has none, nor does one whose marker is not a file.
TEST(IsInstalledProgram, TellsAnInstalledTreeByItsMarker) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "usr/bin");
  std::filesystem::create_directories(dir.path() / "usr/share/tenscore");
  std::filesystem::create_directories(dir.path() / "build/shell");
  std::filesystem::create_directories(dir.path() / "odd/bin");
  // The marker's name is taken by a directory here, so a check for mere existence would wrongly
  // accept odd/bin/tenscore.
  std::filesystem::create_directories(dir.path() / "odd/share/tenscore/installed");
  std::ofstream(dir.File("usr/share/tenscore/installed")) << "installed\n";

  // For usr/bin/tenscore the marker is usr/share/tenscore/installed. The programs themselves are
  // not created, so the answer rests on the marker alone.
  EXPECT_TRUE(IsInstalledProgram(dir.File("usr/bin/tenscore")));
  EXPECT_FALSE(IsInstalledProgram(dir.File("build/shell/tenscore")));
  EXPECT_FALSE(IsInstalledProgram(dir.File("odd/bin/tenscore")));
  EXPECT_FALSE(IsInstalledProgram("tenscore"));
}

TEST(UserDataHome, FollowsTheBaseDirectoryRules) {
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  // Copied into a string at once, because getpwuid returns static storage that a later call may
  // overwrite.
  const std::string fromPasswd = std::string(entry->pw_dir) + "/.local/share";
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::string dataHome;
  };
  // An empty variable counts as unset, and a trailing slash is dropped before anything is joined
  // on, so a home of "/" gives "/.local/share" without a doubled slash.
  const Case cases[] = {
      {"/srv/data", "/home/ann", "/srv/data"},
      {"/srv/data/", "/home/ann", "/srv/data"},
      {"relative/data", "/home/ann", "/home/ann/.local/share"},  // not absolute: ignored
      {"", "/home/ann", "/home/ann/.local/share"},
      {nullptr, "/home/ann/", "/home/ann/.local/share"},
      {nullptr, "/", "/.local/share"},
      {nullptr, nullptr, fromPasswd},  // no HOME: the password database's home
      {nullptr, "", fromPasswd},
  };
  for (const Case& c : cases) {
    // A null pointer must not reach std::string's constructor, so unset variables are spelled out
    // in the trace.
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(UserDataHome(c.xdgDataHome, c.home), c.dataHome);
  }
}

// The folder takes the log's file name without its extension, so each edition's log gets a folder
// of its own.
TEST(InstalledLogPath, IsTheProgramsFolderInTheDataHome) {
  EXPECT_EQ(InstalledLogPath("/home/ann/.local/share", "tenscore.txt"),
            "/home/ann/.local/share/tenscore/tenscore.txt");
  EXPECT_EQ(InstalledLogPath("/d", "indoor-heptathlon-metric.txt"),
            "/d/indoor-heptathlon-metric/indoor-heptathlon-metric.txt");
}

// The first save makes the whole missing chain, private to the user; later saves find it.
TEST(MakeLogDirectory, MakesTheMissingFoldersOnce) {
  TempDir dir;
  const std::string log = dir.File("data/nested/tenscore/tenscore.txt");
  ASSERT_TRUE(MakeLogDirectory(log));
  struct stat status {};
  // The argument is the log's path, not a folder: the chain is made down to the log's parent. Only
  // this innermost folder has its mode checked, and it must have no group or other bits.
  ASSERT_EQ(::stat(dir.File("data/nested/tenscore").c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0077, 0u);
  // Folders that already exist count as success, so the call can be made before every save.
  EXPECT_TRUE(MakeLogDirectory(log));
  EXPECT_TRUE(AppendToLog(log, [] { return std::string("x\r\n"); }));

  // A file where a folder must be: the save cannot be made.
  std::ofstream(dir.File("plain")) << "x";
  // In the first path a folder would have to be created beneath a plain file; in the second the
  // log's parent exists but is itself that file. Existence of the parent is therefore not enough,
  // it has to be a directory.
  EXPECT_FALSE(MakeLogDirectory(dir.File("plain/tenscore/tenscore.txt")));
  EXPECT_FALSE(MakeLogDirectory(dir.File("plain/tenscore.txt")));
}

}  // namespace
