// The heptathlon program carries the heptathlon edition's resources.
#include "shell/resources/program_resources.h"

const handheld::ResourceModule& ProgramResources() {
  return HeptathlonResources();
}
