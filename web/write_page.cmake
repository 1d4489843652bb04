# cmake -DTEMPLATE=<program.html.in> -DOUTPUT=<page> -DPROGRAM=... -DTITLE=... -DLOG=...
#       -DPROGRAM_SCRIPT=<program.js> -DGLUE_SCRIPT=<handheld.js> -DSTYLE_SHEET=<handheld.css>
#       -P write_page.cmake
# Writes a program's page with its style and scripts inside, so that the page needs one fetch
# besides the program's module.
file(READ ${PROGRAM_SCRIPT} PROGRAM_JS)
file(READ ${GLUE_SCRIPT} GLUE_JS)
file(READ ${STYLE_SHEET} STYLE)
foreach(script PROGRAM_JS GLUE_JS)
  string(TOLOWER "${${script}}" lower)
  string(FIND "${lower}" "</script" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "${script} holds </script and cannot stand inside the page")
  endif()
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
