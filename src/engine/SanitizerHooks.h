#pragma once

// Defines, rather than declares: include it once, in the file of main(), in each program that draws with OpenGL.

#ifdef __SANITIZE_ADDRESS__
/// The OpenGL driver keeps its tables in static variables. Were it unloaded, the leak check would take them for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

/// GCC 12's runtime sometimes misreads the size of a loaded library's thread-local block, and its leak check then
/// crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
