// The heptathlon program.
#include "shell/app_shell.h"

const Edition& ProgramEdition() {
  return kHeptathlonEdition;
}
