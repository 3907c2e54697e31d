# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: the digest of each file of the build (SITE, FILES) and the
# build's name, made of them, so that a new build is a new worker with a cache of its own.
# cmake -DSITE=DIR -DFILES=a,b -DTEMPLATE=FILE -DOUTPUT=FILE -P service_worker.cmake
string(REPLACE "," ";" names ${FILES})
set(entries "")
set(digests "")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} digest)
  list(APPEND entries "\"${name}\": \"${digest}\"")
  string(APPEND digests ${digest})
endforeach()
list(JOIN entries ", " FILES)
set(FILES "{${FILES}}")
string(SHA256 BUILD "${digests}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
