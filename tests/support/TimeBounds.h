#pragma once
// Time limits for the tests that catch work which grows faster than its
// input (a search per element, a walk per path).  A wall-clock limit holds
// on any machine only when it lies far above what the work takes: it
// catches work that takes minutes, and leaves room for a busy machine and
// for sanitizer builds.  How the work grows is caught by timing it on two
// sizes, the larger ten times the smaller, where linear work takes about ten
// times as long and quadratic work a hundred times.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace timebounds {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 8;
#else
constexpr int kSlowdown = 1;
#endif

using Seconds = std::chrono::duration<double>;
using Clock = std::chrono::steady_clock;

// What no step of the tests takes on any machine, unless it searches per element.
inline const Seconds kGenerous{20.0 * kSlowdown};

// How much longer ten times the input may take: well above linear (10, or
// a little more for caches), well below quadratic (100).
constexpr double kTenfoldRatio = 35.0;
// Times below this are all alike to a busy machine.
inline const Seconds kResolution{0.005};

inline Seconds Since(Clock::time_point start) { return Clock::now() - start; }

// The times of the steps of one run, by name.
using StepTimes = std::vector<std::pair<std::string, Seconds>>;

// Runs work(size) and work(10 * size); work returns the times of the steps
// it measures.  On the larger size each step must stay below kGenerous and
// take at most kTenfoldRatio times as long as on the smaller.  A busy machine
// can slow one run down, so the pair is timed again, up to three times,
// before a step counts as growing faster than linear.
inline void ExpectAboutLinear(const std::function<StepTimes(int)>& work, int size) {
  std::ostringstream seen;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const StepTimes small = work(size);
    const StepTimes large = work(10 * size);
    if (::testing::Test::HasFatalFailure()) return;
    if (small.size() != large.size()) {
      ADD_FAILURE() << "the runs took different steps";
      return;
    }
    bool linear = true;
    for (std::size_t i = 0; i < large.size(); ++i) {
      EXPECT_LT(large[i].second, kGenerous) << large[i].first << " of " << 10 * size;
      if (large[i].second.count() > kTenfoldRatio * std::max(small[i].second, kResolution).count()) {
        linear = false;
        seen << " " << large[i].first << " " << small[i].second.count() << " s / " << large[i].second.count()
             << " s;";
      }
    }
    if (linear) return;
  }
  ADD_FAILURE() << "from " << size << " to " << 10 * size << " grows faster than linear:" << seen.str();
}

}  // namespace timebounds
