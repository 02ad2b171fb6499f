// Linked into sanitized programs only. The leak check learns where each library's dynamic thread-local
// storage lies by intercepting the C library's look-ups. With clang 14's runtime that record can go stale
// while the graphics driver's threads come and go on a busy machine, and the check then crashes on reading
// it. Nothing of ours lives there, and the static thread-local storage is still searched.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
