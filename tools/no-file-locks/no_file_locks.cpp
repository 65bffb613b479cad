// Makes every `flock` fail as it does in a home without file locks: with ENOLCK, as on NFS without a lock manager, or
// with the error number in TARN_FLOCK_ERROR, such as that of EOPNOTSUPP, as where the file system has no locks at all.
// Preload it:
//
//     LD_PRELOAD=build/release/libtarn-no-file-locks.so TARN_FLOCK_ERROR=95 build/release/tarn-headless

#include <sys/file.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>

extern "C" int flock(int /*descriptor*/, int /*operation*/) noexcept {
    int error = ENOLCK;
    if (const char* chosen = std::getenv("TARN_FLOCK_ERROR")) {
        const std::string_view text(chosen);
        std::from_chars(text.data(), text.data() + text.size(), error);
    }
    errno = error;
    return -1;
}
