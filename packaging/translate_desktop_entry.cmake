# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop entry with its texts in every language of po/: msgfmt --desktop adds one language's
# translations of Name, GenericName, Comment and Keywords at a time, so a new po file is a new
# language of the menu too.
# cmake -DMSGFMT=msgfmt -DTEMPLATE=IN -DPO_DIR=DIR -DOUTPUT=FILE -P translate_desktop_entry.cmake
file(GLOB languages ${PO_DIR}/*.po)
list(SORT languages)
configure_file(${TEMPLATE} ${OUTPUT}.0 COPYONLY)
foreach(po ${languages})
  get_filename_component(code ${po} NAME_WE)
  execute_process(COMMAND ${MSGFMT} --desktop --template=${OUTPUT}.0 -l ${code} -o ${OUTPUT}.1 ${po}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgfmt could not add the texts of ${po} to the desktop entry")
  endif()
  file(RENAME ${OUTPUT}.1 ${OUTPUT}.0)
endforeach()
# The notes for translators stay in the template.
file(READ ${OUTPUT}.0 entry)
string(REGEX REPLACE "\n#[^\n]*" "" entry "${entry}")
file(WRITE ${OUTPUT} "${entry}")
file(REMOVE ${OUTPUT}.0)
