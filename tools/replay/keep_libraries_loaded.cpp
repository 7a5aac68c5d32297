// Linked into sanitized programs only. The graphics driver keeps a few blocks in its own globals,
// and once it is unloaded they look like leaks, from nowhere. So nothing is ever unloaded, which
// needs no list of suppressions that could also hide a leak of ours.

extern "C" int dlclose(void* /*library*/) { return 0; }
