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
