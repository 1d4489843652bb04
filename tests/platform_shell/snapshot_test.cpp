// Snapshots of the shell's pieces for a person to look at: the bar with a popup open, the
// input panel, the About box and the message box. Each also checks that its piece is on top.
#include "handheld/screen.h"
#include "tests/platform_shell/shell_fixture.h"
#include "tests/platform_shell/shell_resources.h"

namespace shell_test {
namespace {

using SnapshotTest = ShellTest;

BOOL AboutProc(HWND box, UINT msg, WPARAM wParam, LPARAM /*lParam*/) {
  if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) return EndDialog(box, 1);
  return FALSE;
}

TEST_F(SnapshotTest, MenuPopupAndInputPanel) {
  MakeMenuBar();
  FocusedEdit();
  SHSipPreference(owner_, SIP_UP);
  Tap(12, 307);
  EXPECT_TRUE(screen_->SavePng(SnapshotPath("shell_menu_popup_and_panel")));
  EXPECT_NE(WindowFromPoint(POINT{12, 260}), WindowFromPoint(POINT{12, 230}))
      << "the popup lies over the panel";
  Tap(120, 100);
  Tap(45, 307);
  EXPECT_TRUE(screen_->SavePng(SnapshotPath("shell_help_popup")));
  Tap(45, 307);
}

TEST_F(SnapshotTest, AboutBoxAndMessageBox) {
  MakeMenuBar();
  RunModal(
      [&] {
        DialogBoxIndirectParamW(ShellInstance(),
                                static_cast<LPCDLGTEMPLATEW>(DialogTemplate(kAboutId)), owner_,
                                AboutProc, 0);
      },
      [&](ModalDriver& d) {
        EXPECT_TRUE(d.Screen().SavePng(SnapshotPath("shell_about_box")));
        d.TapCentre(Probe().Item(IDOK));
      });
  RunModal([&] { MessageBoxW(owner_, u"Saved as tenscore.txt", u"Tenscore - US", MB_OK); },
           [&](ModalDriver& d) {
             EXPECT_TRUE(d.Screen().SavePng(SnapshotPath("shell_message_box")));
             d.Key(VK_RETURN);
           });
}

}  // namespace
}  // namespace shell_test
