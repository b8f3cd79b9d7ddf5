#pragma once

#include <QString>

#include <functional>

// Where every error goes that no command handles itself. Report components install a handler;
// the one installed last reports, and when it is removed the one it replaced takes over again
// (owners may go in any order). With no handler installed a plain critical message box shows
// the message.

using ErrorHandler = std::function<void(const QString& message)>;

void InstallErrorHandler(const void* owner, ErrorHandler handler);
void RemoveErrorHandler(const void* owner);

void ReportError(const QString& message);

// Reports the exception being handled; call it inside a catch block.
void ReportCurrentException();
