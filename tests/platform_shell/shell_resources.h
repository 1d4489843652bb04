// The resources the shell tests build their bars and boxes from: the programs' menu, menu-bar
// definition, string block and About template, and a few boxes of the tests' own.
#pragma once

#include "handheld/resource_module.h"
#include "win_types.h"

namespace shell_test {

inline constexpr WORD kMenuBarId = 103;    // menu and menu-bar definition
inline constexpr WORD kPictureId = 102;    // the About picture (a small bitmap here)
inline constexpr WORD kAboutId = 104;      // OK button and bitmap static
inline constexpr WORD kFormId = 105;       // an edit, a default "Apply" and a "Cancel" button
inline constexpr WORD kTruncatedId = 106;  // the About template cut short
inline constexpr WORD kNoMenuBarId = 120;  // a number with no definition
inline constexpr int kPictureWidth = 40;
inline constexpr int kPictureHeight = 30;

const handheld::ResourceModule& ShellResources();
HINSTANCE ShellInstance();
// The template bytes of a dialog resource of ShellResources().
const void* DialogTemplate(WORD id);
// A byte-for-byte copy of the About template that lies outside every resource.
const void* AboutTemplateCopy();

}  // namespace shell_test
