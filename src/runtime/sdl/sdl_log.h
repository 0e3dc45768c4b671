// The program's messages through SDL's log, which reaches the system log on
// a phone (logcat on Android). On the desktop they still read exactly as
// they do without SDL, one plain line each on stderr.
#pragma once

namespace rt::sdl {

// Routes rt::log through SDL_LogMessage for the rest of the run. SDL's log
// works before SDL is started and after it is stopped, so this may be the
// first thing the program does.
void installSdlLog();

}  // namespace rt::sdl
