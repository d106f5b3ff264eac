# Cross-build for 32-bit WebAssembly with Debian's emscripten; programs run
# under Node.js (the test programs read their data files from the real file
# system through NODERAWFS).
#   NODE_PATH=/usr/share/nodejs cmake -S . -B build-wasm \
#     --toolchain tools/wasm32-emscripten.cmake -DQV_PLATFORM=headless \
#     -DQV_BUILD_BENCH=OFF -DQV_GTEST_SOURCE_DIR=/usr/src/googletest
# Emscripten's own ports (zlib, libpng, SDL_ttf, ...) are downloaded from
# outside the package archive, so nothing here asks for them.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Node.js 18 and later have fetch(), which emscripten 3.1.6 then takes for
# loading the .wasm beside the program and fails on a file path; compiling
# synchronously reads it from the disk instead.
set(QV_WASM_NODE_LINK_FLAGS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1)
find_program(QV_NODE_JS NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QV_NODE_JS} CACHE FILEPATH "" FORCE)
