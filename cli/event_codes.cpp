#include "event_codes.h"

#include <array>
#include <cctype>

namespace {

struct CodedEvent {
  std::string_view code;
  std::u16string_view name;  // the label up to its unit, " (sec)", " (ft)" or " (m)"
};

constexpr std::array<CodedEvent, 16> kCodes = {{
    {"100m", u"100 m"},
    {"LJ", u"Long jump"},
    {"SP", u"Shot put"},
    {"HJ", u"High jump"},
    {"400m", u"400 m"},
    {"110mH", u"110 m hurdles"},
    {"DT", u"Discus throw"},
    {"PV", u"Pole vault"},
    {"JT", u"Javelin throw"},
    {"1500m", u"1500 m"},
    {"100mH", u"100 m hurdles"},
    {"200m", u"200 m"},
    {"800m", u"800 m"},
    {"60m", u"60 m"},
    {"60mH", u"60 m hurdles"},
    {"1000m", u"1000 m"},
}};

char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The label's event name, the text before " (": "Javelin Throw" of "Javelin Throw (ft)".
bool LabelNames(const char16_t* label, std::u16string_view name) {
  const std::u16string_view text(label);
  const std::size_t unit = text.rfind(u" (");
  const std::u16string_view eventName = text.substr(0, unit);
  if (eventName.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (Lower(eventName[i]) != Lower(name[i])) return false;
  }
  return true;
}

const CodedEvent* FindCode(std::string_view code) {
  for (const CodedEvent& coded : kCodes) {
    if (SameIgnoringCase(coded.code, code)) return &coded;
  }
  return nullptr;
}

}  // namespace

std::optional<int> EventRowOfCode(const Edition& edition, std::string_view code) {
  const CodedEvent* coded = FindCode(code);
  if (coded == nullptr) return std::nullopt;
  for (int row = 0; row < edition.eventCount; ++row) {
    if (LabelNames(edition.events[row].label, coded->name)) return row;
  }
  return std::nullopt;
}

bool IsEventCode(std::string_view code) {
  return FindCode(code) != nullptr;
}

std::string CodeOfEventRow(const Edition& edition, int row) {
  for (const CodedEvent& coded : kCodes) {
    if (LabelNames(edition.events[row].label, coded.name)) return std::string(coded.code);
  }
  return std::string();
}
