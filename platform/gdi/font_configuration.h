// fontconfig's configuration as the layer loads it: the system's own (fonts.conf and the files
// of its conf.d), less the files of conf.d that only tune rendering, which the layer fixes
// itself (font_face.cpp), or that choose faces for other scripts than Latin, for emoji or for
// mathematics. The programs draw Latin text with the faces that the rest chooses, and parsing
// the files left out took most of fontconfig's start.
#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win_gdi.h"

namespace handheld::gdi {

// Whether a file of conf.d, by its name ("10-hinting-slight.conf"), is left out.
bool LeftOutOfConfiguration(std::string_view name);

// fonts.conf's text with its include of conf.d replaced by includes of the files `names` of
// `confDir` that are not left out, in the order of their names as fontconfig reads them; empty
// when the text does not include conf.d as fontconfig's own fonts.conf does.
std::string ConfigurationText(std::string_view fontsConf, const std::string& confDir,
                              std::vector<std::string> names);

// The configuration, its fonts built; null where fontconfig is to load its own: when the
// environment names another configuration (FONTCONFIG_FILE, FONTCONFIG_PATH,
// FONTCONFIG_SYSROOT), or fonts.conf cannot be read or is not of the usual form.
FcConfig* LoadConfiguration();

// The file and face index that `config` gives for a request, chosen as the layer chooses
// (font_face.cpp); none when no face fits.
struct FaceFileChoice {
  std::string path;
  int index = 0;
  bool operator==(const FaceFileChoice&) const = default;
};
std::optional<FaceFileChoice> ChooseFaceFile(FcConfig* config, const LOGFONTW& request);

}  // namespace handheld::gdi
