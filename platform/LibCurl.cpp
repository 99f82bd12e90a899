/*
 * Loads libcurl at run time with dlopen, resolves each function the program calls into the LibCurl
 * table of pointers, and runs curl_global_init. library() keeps the single result in a
 * function-local static, so the first caller does the loading and later calls see the same table
 * or the same error. load() hands out the table only when every step succeeded.
 */
#include "LibCurl.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// Result of the one load attempt: the table, the text of the first failure, and whether the table
// may be used.
struct Loaded {
    LibCurl api{};
    QString error;
    bool ok = false;
};

// Casts the symbol to the pointer type of the target member, so one template serves every
// signature.
template <class Function>
bool resolve(void* library, const char* name, Function*& target, QString& error)
{
    target = reinterpret_cast<Function*>(dlsym(library, name));
    if (!target)
        error = QStringLiteral("libcurl lacks %1.").arg(QString::fromLatin1(name));
    return target != nullptr;
}

Loaded loadLibrary()
{
    Loaded result;
    // Kept for the rest of the run: libcurl's global state must not be unloaded under it.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        result.error = QStringLiteral("libcurl cannot be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
        return result;
    }
    LibCurl& api = result.api;
    QString& error = result.error;
    // The && chain stops at the first missing symbol, so `error` names that one and the later
    // pointers stay null from api{}.
    const bool all = resolve(library, "curl_global_init", api.global_init, error) &&
                     resolve(library, "curl_easy_init", api.easy_init, error) &&
                     resolve(library, "curl_easy_setopt", api.easy_setopt, error) &&
                     resolve(library, "curl_easy_getinfo", api.easy_getinfo, error) &&
                     resolve(library, "curl_easy_cleanup", api.easy_cleanup, error) &&
                     resolve(library, "curl_easy_reset", api.easy_reset, error) &&
                     resolve(library, "curl_easy_pause", api.easy_pause, error) &&
                     resolve(library, "curl_easy_strerror", api.easy_strerror, error) &&
                     resolve(library, "curl_multi_init", api.multi_init, error) &&
                     resolve(library, "curl_multi_add_handle", api.multi_add_handle, error) &&
                     resolve(library, "curl_multi_remove_handle", api.multi_remove_handle, error) &&
                     resolve(library, "curl_multi_cleanup", api.multi_cleanup, error) &&
                     resolve(library, "curl_multi_info_read", api.multi_info_read, error) &&
                     resolve(library, "curl_multi_perform", api.multi_perform, error) &&
                     resolve(library, "curl_multi_poll", api.multi_poll, error) &&
                     resolve(library, "curl_multi_wakeup", api.multi_wakeup, error) &&
                     resolve(library, "curl_slist_append", api.slist_append, error) &&
                     resolve(library, "curl_slist_free_all", api.slist_free_all, error);
    if (!all)
        return result;
    // Runs once, before any other libcurl call, because the static in library() is initialised
    // only once.
    if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = QStringLiteral("libcurl cannot be started.");
        return result;
    }
    result.ok = true;
    return result;
}

const Loaded& library()
{
    // Function-local static initialisation is thread-safe by the language rules; a failure is kept
    // as well, so loading is never retried.
    static const Loaded loaded = loadLibrary();
    return loaded;
}

} // namespace

const LibCurl* LibCurl::load(QString* error)
{
    const Loaded& loaded = library();
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

const LibCurl& LibCurl::loaded()
{
    return library().api;
}
