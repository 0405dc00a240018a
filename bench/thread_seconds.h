#pragma once

namespace bench {

// This thread's processor time in seconds: on a shared machine, time spent waiting for a core
// is not the step's.
double ThreadSeconds();

}  // namespace bench
