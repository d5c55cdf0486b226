/// Read by LeakSanitizer, in the builds that have it. Fontconfig holds its configuration through offsets, which look
/// like lost pointers, and the graphics driver is unloaded without freeing its own tables.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:<unknown module>\n";
}
