/*
 * Works on the standard descriptors themselves, past any buffer of stdio.
 */
#include "platform/StandardStreams.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

void UseBinaryStandardStreams() {}

std::size_t ReadStandardInput(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal that interrupts the wait is not the end of input, so the read starts again.
        if (errno != EINTR)
            return 0;
    }
}

bool StandardInputWithin(int milliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, milliseconds) != 0;
}

bool StandardOutputReaderGone() {
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    // The zero timeout asks without waiting.
    return ::poll(&output, 1, 0) == 1 && (output.revents & POLLERR) != 0;
}
