// Linked into the test programs that never load the web engine: leaks fail their tests.
// Known one-time caches of the font and toolkit libraries are named in suppressions.txt beside this file.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1";
}
