// Under the sanitizers only. The GL driver keeps allocations that it orphans when it is unloaded
// at exit, and the leak check would then see them as ours, with no module to tell them by. So the
// driver's libraries are pinned for the life of the process (they are never unloaded), and leaks
// made inside them and the windowing library are not counted. Linked into each program.

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libEGL\nleak:libGLX\nleak:swrast_dri\nleak:libLLVM\nleak:libglapi\nleak:"
           "libdbus\n";
}

namespace {

const bool pinned = [] {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    return true;
}();

} // namespace
#endif
