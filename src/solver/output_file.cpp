#include "output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veskjirn {

namespace {

// A new file of a unique name beside `path` ("NAME.XXXXXX"), made with
// O_EXCL, so that nothing anyone else made or linked there is ever written
// to; mode 0600. -1 when it cannot be made.
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
    temporary = path + ".XXXXXX";
    return ::mkostemp(temporary.data(), O_CLOEXEC);
}

// Puts the new file in place of whatever is at `path`: a link or a file
// someone left there is replaced, never written through; a folder is not.
bool PlaceAt(int fd, const std::string& temporary, const std::string& path) {
    if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    ::close(fd);
    return false;
}

}  // namespace

std::FILE* CreateOutputFile(const std::string& path) {
    std::string temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0 || !PlaceAt(fd, temporary, path)) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) ::close(fd);
    return file;
}

bool WriteOutputFile(const std::string& path, std::string_view text) {
    std::string temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    if (written != text.size()) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return false;
    }
    if (!PlaceAt(fd, temporary, path)) return false;
    return ::close(fd) == 0;
}

}  // namespace veskjirn
