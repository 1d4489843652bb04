// The decathlon program carries the decathlon edition's resources.
#include "shell/resources/program_resources.h"

const handheld::ResourceModule& ProgramResources() {
  return TenscoreResources();
}
