// fontconfig's configuration as the layer loads it: which files of conf.d stay, the text that
// reads them in, and the faces chosen, which must be those of fontconfig's own configuration.
#include "gdi/font_configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace handheld::gdi {
namespace {

TEST(FontConfiguration, LeavesOutRenderingSettingsAndOtherScripts) {
  for (const char* name :
       {"10-hinting-slight.conf", "09-autohint-if-no-hinting.conf", "10-autohint.conf",
        "10-unhinted.conf", "10-no-antialias.conf", "10-yes-antialias.conf",
        "10-sub-pixel-rgb.conf", "10-no-sub-pixel.conf", "11-lcdfilter-default.conf",
        "20-unhint-small-vera.conf", "25-unhint-nonlatin.conf", "10-scale-bitmap-fonts.conf",
        "90-synthetic.conf", "40-nonlatin.conf", "65-nonlatin.conf", "65-fonts-persian.conf",
        "69-unifont.conf", "45-generic.conf", "60-generic.conf"}) {
    EXPECT_TRUE(LeftOutOfConfiguration(name)) << name;
  }
  // What chooses Latin faces, the user's and the administrator's files, and anything unknown.
  for (const char* name :
       {"30-metric-aliases.conf", "45-latin.conf", "49-sansserif.conf", "50-user.conf",
        "51-local.conf", "60-latin.conf", "57-dejavu-sans.conf", "70-no-bitmaps.conf",
        "48-spacing.conf", "35-lang-normalize.conf", "80-delicious.conf", "local.conf",
        "hinting-slight.conf", "x-nonlatin.conf", "99-my-fonts.conf"}) {
    EXPECT_FALSE(LeftOutOfConfiguration(name)) << name;
  }
}

TEST(FontConfiguration, TheIncludeOfConfDBecomesTheFilesKept) {
  const std::string before = "<fontconfig>\n\t<dir>/usr/share/fonts</dir>\n\t";
  const std::string after = "\n\t<cachedir>/var/cache/fontconfig</cachedir>\n</fontconfig>\n";
  const std::string include = R"(<include ignore_missing="yes">conf.d</include>)";
  EXPECT_EQ(ConfigurationText(before + include + after, "/etc/fonts/conf.d",
                              {"60-latin.conf", "10-hinting-slight.conf", "30-metric-aliases.conf",
                               "51-a&b.conf"}),
            before +
                "<include ignore_missing=\"yes\">/etc/fonts/conf.d/30-metric-aliases.conf"
                "</include>\n"
                "<include ignore_missing=\"yes\">/etc/fonts/conf.d/51-a&amp;b.conf</include>\n"
                "<include ignore_missing=\"yes\">/etc/fonts/conf.d/60-latin.conf</include>\n" +
                after);
  // A fonts.conf of another form is left to fontconfig.
  EXPECT_EQ(ConfigurationText(before + after, "/etc/fonts/conf.d", {"60-latin.conf"}), "");
  EXPECT_EQ(ConfigurationText(before + include + include + after, "/etc/fonts/conf.d", {}), "");
}

LOGFONTW Request(const char16_t* face, LONG height, LONG weight, bool italic = false) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfItalic = italic ? 1 : 0;
  std::char_traits<char16_t>::copy(font.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return font;
}

// On this machine's fonts and configuration: the programs' requests (the sheet's, the shell's,
// the stock font) and a few more get the files that fontconfig's own configuration gives.
TEST(FontConfiguration, ChoosesTheFilesOfFontconfigsOwnConfiguration) {
  FcConfig* reduced = LoadConfiguration();
  if (reduced == nullptr) GTEST_SKIP() << "fontconfig's configuration is not of the usual form";
  FcConfig* full = FcInitLoadConfigAndFonts();
  ASSERT_NE(full, nullptr);
  const LOGFONTW requests[] = {
      Request(u"San Serif", 12, FW_NORMAL),    Request(u"Arial", 16, FW_BOLD),
      Request(u"Tahoma", -13, FW_BOLD),        Request(u"Tahoma", -12, FW_NORMAL),
      Request(u"Tahoma", -14, FW_BOLD),        Request(u"sans-serif", 13, FW_NORMAL),
      Request(u"Arial", 12, FW_NORMAL, true),  Request(u"Times New Roman", -12, FW_NORMAL),
      Request(u"Courier New", 13, FW_BOLD),    Request(u"Helvetica", -12, FW_NORMAL),
      Request(u"Verdana", 12, FW_NORMAL),      Request(u"DejaVu Sans", 12, FW_BOLD),
      Request(u"No Such Face", 14, FW_NORMAL),
  };
  for (const LOGFONTW& request : requests) {
    const auto want = ChooseFaceFile(full, request);
    const auto got = ChooseFaceFile(reduced, request);
    ASSERT_TRUE(want.has_value());
    ASSERT_TRUE(got.has_value());
    std::string face;
    for (const WCHAR* c = request.lfFaceName; *c != 0; ++c) face += static_cast<char>(*c);
    EXPECT_EQ(got->path, want->path) << face << " " << request.lfHeight << " " << request.lfWeight;
    EXPECT_EQ(got->index, want->index) << got->path;
  }
  FcConfigDestroy(full);
  FcConfigDestroy(reduced);
}

}  // namespace
}  // namespace handheld::gdi
