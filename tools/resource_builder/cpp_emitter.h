// The generated source: the bytes of every resource and the table that names them.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "program_resources.h"

namespace resource_builder {

// Defines `const handheld::ResourceModule& <accessor>()` over the resources.
void EmitResourceTable(std::ostream& out, const std::vector<BuiltResource>& resources,
                       std::string_view accessor, std::string_view description);

}  // namespace resource_builder
