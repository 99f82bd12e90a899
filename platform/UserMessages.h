#pragma once

#include <QString>

#include <functional>

enum class MessageIcon { None, Information, Warning, Error };

// Where the layers below the user interface send a notice that needs only an OK: the user
// interface installs a handler that shows a message box; without one, notices go to stderr.
namespace UserMessages {

using Handler = std::function<void(MessageIcon, const QString&)>;

// The sink that show() uses: the installed handler, or stderr. For code that takes its sink as
// a parameter and has been given none.
Handler defaultSink();

void show(MessageIcon icon, const QString& text);
// Installs a handler and returns the previous one.
Handler setHandler(Handler handler);

} // namespace UserMessages
