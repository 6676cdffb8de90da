#pragma once

#include <string>

// The folder a script's shot and dump files go into, and the only place they may go. A file is
// named by a path inside it: relative, without "..", checked when the script is read. Its folders
// are made as needed and must be real folders, never symbolic links (which could lead out); the
// file itself must be a regular file or nothing, never a FIFO, a device or a link, since writing
// replaces whatever is there.
class ShotsFolder {
public:
    // `root` is used as given, "" meaning the working folder.
    explicit ShotsFolder(std::string root) : root_(std::move(root)) {}

    // Whether a script may name `file`: a relative path that stays inside the folder.
    static bool isInside(const std::string& file);

    // The path to write `file` to, its folders made; "" with the reason in `why` when the file is
    // not inside, a folder on its way is not a real folder, or something other than a regular file
    // is at its place.
    std::string pathFor(const std::string& file, std::string& why) const;

private:
    std::string root_;
};
