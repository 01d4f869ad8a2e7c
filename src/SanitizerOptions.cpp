// Linked into every program of the sanitized build.

/// The sanitizer options that a program starts with; ASAN_OPTIONS and LSAN_OPTIONS add to them and override them.
/// GCC 12's runtime can take a thread's dynamic TLS block for the header that an old glibc put before such a block,
/// and then the leak check at the end reads where nothing is mapped and fails a program whose tests have all passed.
/// Without watching the calls that find such blocks, the leak check still runs.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
