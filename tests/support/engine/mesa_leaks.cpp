// Mesa loses a few allocations each time it starts. These two let the leak checker tell them from ours.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libEGL_mesa.so\n"
           "leak:_dri.so\n";
}

/// A library that has been unloaded has no name to be suppressed by, so none ever is.
extern "C" int dlclose(void*)
{
    return 0;
}

// Mesa's software rasteriser hands work between its own threads through atomics that the thread checker cannot see,
// so it takes the fences that they share for races. Races in our own memory have no frame of Mesa's.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n";
}
