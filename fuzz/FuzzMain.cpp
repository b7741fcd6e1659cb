// The libFuzzer entry of one target; KAVOR_FUZZ_TARGET names it.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {
const fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The fonts of the painted views need the application; it lives as long
  // as the process.
  static QGuiApplication app(*argc, *argv);
  g_target = fuzz::FindTarget(KAVOR_FUZZ_TARGET);
  if (!g_target) {
    std::fprintf(stderr, "no fuzz target named %s\n", KAVOR_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = g_target->check(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "fault in target %s: %s\n", g_target->name, fault.c_str());
    std::abort();
  }
  return 0;
}
