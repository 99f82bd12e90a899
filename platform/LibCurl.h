#pragma once

#include <QString>

#include <curl/curl.h>

// libcurl, loaded when the first transfer starts rather than with the program. Linked in, it and
// the libraries it brings (TLS, Kerberos, LDAP, SSH and more) were loaded and set up at every
// start, some 10 ms, for the one command that uses the network.
struct LibCurl {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* easy);
    void (*easy_reset)(CURL* easy);
    CURLcode (*easy_pause)(CURL* easy, int bitmask);
    const char* (*easy_strerror)(CURLcode code);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready);
    CURLMcode (*multi_wakeup)(CURLM* multi);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);

    // The library, loaded and set up once (thread-safe); nothing, with the reason in `error`,
    // when it cannot be loaded.
    static const LibCurl* load(QString* error);
    // The library once load() has succeeded.
    static const LibCurl& loaded();
};
