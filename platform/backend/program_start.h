// What the program's start asks of the backend it is linked with.
#pragma once

#include <functional>

namespace handheld {

// Picks and opens the presenter, runs `winMain` with it installed, and closes it. Returns
// winMain's result, or a failure status (after saying why on standard error) when the presenter
// could not be opened or did not do its job. `argv0` names the program in such messages.
int RunWithPresenter(const char* argv0, const std::function<int()>& winMain);

}  // namespace handheld
