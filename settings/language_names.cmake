# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DOUTPUT=FILE -DFILES="a.po;b.po" -P language_names.cmake: each language's own name as
# its translation of "English" names it, one line {"de", "Deutsch"}, for settings/language.cpp.
set(lines "")
foreach(po ${FILES})
  get_filename_component(code ${po} NAME_WE)
  file(READ ${po} text)
  string(REGEX MATCH "\nmsgid \"English\"\nmsgstr \"([^\"\\\\]+)\"\n" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${po} does not give its language's own name: translate \"English\" as that name")
  endif()
  string(APPEND lines "{\"${code}\", \"${CMAKE_MATCH_1}\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new "${lines}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
