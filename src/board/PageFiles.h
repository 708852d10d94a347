// Files served from a folder: only what lies inside it, by any path a client may send. No
// "..", no symbolic link that leads out, only regular files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct PageFile {
    std::string bytes;
    std::string contentType;
};

class PageFiles {
public:
    // The folder need not exist yet: a board may start before its page is built.
    explicit PageFiles(std::string root) : folder(std::move(root)) {}

    // `path` is the part of the request's path below the folder's mount point, already
    // percent-decoded; a path ending in '/' means its index.html. Nothing when there is no such
    // file inside the folder.
    std::optional<PageFile> Read(std::string_view path) const;

private:
    std::string folder;
};

// The Content-Type for a file name, by its extension.
std::string ContentTypeFor(std::string_view name);
