# cmake -DTEMPLATE=<program.html.in> -DOUTPUT_DIR=<site> -DPROGRAM=... -DMODULE=... -DTITLE=...
#       -DLOG=... -DSTYLE_SHEET=<handheld.css> -P write_page.cmake
# Writes a program's page, <program>.html, with its style inside. The page asks for the
# programs' module in its first lines and for their script at its end; the browser fetches
# both while it reads the page, and the module compiles while the page waits for the script,
# which the browser keeps compiled in its cache as it does not for a script inside the page.
file(READ ${STYLE_SHEET} STYLE)
configure_file(${TEMPLATE} ${OUTPUT_DIR}/${PROGRAM}.html @ONLY)
