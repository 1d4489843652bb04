// The working sheet in the browser: the page's script (web/handheld.js) keeps it in the
// site's storage under the program's name, as JSON, the form the full-size sheet reads and
// writes too: {"page": 0 | 1, "total": text, "rows": [[mark, points], ...]}.
#include <emscripten.h>

#include <string>
#include <string_view>

#include "app/program/json_text.h"
#include "app/program/working_sheet_store.h"

EM_JS(void, handheld_keep_sheet, (const char* json),
      { Module.handheld.keepSheet(UTF8ToString(json)); });
EM_JS(void, handheld_forget_sheet, (), { Module.handheld.keepSheet(null); });
// A kept text: its length in UTF-8 bytes, -1 for none (row -1: the total, column -1: the
// page as a number), then its bytes.
EM_JS(int, handheld_kept_length, (int row, int column), {
  const text = Module.handheld.keptText(row, column);
  return text == null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, handheld_kept_copy, (int row, int column, char* out, int size),
      { stringToUTF8(Module.handheld.keptText(row, column) || "", out, size); });

namespace {

bool Restoring = false;

bool KeptText(int row, int column, std::string& text) {
  const int length = handheld_kept_length(row, column);
  if (length < 0) return false;
  std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
  handheld_kept_copy(row, column, bytes.data(), length + 1);
  bytes.resize(static_cast<std::size_t>(length));
  text = std::move(bytes);
  return true;
}

}  // namespace

void RestoreWorkingSheet(const Edition& edition, SheetView& view, ScoreSheet& sheet) {
  std::string total;
  if (!KeptText(-1, 0, total)) return;
  Restoring = true;
  std::string page;
  if (edition.hasPageToggle && KeptText(0, -1, page) && page == "1") {
    sheet.OnCommand(0, TAG_PAGE_TOGGLE);
  }
  for (int row = 0; row < edition.eventCount; ++row) {
    std::string text;
    if (KeptText(row, ColPerformance, text)) view.SetCellText(row, ColPerformance, text);
    if (KeptText(row, ColPoints, text)) view.SetCellText(row, ColPoints, text);
  }
  // The total as it was shown: points typed by hand enter it only at the next command.
  view.SetTotalText(total);
  Restoring = false;
}

void KeepWorkingSheet(const Edition& edition, const SheetView& view, const ScoreSheet& sheet) {
  if (Restoring) return;
  std::string json = "{\"page\":";
  json += sheet.Page() == SecondPage ? '1' : '0';
  json += ",\"total\":";
  AppendJsonText(json, view.TotalText());
  json += ",\"rows\":[";
  for (int row = 0; row < edition.eventCount; ++row) {
    json += row > 0 ? ",[" : "[";
    AppendJsonText(json, view.CellText(row, ColPerformance));
    json += ',';
    AppendJsonText(json, view.CellText(row, ColPoints));
    json += ']';
  }
  json += "]}";
  handheld_keep_sheet(json.c_str());
}

void ForgetWorkingSheet() {
  handheld_forget_sheet();
}
