// The leak check of a sanitized game, however it was started: by ctest, by
// a script, or by hand in a window. Built into sanitized builds only.
//
// LeakSanitizer reads its options from here before the environment's, so
// LSAN_OPTIONS can still add to them or override them.

#ifndef SWEET_LEAK_SUPPRESSIONS
#error "SWEET_LEAK_SUPPRESSIONS names the suppressions file"
#endif

extern "C" {

const char* __lsan_default_options() {
  return "suppressions=" SWEET_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

// The check runs at exit, after the graphics driver has been unloaded; what
// the driver still held then looks leaked, with frames that can no longer be
// named and are shown as ours, so no suppression could tell them apart.
// Libraries stay loaded to the end instead: their memory is then still held.
int dlclose(void* /*handle*/) { return 0; }

}  // extern "C"
