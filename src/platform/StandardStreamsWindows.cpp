#include "platform/StandardStreams.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <mutex>
#include <string>
#include <thread>
#include <windows.h>

namespace {
// Windows cannot wait for a pipe's bytes (and Wine cannot even ask a POSIX pipe for them), so a
// thread of its own reads standard input ahead, and the program waits for what it has read.
class InputReader {
public:
    static InputReader& instance() {
        // Never destroyed: its thread may still wait in ReadFile when the program ends.
        static InputReader* reader = new InputReader;
        return *reader;
    }

    std::size_t read(char* buffer, std::size_t size) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !bytes_.empty() || ended_; });
        const std::size_t count = std::min(size, bytes_.size());
        std::memcpy(buffer, bytes_.data(), count);
        bytes_.erase(0, count);
        changed_.notify_all();
        return count;
    }

    bool within(int milliseconds) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                 [this] { return !bytes_.empty() || ended_; });
    }

private:
    // How far it reads ahead of the program at most.
    static constexpr std::size_t kMaxAhead = 16 * 1024 * 1024;

    InputReader() {
        std::thread([this] { readAll(); }).detach();
    }

    void readAll() {
        const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        std::string chunk(1 << 16, '\0');
        for (;;) {
            DWORD got = 0;
            const bool read =
                ReadFile(input, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) &&
                got > 0;
            std::unique_lock lock(mutex_);
            if (!read) {
                ended_ = true; // the end, or a pipe whose writer is gone
                changed_.notify_all();
                return;
            }
            bytes_.append(chunk.data(), got);
            changed_.notify_all();
            changed_.wait(lock, [this] { return bytes_.size() < kMaxAhead; });
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string bytes_;
    bool ended_ = false;
};
} // namespace

namespace {
UINT consoleCodePage = 0;
} // namespace

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the names in messages, which are UTF-8, as they are; its own code page
    // comes back when the run ends.
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(consoleCodePage); });
}

std::size_t ReadStandardInput(char* buffer, std::size_t size) {
    return InputReader::instance().read(buffer, size);
}

bool StandardInputWithin(int milliseconds) {
    return InputReader::instance().within(milliseconds);
}

bool StandardOutputReaderGone() {
    return errno == EPIPE || GetLastError() == ERROR_NO_DATA || GetLastError() == ERROR_BROKEN_PIPE;
}
