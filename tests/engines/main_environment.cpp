#include "enginetestsupport.h"

// The pipe library is bound before the first test and unbound after the last.
[[maybe_unused]] static ::testing::Environment* const g_pipeLibrary =
    ::testing::AddGlobalTestEnvironment(new enginetest::PipeLibraryEnvironment);
