// Where the log lies, and the narrow form of its path.
#include "log/log_path.h"

#include <gtest/gtest.h>

#include <string>

#include "log/ansi_text.h"
#include "scoring/edition.h"

namespace {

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
  for (int i = 0; i < 40; ++i) directory += u"/directory" + std::u16string(1, u'a' + i % 26);
  const std::u16string log = LogPathFromProgramPath(directory + u"/tenscore", u"tenscore.txt");
  EXPECT_EQ(log, directory + u"/tenscore.txt");
  EXPECT_EQ(AnsiText(log), std::string(log.begin(), log.end()));
}

TEST(AnsiText, ConvertsToWindows1252) {
  EXPECT_EQ(AnsiText(u""), "");
  EXPECT_EQ(AnsiText(u"caf\u00e9 \u20ac \u0416"), "caf\xe9 \x80 ?");
}

}  // namespace
