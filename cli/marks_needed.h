// The mark that earns at least a number of points in one event, as a mark is written.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/edition.h"

std::string MarkNeededText(const Edition& edition, int row, std::int32_t points);
