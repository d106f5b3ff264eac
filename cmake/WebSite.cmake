# Writes the page as an installable web app for any static web server, run
# as a script after the page is linked:
#
#   cmake -DPAGE=build-web/quorvel.html -DSOURCE=packaging/web \
#         -DOUT=build-web/site -P cmake/WebSite.cmake
#
# OUT gets index.html (the page with the manifest link and the service
# worker's registration put at the end of its head), the manifest, the
# icons, and sw.js, whose cache is named after the build: the first 16 hex
# digits of a SHA-256 over every other file of the site and the worker's
# template.
cmake_minimum_required(VERSION 3.20)
foreach(var IN ITEMS PAGE SOURCE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WebSite.cmake: -D${var}= is missing")
  endif()
endforeach()

set(copied manifest.webmanifest quorvel-192.png quorvel-512.png quorvel-maskable-512.png)
file(MAKE_DIRECTORY ${OUT})

file(READ ${PAGE} page)
file(READ ${SOURCE}/site_head.html head)
string(FIND "${page}" "</head>" at)
if(at LESS 0)
  message(FATAL_ERROR "WebSite.cmake: ${PAGE} has no </head>")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
string(SUBSTRING "${page}" ${at} -1 after)
file(WRITE ${OUT}/index.html "${before}${head}${after}")

set(digests "")
file(SHA256 ${OUT}/index.html digest)
string(APPEND digests "index.html ${digest}\n")
foreach(name IN LISTS copied)
  file(COPY_FILE ${SOURCE}/${name} ${OUT}/${name})
  file(SHA256 ${OUT}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
file(SHA256 ${SOURCE}/sw.js.in digest)
string(APPEND digests "sw.js.in ${digest}\n")
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 QV_SITE_BUILD)
file(READ ${SOURCE}/sw.js.in worker)
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE ${OUT}/sw.js "${worker}")
message(STATUS "web site ${OUT}: build ${QV_SITE_BUILD}")
