# The programs built from this tree, each an edition record of scoring/ and an About picture
# drawn by tools/resource_builder. Everything that builds the programs, for the desktop or
# another platform, reads this one list:
#
#   foreach(program IN LISTS TENSCORE_PROGRAMS)
#     ${TENSCORE_PROGRAM_${program}_EDITION}    the record, e.g. kPentathlonMetricEdition
#     ${TENSCORE_PROGRAM_${program}_PICTURE}    the About picture, e.g. pentathlon-metric
#     ${TENSCORE_PROGRAM_${program}_RESOURCES}  its resource table's accessor, e.g.
#                                               PentathlonMetricResources
#     ${TENSCORE_PROGRAM_${program}_ABOUT_VERSION}  the version its About picture shows
#   endforeach()
set(TENSCORE_PROGRAMS "")

macro(tenscore_program name edition picture)
  list(APPEND TENSCORE_PROGRAMS ${name})
  set(TENSCORE_PROGRAM_${name}_EDITION ${edition})
  set(TENSCORE_PROGRAM_${name}_PICTURE ${picture})
  set(TENSCORE_PROGRAM_${name}_ABOUT_VERSION ${PROJECT_VERSION})
  # "indoor-heptathlon-metric" -> "IndoorHeptathlonMetricResources"
  string(REPLACE "-" ";" _tenscore_words ${name})
  set(TENSCORE_PROGRAM_${name}_RESOURCES "")
  foreach(_tenscore_word IN LISTS _tenscore_words)
    string(SUBSTRING ${_tenscore_word} 0 1 _tenscore_first)
    string(SUBSTRING ${_tenscore_word} 1 -1 _tenscore_rest)
    string(TOUPPER ${_tenscore_first} _tenscore_first)
    string(APPEND TENSCORE_PROGRAM_${name}_RESOURCES ${_tenscore_first}${_tenscore_rest})
  endforeach()
  string(APPEND TENSCORE_PROGRAM_${name}_RESOURCES Resources)
endmacro()

tenscore_program(tenscore kDecathlonEdition decathlon)
tenscore_program(heptathlon kHeptathlonEdition heptathlon)
tenscore_program(pentathlon kPentathlonEdition pentathlon)
tenscore_program(indoor-heptathlon kIndoorHeptathlonEdition indoor-heptathlon)
tenscore_program(women-decathlon kWomenDecathlonEdition women-decathlon)
tenscore_program(tenscore-metric kDecathlonMetricEdition decathlon-metric)
tenscore_program(heptathlon-metric kHeptathlonMetricEdition heptathlon-metric)
tenscore_program(pentathlon-metric kPentathlonMetricEdition pentathlon-metric)
tenscore_program(indoor-heptathlon-metric kIndoorHeptathlonMetricEdition indoor-heptathlon-metric)
tenscore_program(women-decathlon-metric kWomenDecathlonMetricEdition women-decathlon-metric)

# The first two programs keep the About picture they were released with, "Version 1.0.0",
# whatever the project's version; the others show the project's.
set(TENSCORE_PROGRAM_tenscore_ABOUT_VERSION 1.0.0)
set(TENSCORE_PROGRAM_heptathlon_ABOUT_VERSION 1.0.0)
