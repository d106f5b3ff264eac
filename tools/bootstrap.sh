#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Quorvel, builds it, then either runs
# the whole test suite ("test"), starts the calculator ("run"), or builds
# the calculator as one self-contained web page, build-web/quorvel.html,
# and as an installable web app for any static web server, build-web/site/
# ("web").
# Usage: bash tools/bootstrap.sh test|run|web
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  test|run|web) ;;
  *) echo "usage: bash tools/bootstrap.sh test|run|web" >&2; exit 2 ;;
esac

packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev googletest
          libbenchmark-dev libmpfr-dev libsdl2-dev
          libsdl2-ttf-dev clang libclang-rt-14-dev g++-aarch64-linux-gnu qemu-user
          libstb-dev emscripten nodejs
          python3-pil dpkg-dev man-db desktop-file-utils appstream lintian
          xvfb x11-xkb-utils x11-utils xdotool xclip openbox weston wl-clipboard imagemagick
          wayland-protocols sway grim)
# The web page needs the web toolchain, stb's headers and the browser; its
# tests, npm, and Firefox ESR and WebKitGTK (its WebDriver and MiniBrowser,
# run under Xvfb) beside Chromium.
web_packages=(cmake python3 libstb-dev emscripten nodejs chromium)
case "$mode" in
  web) packages=("${web_packages[@]}") ;;
  test) packages+=("${web_packages[@]}" python3-pil firefox-esr webkit2gtk-driver) ;;
esac
# npm comes as its own package with Debian's nodejs, inside other builds of it.
if [ "$mode" = test ] && ! command -v npm >/dev/null; then packages+=(npm); fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# The web page: the calculator built with emscripten into one HTML file
# with the program and its resources inside.
web=${QV_WEB_BUILD_DIR:-build-web}
build_web() {
  export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its modules there
  cmake -S . -B "$web" --toolchain tools/wasm32-emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DQV_PLATFORM=web -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
  cmake --build "$web" -j"$(nproc)" --target quorvel-web quorvel-site
}
if [ "$mode" = web ]; then
  build_web
  echo "Open $web/quorvel.html in a web browser ($(stat -c %s "$web/quorvel.html") bytes)."
  echo "Or serve $web/site/ from any static web server, e.g." \
    "python3 -m http.server -d $web/site -b 127.0.0.1, to install it and use it offline."
  exit 0
fi

build=${QV_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QV_CMAKE_ARGS:-}
cmake --build "$build" -j"$(nproc)"

if [ "$mode" = test ]; then
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

  # The engine as a library: installed into a scratch prefix, then C and C++
  # programs built against it with find_package and pkg-config, their
  # results compared with quorvel-keys.
  bash tools/engine_consumer_check.sh "$build"

  # The same suite again under AddressSanitizer and UBSan: any report fails.
  asan=${QV_ASAN_BUILD_DIR:-build-asan}
  cmake -S . -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF
  cmake --build "$asan" -j"$(nproc)"
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$asan" --output-on-failure -j"$(nproc)"

  # The engine tests again under ThreadSanitizer, among them the one that
  # runs every entry from several threads at once: any report fails.
  tsan=${QV_TSAN_BUILD_DIR:-build-tsan}
  cmake -S . -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE_THREAD=ON \
    -DQV_BUILD_BENCH=OFF
  cmake --build "$tsan" -j"$(nproc)" --target engine_tests
  TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$tsan" --output-on-failure -j"$(nproc)" \
    -R '^engine\.'

  # The engine tests with the plain C++ path of the packed-decimal kernel
  # instead of SSE2: the same exact digits either way.
  plain=${QV_PLAIN_BUILD_DIR:-build-plain}
  cmake -S . -B "$plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_PLAIN_KERNEL=ON \
    -DQV_BUILD_BENCH=OFF
  cmake --build "$plain" -j"$(nproc)" --target engine_tests
  ctest --test-dir "$plain" --output-on-failure -j"$(nproc)" -R '^engine\.'

  # The engine and calculator tests cross-built for 64-bit ARM and run under
  # qemu-aarch64 (no window program: the shell needs SDL for ARM).
  arm=${QV_ARM64_BUILD_DIR:-build-arm64}
  cmake -S . -B "$arm" --toolchain tools/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_SHELL=OFF -DQV_BUILD_BENCH=OFF \
    -DQV_GTEST_SOURCE_DIR=/usr/src/googletest
  cmake --build "$arm" -j"$(nproc)" --target engine_tests calc_tests
  ctest --test-dir "$arm" --output-on-failure -j"$(nproc)"

  # The engine and calculator tests cross-built for 32-bit WebAssembly with
  # emscripten and run under Node.js (the threads test stays out: no threads).
  wasm=${QV_WASM_BUILD_DIR:-build-wasm}
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emscripten's own modules
  cmake -S . -B "$wasm" --toolchain tools/wasm32-emscripten.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_PLATFORM=headless -DQV_BUILD_SHELL=OFF \
    -DQV_BUILD_BENCH=OFF -DQV_GTEST_SOURCE_DIR=/usr/src/googletest
  cmake --build "$wasm" -j"$(nproc)" --target engine_tests calc_tests
  ctest --test-dir "$wasm" --output-on-failure -j"$(nproc)"

  # The window on real display servers: Xvfb with US, German and French
  # layouts, and Wayland (weston nested in Xvfb) at scale 1 and 2.
  bash tools/display_check.sh "$build"

  # A short smoke run of every fuzz target.
  bash tools/fuzz.sh "${QV_FUZZ_SECONDS:-15}"

  # The Debian packages: contents, dependencies, a run of the extracted
  # programs, the desktop entry and metainfo validators, the manual pages;
  # the engine library's two packages extracted and built against.
  bash tools/package_check.sh "$build"

  # The web page in headless Chromium: the whole golden corpus through its
  # #batch= hook (printed text and pixels as on the desktop; each page read
  # once its done marker is up, with a deadline); the site served by
  # python3 -m http.server: installable, reloaded with the network off, a new
  # build taken on the next online start; then clicks, a held help screen,
  # typing, the clipboard, the journal download and the close key in
  # Chromium (puppeteer-core from npm over the DevTools protocol), Firefox
  # ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK (MiniBrowser
  # under an Xvfb of its own, through WebKitWebDriver and selenium-webdriver),
  # each engine skipping the checks that need what only Chromium offers.
  stage_started=$SECONDS
  build_web
  echo "web page built in $((SECONDS - stage_started)) s"
  stage_started=$SECONDS
  (cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
  /usr/bin/python3 tools/web/golden_browser.py --page "$web/quorvel.html"
  node tools/web/site_checks.mjs "$web/site" "$web/quorvel.html"
  browsers_failed=()
  for browser in chromium firefox webkit; do
    node tools/web/interactive.mjs --browser "$browser" "$web/quorvel.html" ||
      browsers_failed+=("$browser")
  done
  echo "browser checks took $((SECONDS - stage_started)) s"
  if [ ${#browsers_failed[@]} -gt 0 ]; then
    echo "interactive checks failed in: ${browsers_failed[*]}" >&2
    exit 1
  fi
else
  exec "$build/shell/quorvel"
fi
