#pragma once

#include "errors/ErrorReport.h"

#include <QObject>

// Runs a command that a control starts and reports an error it throws right there, as an
// unhandled error is reported, so that no error unwinds through the toolkit's own code.
template <typename Command> void RunReportingErrors(Command&& command) {
    try {
        command();
    } catch (...) {
        ReportCurrentException();
    }
}

// Connects a control's signal to a command handler of receiver that runs with its errors
// reported (RunReportingErrors). The handler takes the signal's first arguments, or none.
template <typename Sender, typename Signal, typename Receiver, typename Owner, typename... Args>
QMetaObject::Connection ConnectReportingErrors(const Sender* sender, Signal signal,
                                               Receiver* receiver,
                                               void (Owner::*handler)(Args...)) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        RunReportingErrors([&] { (receiver->*handler)(args...); });
    });
}

// The same for a command without arguments that is not a member function; context ends the
// connection when it goes.
template <typename Sender, typename Signal, typename Command>
QMetaObject::Connection ConnectReportingErrors(const Sender* sender, Signal signal,
                                               const QObject* context, Command command) {
    return QObject::connect(sender, signal, context, [command] { RunReportingErrors(command); });
}
