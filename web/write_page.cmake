# cmake -DTEMPLATE=<program.html.in> -DOUTPUT_DIR=<site> -DPROGRAM=... -DTITLE=... -DLOG=...
#       -DPROGRAM_SCRIPT=<program.js> -DGLUE_SCRIPT=<handheld.js> -DSHEET_SCRIPT=<full_sheet.js>
#       -DSTYLE_SHEET=<handheld.css>
#       -P write_page.cmake
# Writes a program's page, <program>.html, with its style inside, and its script,
# <program>.js: the program's module loader followed by the full-size sheet and the page's glue. The page asks for the
# module in its first lines and for the script at its end; the browser fetches both while it
# reads the page, and the module compiles while the page waits for the script, which the
# browser keeps compiled in its cache as it does not for a script inside the page.
file(READ ${PROGRAM_SCRIPT} PROGRAM_JS)
file(READ ${GLUE_SCRIPT} GLUE_JS)
file(READ ${SHEET_SCRIPT} SHEET_JS)
file(READ ${STYLE_SHEET} STYLE)
configure_file(${TEMPLATE} ${OUTPUT_DIR}/${PROGRAM}.html @ONLY)
file(WRITE ${OUTPUT_DIR}/${PROGRAM}.js "${PROGRAM_JS}\n${SHEET_JS}\n${GLUE_JS}")
