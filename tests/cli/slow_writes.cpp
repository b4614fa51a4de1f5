// Preloaded (LD_PRELOAD) into lorqa-cli by the killed-save test: every write
// to a regular file goes out in small pieces with a pause before each, so
// that a save takes long enough for a kill to land in the middle of it. The
// first such write says "slow-writes: writing" on stderr, which times the
// kill. The program itself is not changed in any way.
#include <dlfcn.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

namespace {

constexpr std::size_t Piece = 16 * 1024;
constexpr long PauseNs = 2'000'000;

using WriteFunction = ssize_t (*)(int, const void *, std::size_t);

WriteFunction realWrite()
{
    static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    return real;
}

} // namespace

extern "C" ssize_t write(int fd, const void *data, std::size_t size)
{
    struct stat about;
    if (fd <= 2 || fstat(fd, &about) != 0 || !S_ISREG(about.st_mode))
        return realWrite()(fd, data, size);
    static std::atomic<bool> announced{false};
    if (!announced.exchange(true)) {
        static const char said[] = "slow-writes: writing\n";
        realWrite()(2, said, sizeof said - 1);
    }
    const timespec pause{0, PauseNs};
    nanosleep(&pause, nullptr);
    // A short write is allowed; the caller writes the rest.
    return realWrite()(fd, data, size < Piece ? size : Piece);
}
