#pragma once

// A limit of the program's own that the environment may set: a user gives
// a slow host longer, a test does not wait out a user's full time. Unset,
// the program keeps its usual value.
namespace EnvironmentBound {

// The whole number the variable holds, where it is one from minimum to
// maximum; else usual, with a warning where it is set to anything else.
// Read anew at each call.
int value(const char *variable, int usual, int minimum, int maximum);

} // namespace EnvironmentBound
