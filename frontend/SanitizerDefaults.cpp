// Defaults of the sanitizer builds for programs that open the window.
//
// Leaks the system's graphics, windowing and sound libraries keep until the process ends are not
// ours: the leak checker passes over them.
//
// The graphics driver's threads use dynamic thread-local storage that the leak checker's record
// of such storage gets wrong now and then, crashing the check at exit; it is not recorded (no
// code of ours keeps pointers in thread-local storage).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __asan_default_options();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGL.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libfontconfig\n"
           "leak:libpulse\n"
           "leak:libasound\n";
}

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
