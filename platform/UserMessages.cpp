/*
 * Keeps one process-wide handler in a function-local static and sends each notice through it,
 * printing a prefixed line to stderr when none is installed.
 */
#include "UserMessages.h"

#include <cstdio>

namespace {

UserMessages::Handler& currentHandler()
{
    static UserMessages::Handler handler;
    return handler;
}

} // namespace

namespace UserMessages {

void show(MessageIcon icon, const QString& text)
{
    if (const Handler& handler = currentHandler()) {
        handler(icon, text);
        return;
    }
    const char* prefix = icon == MessageIcon::Error ? "error" : icon == MessageIcon::Warning ? "warning" : "note";
    std::fprintf(stderr, "marshfield: %s: %s\n", prefix, text.toLocal8Bit().constData());
}

Handler defaultSink()
{
    // The lambda calls show() at each use, so it follows whatever handler is installed later, not
    // the one present now.
    return [](MessageIcon icon, const QString& text) { show(icon, text); };
}

Handler setHandler(Handler handler)
{
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

} // namespace UserMessages
