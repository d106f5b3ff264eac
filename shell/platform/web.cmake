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
