// TranslateMessage: key downs of typing keys become WM_CHAR.
#include "win_user.h"

namespace {

// The character a key down types, or 0 for a key that types nothing.
WCHAR CharacterOf(const MSG& msg) {
  const auto vk = static_cast<UINT>(msg.wParam);
  switch (vk) {
    case VK_PACKET:
      return static_cast<WCHAR>(HIWORD(static_cast<std::uintptr_t>(msg.lParam)));
    case VK_BACK:
      return u'\b';
    case VK_RETURN:
      return u'\r';
    case VK_ESCAPE:
      return 0x1B;
    case VK_SPACE:
      return u' ';
    default:
      break;
  }
  if (vk >= '0' && vk <= '9') return static_cast<WCHAR>(vk);
  // Ctrl with a letter types its control character (Ctrl+A is 1), which no cell takes.
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(vk - 'A' + (control ? 1 : 'a'));
  return 0;
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr || msg->message != WM_KEYDOWN) return FALSE;
  const WCHAR ch = CharacterOf(*msg);
  // A VK_PACKET may carry the character 0 (a typed NUL); it is still a character.
  if (ch == 0 && msg->wParam != VK_PACKET) return FALSE;
  return PostMessageW(msg->hwnd, WM_CHAR, ch, msg->lParam);
}
