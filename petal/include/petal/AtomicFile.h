#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace petal {

// Replaces a file whole or not at all. The bytes go to a fresh temporary file in the target's
// folder (created exclusively, never through a symlink), are synced to disk, then renamed over the
// target and the folder synced: readers see the old file or the whole new one, and a crash leaves
// at most a stray hidden temporary, never a short target. A symlink at the target is replaced, not
// followed. Writers to one folder take turns through an advisory lock on the folder (threads and
// processes alike); a lock held for more than a few seconds is logged and the write goes on
// without it. On failure the target is unchanged, the temporary removed, errno set and false
// returned.
class AtomicFile {
public:
    // `mode` is the new file's permission bits (less the umask).
    static bool write(const std::string& path, const std::string& bytes, mode_t mode = 0600);
    static bool writeBytes(const std::string& path, const void* data, std::size_t size,
                           mode_t mode = 0600);

    // Removes from `folder` the temporaries that writes cut short by a crash left behind: regular
    // files named as this class names them (".NAME." and 16 hex digits); nothing else is touched.
    // Meant for a program's start. It takes the folder's writer lock without waiting, so a write
    // in progress keeps its temporary: when another writer holds the lock nothing is removed
    // (the next start sweeps). Returns how many were removed; a removal is logged.
    static int removeLeftovers(const std::string& folder);
};

}  // namespace petal
