// Filling closed standard descriptors with /dev/null.
#include "files/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace files {

void openClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        // open takes the lowest free descriptor: this one, as those below it are open.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) ::close(opened);
    }
}

}  // namespace files
