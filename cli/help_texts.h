// What --help prints, for the program and for each command.
#pragma once

#include <string>

std::string ProgramHelp();
std::string ScoreHelp();
std::string PlanHelp();
std::string LogHelp();
