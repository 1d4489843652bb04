# The browser build runs the tools of a host build (the same sources built for the machine
# that builds): TENSCORE_HOST_TOOLS is that build's tools folder.
set(TENSCORE_HOST_TOOLS "" CACHE PATH "tools folder of a host build of this tree")
foreach(tool resource_builder web_icons)
  if(NOT EXISTS ${TENSCORE_HOST_TOOLS}/${tool})
    message(FATAL_ERROR "no ${tool} in TENSCORE_HOST_TOOLS (${TENSCORE_HOST_TOOLS}); "
                        "scripts/build-web.sh builds them")
  endif()
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${TENSCORE_HOST_TOOLS}/${tool})
endforeach()
