# The calculator as one self-contained web page (emscripten): the shell
# library with the browser backend, the page template and the browser half
# of the backend, linked into build-web/quorvel.html with everything inside.
set(QV_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/platform)
add_executable(quorvel-web
  ${CMAKE_CURRENT_SOURCE_DIR}/bin/web_main.cpp
  ${QV_WEB_DIR}/web_platform.cpp)
target_link_libraries(quorvel-web PRIVATE qv_shell)
set_target_properties(quorvel-web PROPERTIES
  OUTPUT_NAME quorvel SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
  LINK_DEPENDS "${QV_WEB_DIR}/web_keys.js;${QV_WEB_DIR}/web_key_buttons.js;${QV_WEB_DIR}/web_platform.js;${QV_WEB_DIR}/web_page.js;${QV_WEB_DIR}/web_page.html")
# No call blocks: the page's own event loop drives the program (qv_web_pump),
# so the build needs no Asyncify.
target_link_options(quorvel-web PRIVATE
  "SHELL:--pre-js ${QV_WEB_DIR}/web_keys.js"
  "SHELL:--pre-js ${QV_WEB_DIR}/web_key_buttons.js"
  "SHELL:--js-library ${QV_WEB_DIR}/web_platform.js"
  "SHELL:--js-library ${QV_WEB_DIR}/web_page.js"
  "SHELL:--shell-file ${QV_WEB_DIR}/web_page.html"
  -sSINGLE_FILE -sMINIFY_HTML=0 -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -sEXPORTED_FUNCTIONS=[_main,_qv_web_state_text,_qv_web_x_text,_qv_web_pump,_qv_web_key_target] -sEXPORTED_RUNTIME_METHODS=[UTF8ToString])

# The page as an installable web app, build-web/site/ (cmake/WebSite.cmake):
# index.html, the manifest, the icons tools/skin draws and a service worker
# that keeps the build for use with the network off.
set(QV_SITE_SOURCE ${PROJECT_SOURCE_DIR}/packaging/web)
set(QV_SITE_DIR ${PROJECT_BINARY_DIR}/site)
add_custom_command(
  OUTPUT ${QV_SITE_DIR}/index.html ${QV_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE:quorvel-web> -DSOURCE=${QV_SITE_SOURCE}
          -DOUT=${QV_SITE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS quorvel-web ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
          ${QV_SITE_SOURCE}/site_head.html ${QV_SITE_SOURCE}/sw.js.in
          ${QV_SITE_SOURCE}/manifest.webmanifest ${QV_SITE_SOURCE}/quorvel-192.png
          ${QV_SITE_SOURCE}/quorvel-512.png ${QV_SITE_SOURCE}/quorvel-maskable-512.png
  COMMENT "Writing the web site ${QV_SITE_DIR}" VERBATIM)
add_custom_target(quorvel-site ALL DEPENDS ${QV_SITE_DIR}/index.html ${QV_SITE_DIR}/sw.js)
