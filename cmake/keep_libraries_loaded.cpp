// Linked into sanitized programs only. The graphics driver keeps tables in its globals for good; were it
// unloaded with the window, the leak check would take them for leaks and could not even name their owner.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
