// fontconfig's configuration, less what the programs' text does not need (see
// font_configuration.h).
#include "gdi/font_configuration.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace handheld::gdi {
namespace {

// How fontconfig's own fonts.conf reads in its conf.d.
constexpr std::string_view kConfDInclude = R"(<include ignore_missing="yes">conf.d</include>)";

// The standard files, by their names after the number: rendering settings (hinting,
// antialiasing, sub-pixel order, the LCD filter, bitmap scaling, synthetic styles) and the
// families of other scripts, of emoji and of mathematics.
constexpr std::string_view kLeftOut[] = {
    "hinting-",   "autohint",     "unhinted",      "no-antialias", "yes-antialias",
    "sub-pixel-", "no-sub-pixel", "lcdfilter-",    "unhint-",      "scale-bitmap-fonts",
    "synthetic",  "nonlatin",     "fonts-persian", "unifont",      "generic",
};

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Through stdio: iostreams would set up their locale, pages that nothing else touches.
std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

// The names of the .conf files of a directory, as fontconfig reads a directory it includes.
std::optional<std::vector<std::string>> ConfFiles(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(d)) {
    const std::string_view name = entry->d_name;
    if (name.size() > 5 && EndsWith(name, ".conf")) names.emplace_back(name);
  }
  closedir(d);
  return names;
}

}  // namespace

bool LeftOutOfConfiguration(std::string_view name) {
  // "NN-what.conf": the part after the number says what the file is about.
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 ||
      !std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(dash),
                   [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const std::string_view what = name.substr(dash + 1);
  return std::any_of(std::begin(kLeftOut), std::end(kLeftOut),
                     [what](std::string_view start) { return what.starts_with(start); });
}

std::string ConfigurationText(std::string_view fontsConf, const std::string& confDir,
                              std::vector<std::string> names) {
  const std::size_t at = fontsConf.find(kConfDInclude);
  if (at == std::string_view::npos ||
      fontsConf.find(kConfDInclude, at + kConfDInclude.size()) != std::string_view::npos) {
    return {};
  }
  std::sort(names.begin(), names.end());  // fontconfig reads a directory in strcmp order
  std::string includes;
  for (const std::string& name : names) {
    if (LeftOutOfConfiguration(name)) continue;
    includes +=
        "<include ignore_missing=\"yes\">" + XmlEscaped(confDir + "/" + name) + "</include>\n";
  }
  std::string text(fontsConf.substr(0, at));
  text += includes;
  text += fontsConf.substr(at + kConfDInclude.size());
  return text;
}

FcConfig* LoadConfiguration() {
  for (const char* setting : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
    if (const char* value = std::getenv(setting); value != nullptr && *value != 0) return nullptr;
  }
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  // The default fonts.conf, asked of this configuration: asked of none, fontconfig would load
  // its own first.
  std::string text;
  if (FcChar8* file = FcConfigGetFilename(config, nullptr)) {
    const std::string path = reinterpret_cast<const char*>(file);
    FcStrFree(file);
    const std::string confDir = path.substr(0, path.rfind('/')) + "/conf.d";
    const auto fontsConf = ReadFile(path);
    const auto names = ConfFiles(confDir);
    if (fontsConf && names) text = ConfigurationText(*fontsConf, confDir, *names);
  }
  if (text.empty() ||
      !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                      FcTrue) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

}  // namespace handheld::gdi
