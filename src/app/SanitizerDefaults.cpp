// Under the sanitizers only: the GL driver keeps allocations that its own unloading orphans, and
// they would read as leaks of ours. Leaks made inside the windowing and GL libraries are not
// counted, and full stacks are taken so that such leaks are recognised. Linked into each program.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libEGL\nleak:libGLX\nleak:libgallium\nleak:swrast\nleak:libLLVM\nleak:libdbus\n";
}
#endif
