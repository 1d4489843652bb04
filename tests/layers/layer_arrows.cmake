# Compiles one-line probes as a given file of the tree is compiled (its command in the build's
# compile_commands.json): each header of SEES must compile, each header of BLIND_TO must not be
# found at all.
#   cmake -DCOMPILE_COMMANDS=<json> -DFILE=<source> -DSEES=<h>|<h>... -DBLIND_TO=<h>|<h>...
#         -DWORK=<dir> -P layer_arrows.cmake
# With -DSCAN=<dir> it checks instead that no file below <dir> includes by a relative path
# that climbs out of its folder ("../x.h"), which would step around what a library is shown.
cmake_minimum_required(VERSION 3.20)

if(DEFINED SCAN)
  file(GLOB_RECURSE files ${SCAN}/*.h ${SCAN}/*.cpp)
  set(found "")
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include \"(\\.\\./|/)")
    foreach(line ${lines})
      string(APPEND found "\n  ${file}: ${line}")
    endforeach()
  endforeach()
  if(found)
    message(FATAL_ERROR "includes that climb out of their folder:${found}")
  endif()
  return()
endif()

file(READ ${COMPILE_COMMANDS} json)
string(FIND "${json}" "\"file\": \"${FILE}\"" at)
if(at LESS 0)
  message(FATAL_ERROR "${FILE} is not in ${COMPILE_COMMANDS}")
endif()
string(SUBSTRING "${json}" 0 ${at} before)
string(FIND "${before}" "{" start REVERSE)
string(SUBSTRING "${json}" ${start} -1 rest)
string(FIND "${rest}" "}" length)
math(EXPR length "${length} + 1")
string(SUBSTRING "${rest}" 0 ${length} entry)
string(JSON directory GET "${entry}" directory)
string(JSON command GET "${entry}" command)
separate_arguments(arguments UNIX_COMMAND "${command}")

# The command without its output, its dependency file and its source.
set(probe_command "")
set(skip_next FALSE)
foreach(argument ${arguments})
  if(skip_next)
    set(skip_next FALSE)
  elseif(argument MATCHES "^-(o|c|MT|MF|MQ)$")
    set(skip_next TRUE)
  elseif(NOT argument MATCHES "^-(MD|MMD)$")
    list(APPEND probe_command "${argument}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" SEES "${SEES}")
string(REPLACE "|" ";" BLIND_TO "${BLIND_TO}")
get_filename_component(name ${FILE} NAME)
set(failures "")
# probe(<file> <header>...): compiles a file that includes the headers; sets status and output.
macro(probe file)
  set(text "")
  foreach(header ${ARGN})
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  file(WRITE ${WORK}/${file} "${text}")
  execute_process(COMMAND ${probe_command} -fsyntax-only ${WORK}/${file}
                  WORKING_DIRECTORY ${directory} RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
endmacro()

# What it sees, in one file; what it is blind to, one file each (the first unseen include ends
# a compilation).
probe(sees.cpp ${SEES})
if(NOT status EQUAL 0)
  string(APPEND failures "\n  ${name} should see all of ${SEES}:\n${output}")
endif()
foreach(header ${BLIND_TO})
  string(MAKE_C_IDENTIFIER ${header} probe_name)
  probe(${probe_name}.cpp ${header})
  if(status EQUAL 0)
    string(APPEND failures "\n  ${name} sees \"${header}\", which lies above it")
  elseif(NOT output MATCHES "${header}: No such file|'${header}' file not found")
    string(APPEND failures "\n  \"${header}\" in ${name} failed otherwise than unseen:\n${output}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH SEES seen_count)
list(LENGTH BLIND_TO blind_count)
message(STATUS "${name}: sees ${seen_count} headers, blind to ${blind_count}")
