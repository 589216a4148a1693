// Linked into every sanitized program.

// The leak checker does not scan thread-local storage: with this toolchain it now and then takes an unmapped range for
// a thread's storage and crashes, failing a test that passed. Libraries that keep per-thread state there (the TLS
// library's error queues, SDL's error text, the sound server's and the loader's own) would then seem to leak, and are
// named here, as are fontconfig's configuration and SDL's D-Bus connection, which stay until the process ends, and the
// loader's text of a thread's last failed dlopen, which it keeps until that thread's next call.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libcrypto.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libsrt-gnutls.so\n"
           "leak:libSDL2\n"
           "leak:libpulse\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:_dlerror_run\n"
           // The same, where no symbolizer names the loader's functions.
           "leak:ld-linux-x86-64.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
