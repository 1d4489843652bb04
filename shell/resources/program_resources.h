// The resource tables of the two programs, generated at build time. Each program's
// ProgramResources() is its own table.
#pragma once

#include "handheld/resource_module.h"

const handheld::ResourceModule& TenscoreResources();
const handheld::ResourceModule& HeptathlonResources();
