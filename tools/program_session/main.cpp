// <program>_session: one program on the headless screen, for the browser build and its tests.
//   <program>_session facts
//       prints the program's title and its log file name, one a line (UTF-8).
//   <program>_session replay <script> <frames dir>
//       runs the program and feeds it the script's steps, one a line:
//         tap X Y | down X Y | move X Y | up X Y   the stylus at a screen point
//         type TEXT                                each character of TEXT (UTF-8) as a keystroke
//         key VK                                   a virtual key (decimal), down and up
//         frame NAME                               writes the screen to NAME.rgb (RGB, rows
//                                                  top-down) in the frames dir
//       After each step the program has handled all of it. File > Save writes the log beside
//       this executable.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/program/app_shell.h"
#include "handheld/headless_screen.h"
#include "handheld/resource_module.h"
#include "handheld/shell.h"
#include "handheld/utf8.h"
#include "windows.h"

namespace {

std::string Utf8(const char16_t* text) {
  return handheld::Utf8FromUtf16(text != nullptr ? std::u16string_view(text) : u"");
}

int Facts() {
  const Edition& edition = ProgramEdition();
  std::printf("%s\n%s\n", Utf8(edition.title).c_str(), Utf8(edition.logFileName).c_str());
  // The events, in the sheet's order, one line.
  for (int row = 0; row < edition.eventCount; ++row) {
    std::printf("%s%s", row > 0 ? ", " : "", Utf8(edition.events[row].label).c_str());
  }
  std::printf("\n");
  return 0;
}

bool WriteFrame(const handheld::Framebuffer& frame, const std::string& path) {
  std::string rgb;
  rgb.reserve(frame.pixels.size() * 3);
  for (std::uint32_t pixel : frame.pixels) {
    rgb.push_back(static_cast<char>(pixel >> 16));
    rgb.push_back(static_cast<char>(pixel >> 8));
    rgb.push_back(static_cast<char>(pixel));
  }
  std::ofstream out(path, std::ios::binary);
  out << rgb;
  return static_cast<bool>(out.flush());
}

class Session {
 public:
  Session() {
    program_ = std::thread([this] {
      std::u16string commandLine;
      WinMain(handheld::InstanceOf(ProgramResources()), nullptr, commandLine.data(), SW_SHOW);
      finished_ = true;
    });
  }
  ~Session() {
    if (!finished_) screen_.Close();
    program_.join();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The program comes to rest waiting for input, or ends.
  bool Rest() {
    for (int waited = 0; waited < 10000; waited += 20) {
      if (finished_ || screen_.WaitIdle(std::chrono::milliseconds(20))) return true;
    }
    return false;
  }

  // One step of a script; false when it cannot be read or done.
  bool Step(const std::string& line, const std::string& framesDir) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb.empty() || verb[0] == '#') return true;
    if (verb == "type") {
      const std::size_t start = line.find_first_not_of(' ', line.find(verb) + verb.size());
      const std::string text = start == std::string::npos ? "" : line.substr(start);
      screen_.Type(handheld::Utf16FromUtf8(text));
    } else if (verb == "frame") {
      std::string name;
      if (!(in >> name)) return false;
      return WriteFrame(screen_.Frame(), framesDir + "/" + name + ".rgb");
    } else if (verb == "key") {
      unsigned key = 0;
      if (!(in >> key)) return false;
      screen_.Key(key);
    } else {
      int x = 0;
      int y = 0;
      if (!(in >> x >> y)) return false;
      if (verb == "tap") {
        screen_.Tap(x, y);
      } else if (verb == "down") {
        screen_.Press(x, y);
      } else if (verb == "move") {
        screen_.Move(x, y);
      } else if (verb == "up") {
        screen_.Release(x, y);
      } else {
        return false;
      }
    }
    return Rest();
  }

 private:
  handheld::HeadlessScreen screen_;
  std::thread program_;
  std::atomic<bool> finished_{false};
};

int Replay(const std::string& scriptPath, const std::string& framesDir) {
  std::ifstream script(scriptPath);
  if (!script) {
    std::fprintf(stderr, "cannot read %s\n", scriptPath.c_str());
    return 1;
  }
  Session session;
  if (!session.Rest()) return 1;
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (!session.Step(line, framesDir)) {
      std::fprintf(stderr, "%s:%d: cannot do \"%s\"\n", scriptPath.c_str(), number, line.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  handheld::InstallShell();
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "facts" && argc == 2) return Facts();
  if (command == "replay" && argc == 4) return Replay(argv[2], argv[3]);
  std::fprintf(stderr, "usage: %s facts | replay <script> <frames dir>\n", argc > 0 ? argv[0] : "");
  return 2;
}
