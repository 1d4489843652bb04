// The full-size sheet's arithmetic, for the page's script (web/full_sheet.js): the page keeps
// its fields in a sheet held here, and every number and text it shows comes from the same
// code as the handheld screen's: the points of a mark (the row's to-points button), the
// total, the mark needed for typed points, the sheet's hints on marks and points, and the
// block that File > Save appends to the log.
// Texts go both ways as UTF-8; a text returned stays valid until the next call of the same
// function.
#include <emscripten.h>

#include <string>
#include <vector>

#include "app/log/log_block.h"
#include "app/program/app_shell.h"
#include "app/program/json_text.h"
#include "app/sheet/score_sheet.h"
#include "handheld/utf8.h"
#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"
#include "scoring/sheet_mark.h"
#include "windows.h"

namespace {

// The sheet as the page has it: the label, mark and points of every row, and the total.
class PageSheetView final : public SheetView {
 public:
  explicit PageSheetView(const Edition& edition)
      : edition_(edition), rows_(static_cast<std::size_t>(edition.eventCount)) {}

  std::string CellText(int row, SheetColumn column) const override {
    if (!Valid(row)) return {};
    if (column == ColLabel) return handheld::Utf8FromUtf16(edition_.events[row].label);
    if (column == ColPerformance) return rows_[row].mark;
    if (column == ColPoints) return rows_[row].points;
    return {};
  }
  void SetCellText(int row, SheetColumn column, const std::string& text) override {
    if (!Valid(row)) return;
    if (column == ColPerformance) rows_[row].mark = text;
    if (column == ColPoints) rows_[row].points = text;
  }
  std::string TotalText() const override { return total_; }
  void SetTotalText(const std::string& text) override { total_ = text; }
  // The page shows every row at once, with no page toggle, and each row's hints beside it.
  void ShowRow(int /*row*/, bool /*shown*/) override {}
  void SetToggleCaption(const std::string& /*text*/) override {}
  void SetHintText(const std::string& /*text*/) override {}

 private:
  struct Row {
    std::string mark;
    std::string points;
  };
  bool Valid(int row) const { return row >= 0 && row < edition_.eventCount; }

  const Edition& edition_;
  std::vector<Row> rows_;
  std::string total_ = "0";
};

struct PageSheet {
  PageSheetView view{ProgramEdition()};
  ScoreSheet sheet{ProgramEdition(), view};
};

PageSheet& Sheet() {
  static PageSheet sheet;
  return sheet;
}

bool ValidRow(int row) {
  return row >= 0 && row < ProgramEdition().eventCount;
}

const char* Returned(std::string& slot, std::string text) {
  slot = std::move(text);
  return slot.c_str();
}

}  // namespace

extern "C" {

// {"title", "log", "units": "US" | "Metric", "rowsPerPage", "pageToggle", "events":
// [{"label", "kind": "track" | "field"}]}
EMSCRIPTEN_KEEPALIVE const char* web_sheet_facts() {
  static std::string facts;
  if (!facts.empty()) return facts.c_str();
  const Edition& edition = ProgramEdition();
  std::string out = "{\"title\":";
  AppendJsonText(out, handheld::Utf8FromUtf16(edition.title));
  out += ",\"log\":";
  AppendJsonText(out, handheld::Utf8FromUtf16(edition.logFileName));
  out += ",\"units\":";
  out += edition.units == MarkUnits::US ? "\"US\"" : "\"Metric\"";
  out += ",\"rowsPerPage\":" + std::to_string(edition.rowsPerPage);
  out += ",\"pageToggle\":";
  out += edition.hasPageToggle ? "true" : "false";
  out += ",\"events\":[";
  for (int row = 0; row < edition.eventCount; ++row) {
    if (row > 0) out += ',';
    out += "{\"label\":";
    AppendJsonText(out, handheld::Utf8FromUtf16(edition.events[row].label));
    out += ",\"kind\":";
    out += edition.events[row].kind == Track ? "\"track\"" : "\"field\"";
    out += '}';
  }
  out += "]}";
  return Returned(facts, std::move(out));
}

// column: 1 the mark, 4 the points (the sheet's columns).
EMSCRIPTEN_KEEPALIVE void web_sheet_set_cell(int row, int column, const char* text) {
  if (column != ColPerformance && column != ColPoints) return;
  Sheet().view.SetCellText(row, static_cast<SheetColumn>(column), text != nullptr ? text : "");
}

EMSCRIPTEN_KEEPALIVE const char* web_sheet_cell(int row, int column) {
  static std::string text;
  return Returned(text, Sheet().view.CellText(row, static_cast<SheetColumn>(column)));
}

// The row's to-points button: its points from its mark (none for a mark without a digit),
// then the total.
EMSCRIPTEN_KEEPALIVE void web_sheet_score(int row) {
  if (!ValidRow(row)) return;
  Sheet().sheet.OnCommand(0, TAG_TO_POINTS_BASE + row);
}

// The total of the points as they stand, typed or scored.
EMSCRIPTEN_KEEPALIVE const char* web_sheet_total() {
  static std::string total;
  PageSheet& sheet = Sheet();
  sheet.sheet.OnCommand(0, 0);
  return Returned(total, sheet.view.TotalText());
}

// The score sheet's hint on the row's mark ("7,80: a comma for the decimal point", "6.40 ft: 0
// points") or, with `points`, on its points ("4:05: not a number of points"); empty where
// there is nothing to tell.
EMSCRIPTEN_KEEPALIVE const char* web_sheet_hint(int row, int points) {
  static std::string hint;
  if (!ValidRow(row)) return Returned(hint, {});
  const Edition& edition = ProgramEdition();
  const PageSheetView& view = Sheet().view;
  return Returned(hint, points != 0 ? PointsHint(view.CellText(row, ColPoints))
                                    : MarkHint(edition, edition.events[row],
                                               view.CellText(row, ColPerformance)));
}

// The mark that earns the row's points (the to-performance button's text, "10.40+"); empty
// while the points cell holds no number.
EMSCRIPTEN_KEEPALIVE const char* web_sheet_needed(int row) {
  static std::string needed;
  if (!ValidRow(row)) return Returned(needed, {});
  const SheetPoints points = ReadSheetPoints(Sheet().view.CellText(row, ColPoints));
  if (points.status != MarkStatus::Scored) return Returned(needed, {});
  const Edition& edition = ProgramEdition();
  return Returned(needed, MarkNeeded(edition, edition.events[row], points.points));
}

// The bytes File > Save appends for the sheet as it stands, dated now; web_sheet_log_size
// gives the count of the bytes made by the last call.
static std::string& LogBlock() {
  static std::string block;
  return block;
}

EMSCRIPTEN_KEEPALIVE const char* web_sheet_log_block() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return Returned(LogBlock(), ScoreLogBlock(ProgramEdition(), Sheet().view, now));
}

EMSCRIPTEN_KEEPALIVE int web_sheet_log_size() {
  return static_cast<int>(LogBlock().size());
}

}  // extern "C"
