#pragma once

// What the first-paint probe and the start-up runner agree on.
namespace probe {

// The probe ends a process with this status once the window named "Main" has painted, so
// that the runner can tell a measured start-up from a program that ended any other way.
inline constexpr int FirstPaintStatus = 86;

// The object name of the window whose first paint ends the start-up.
inline constexpr const char* LauncherName = "Main";

}  // namespace probe
