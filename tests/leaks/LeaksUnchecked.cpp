// Linked into the test programs that load the web engine, whose processes and caches live as long
// as the program and cannot be told from leaks: leak detection stays off there.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
