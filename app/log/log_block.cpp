// The two record formats of the log, built in wide text of any length and converted whole.
#include "log_block.h"

#include "handheld/utf8.h"
#include "handheld/windows_1252.h"

namespace {

constexpr char16_t kTotalCaption[] = u"******** Total points (so far) ********";

// "\"MM/DD/YYYY/\"": month and day zero-padded to two digits, the year blank-padded to four.
std::u16string DateField(const SYSTEMTIME& date) {
  WCHAR field[WSPRINTF_LIMIT];
  const int length = wsprintfW(field, u"\"%02d/%02d/%4d/\"", static_cast<int>(date.wMonth),
                               static_cast<int>(date.wDay), static_cast<int>(date.wYear));
  return std::u16string(field, static_cast<std::size_t>(length));
}

// Appends ",\"text\"": nothing inside is escaped.
void AppendField(std::u16string& record, const std::u16string& text) {
  record += u",\"";
  record += text;
  record += u'"';
}

}  // namespace

std::string ScoreLogBlock(const Edition& edition, const SheetView& view, const SYSTEMTIME& date) {
  const std::u16string dateField = DateField(date);
  std::string block;
  for (int row = 0; row < edition.eventCount; ++row) {
    // The view's UTF-8 back in the platform's wide text, which the records are built in.
    const std::u16string label = handheld::Utf16FromUtf8(view.CellText(row, ColLabel));
    const std::u16string performance = handheld::Utf16FromUtf8(view.CellText(row, ColPerformance));
    const std::u16string points = handheld::Utf16FromUtf8(view.CellText(row, ColPoints));
    // Only the points text decides: an empty performance is written as "", blanks count.
    if (points.empty()) continue;
    std::u16string record = dateField;
    AppendField(record, label);
    AppendField(record, performance);
    AppendField(record, points);
    record += u"\r\n";
    block += handheld::Windows1252FromUtf16(record);
  }
  std::u16string total = dateField;
  AppendField(total, kTotalCaption);
  AppendField(total, handheld::Utf16FromUtf8(view.TotalText()));
  total += u"\r\n";
  block += handheld::Windows1252FromUtf16(total);
  return block;
}
