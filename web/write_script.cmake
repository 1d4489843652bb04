# cmake -DOUTPUT=<site>/score-sheets.js -DPROGRAM_SCRIPT=<the module's loader>
#       -DSHEET_SCRIPT=<full_sheet.js> -DGLUE_SCRIPT=<handheld.js> -P write_script.cmake
# Writes the programs' script: the module's loader followed by the full-size sheet and the
# page's glue.
file(READ ${PROGRAM_SCRIPT} PROGRAM_JS)
file(READ ${SHEET_SCRIPT} SHEET_JS)
file(READ ${GLUE_SCRIPT} GLUE_JS)
file(WRITE ${OUTPUT} "${PROGRAM_JS}\n${SHEET_JS}\n${GLUE_JS}")
