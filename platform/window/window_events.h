// What the window core tells the parts of the layer above it (the shell's navigation bar)
// without knowing them: they listen for changes of the titles and of the active window.
#pragma once

#include <string>

#include "win_types.h"

namespace handheld {

// Called on the UI thread at the idle step, before what is invalid is painted, when the active
// window or the text of a window may have changed since the last call. A listener may create,
// invalidate and destroy windows.
using TitleListener = void (*)();
// Listeners are kept for the whole process, across resets of the platform; one that listens
// already is not added again.
void ListenForTitleChanges(TitleListener listener);

// The title that frames carry to the presenter (a desktop window shows it as its own); a title
// listener sets it. Empty until one does.
void SetPresentedTitle(std::u16string title);
const std::u16string& PresentedTitle();

namespace wm {
// The text of a window changed.
void NoteTitleChange();
// The idle step's part: calls the listeners if anything changed.
void TellTitleListeners();
}  // namespace wm

}  // namespace handheld
