// A Windows program of the tests that holds a file open as the game holds its mission: for
// reading, sharing it for reading only, so that no other program may write, rename or delete it.
// It says "holding" once the file is open, and lets go when its standard input ends.
//   HoldOpen.exe FILE
#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2)
        return 2;
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("holding");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
}
