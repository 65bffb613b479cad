// Makes every `flock` fail as it does on an NFS home without a lock manager. Preload it:
//
//     LD_PRELOAD=build/release/libtarn-no-file-locks.so build/release/tarn-headless

#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int /*descriptor*/, int /*operation*/) noexcept {
    errno = ENOLCK;
    return -1;
}
