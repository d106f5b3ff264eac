// quorvel: the calculator's window.
#include "shell/main_window.h"
#include "shell/platform/sdl_platform.h"

#include <cstdio>
#include <ctime>
#include <memory>

int main() {
  char error[512] = {};
  std::unique_ptr<qv::Platform> platform = qv::make_sdl_platform(error, sizeof error);
  if (!platform) {
    std::fprintf(stderr, "quorvel: %s\n", error);
    return 1;
  }
  auto window = std::make_unique<qv::MainWindow>(*platform);
  if (!window->load(error, sizeof error)) {
    std::fprintf(stderr, "quorvel: %s\n", error);
    return 1;
  }
  window->start(static_cast<uint32_t>(std::time(nullptr)));
  platform->run(*window);
  return 0;
}
