// The Save command: the log beside the program (or in the user's data directory when the
// program is installed), one block per save, and the message that says whether it was kept.
#include <string>

#include "file_system_path.h"
#include "log_append.h"
#include "log_block.h"
#include "log_path.h"
#include "score_log.h"

namespace {

ScoreLogContext g_context{};

}  // namespace

void SetScoreLogContext(const ScoreLogContext& context) {
  g_context = context;
}

int SaveScoreLog() {
  if (g_context.edition == nullptr || g_context.view == nullptr) return 0;
  const Edition& edition = *g_context.edition;
  const SheetView& view = *g_context.view;

  // An installed program's log may be the first in its directory, which is made then.
  const std::string logPath =
      ScoreLogPath(FileSystemPath(ProgramFilePath(g_context.instance)), edition.logFileName);
  // The date is read once the log is open, and serves every record of the block.
  const bool kept =
      !logPath.empty() && MakeLogDirectory(logPath) && AppendToLog(logPath, [&edition, &view] {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return ScoreLogBlock(edition, view, now);
      });

  std::u16string message = kept ? u"Saved as " : u"Could not save ";
  message += edition.logFileName;
  MessageBoxW(g_context.mainWindow, message.c_str(), edition.title, MB_OK);
  return 0;
}
