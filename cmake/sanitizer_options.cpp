// Built into every program of a sanitized build, so that each behaves alike however it is started.

extern "C" {

// The sanitizer now and then misjudges the size of a loaded library's thread-local storage, and its
// leak check then crashes reading it.
const char* __asan_default_options() {
  return "check_initialization_order=1:handle_abort=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// System libraries that keep what they allocate until the process ends. Never the game's own code.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:libLLVM\n"
         "leak:libX11\n"
         "leak:libdbus-1\n"
         "leak:libasound\n"
         "leak:libpulse\n";
}

// A graphics driver that is unloaded takes along the only pointers to what it allocated, and its
// name. So none is.
int dlclose(void*) { return 0; }
}
