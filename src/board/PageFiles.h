// Files served from a folder: only what lies inside it, by any path a client may send. No
// "..", no symbolic link that leads out, only regular files. A file may have its
// gzip-compressed bytes beside it as NAME.gz (the game page's build makes them), sent instead to
// a client that takes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class PageEncoding { Identity, Gzip };

struct PageFile {
    std::string bytes;
    // The type of the file's own bytes, compressed or not.
    std::string contentType;
    PageEncoding encoding = PageEncoding::Identity;
};

class PageFiles {
public:
    // The folder need not exist yet: a board may start before its page is built.
    explicit PageFiles(std::string root) : folder(std::move(root)) {}

    // `path` is the part of the request's path below the folder's mount point, already
    // percent-decoded; a path ending in '/' means its index.html. Nothing when there is no such
    // file inside the folder. With Gzip accepted, the compressed bytes when they lie beside it.
    std::optional<PageFile> Read(std::string_view path,
                                 PageEncoding accepted = PageEncoding::Identity) const;

private:
    // Where `wanted` leads once every link is followed, when that is inside the folder.
    std::optional<std::string> RealPathInside(const std::string& wanted) const;

    std::string folder;
};

// Whether a path names one of the game page's files named by their content (vorblex-HASH.js or
// .wasm, as its build names them): under that name its bytes never change.
bool IsContentNamed(std::string_view path);

// The Content-Type for a file name, by its extension.
std::string ContentTypeFor(std::string_view name);
