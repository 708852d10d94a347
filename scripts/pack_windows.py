#!/usr/bin/env python3
"""Packs the Windows build for players: vorblex-VERSION-windows-x64.zip (the game, the clear
sound, the replay runner, the licence and the read-me) and, beside it, the manifests Scoop
(vorblex.json) and winget (winget/, one file each for the version, the installer and the
default locale) install it from, naming the zip's address and SHA-256.
pack_windows.py BUILD_DIR OUT_DIR SOURCE_DIR
The zip's address is in the folder of its version (v0.1/) where the project publishes its
releases, or under VORBLEX_RELEASES_URL when that is set.
The zip's files carry the last commit's time (SOURCE_DATE_EPOCH when set), so the same build
packs to the same bytes."""
import hashlib
import json
import os
import re
import subprocess
import sys
import time
import zipfile

PackageIdentifier = "Vorblex.Vorblex"
Publisher = "The Vorblex developers"
Summary = "Falling-block puzzle game drawn in wireframe cubes"
Homepage = "https://github.com/vorblex/vorblex"
ReleasesUrl = Homepage + "/releases/download"
Licence = "MIT"
# winget's manifest format these files are written in.
ManifestVersion = "1.6.0"
# Name inside the zip, then where it comes from: the build's folder or the sources'.
ZipFiles = [
    ("vorblex.exe", "build"),
    ("vorblex-replay.exe", "build"),
    ("power36.wav", "build"),
    ("ReadMe.txt", "build"),
    ("LICENSE.txt", "source"),
]


def project_version(source_dir: str) -> str:
    with open(os.path.join(source_dir, "CMakeLists.txt"), encoding="utf-8") as cmake:
        found = re.search(r"project\(Vorblex VERSION ([0-9.]+)", cmake.read())
    if not found:
        raise SystemExit("pack_windows: no version in CMakeLists.txt's project()")
    return found.group(1)


def packing_time(build_dir: str, source_dir: str) -> tuple:
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        last_commit = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                                     capture_output=True, text=True)
        epoch = last_commit.stdout.strip()
    # Sources outside Git: the game's own build time.
    if not epoch:
        epoch = str(int(os.path.getmtime(os.path.join(build_dir, "vorblex.exe"))))
    # Zip times have two-second steps and start in 1980.
    return time.gmtime(max(int(epoch), 315532800))[:6]


def file_bytes(name: str, origin: str, build_dir: str, source_dir: str) -> bytes:
    if origin == "source":
        # The licence as Notepad shows it: Windows' line ends.
        with open(os.path.join(source_dir, "LICENSE"), "rb") as licence:
            return licence.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    with open(os.path.join(build_dir, name), "rb") as built:
        return built.read()


def write_zip(path: str, build_dir: str, source_dir: str) -> None:
    stamp = packing_time(build_dir, source_dir)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, origin in ZipFiles:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, file_bytes(name, origin, build_dir, source_dir))


def scoop_manifest(version: str, url: str, sha256: str) -> dict:
    return {
        "version": version,
        "description": Summary,
        "homepage": Homepage,
        "license": Licence,
        "architecture": {"64bit": {"url": url, "hash": sha256}},
        "bin": "vorblex-replay.exe",
        "shortcuts": [["vorblex.exe", "Vorblex"]],
    }


def winget_manifests(version: str, url: str, sha256: str) -> dict:
    """The three files of winget's multi-file form, by their file names."""
    head = f"PackageIdentifier: {PackageIdentifier}\nPackageVersion: {version}\n"
    tail = f"ManifestVersion: {ManifestVersion}\n"
    return {
        f"{PackageIdentifier}.yaml": head + "DefaultLocale: en-US\nManifestType: version\n" + tail,
        f"{PackageIdentifier}.installer.yaml": head + (
            "InstallerType: zip\n"
            "NestedInstallerType: portable\n"
            "NestedInstallerFiles:\n"
            "- RelativeFilePath: vorblex.exe\n"
            "  PortableCommandAlias: vorblex\n"
            "Installers:\n"
            "- Architecture: x64\n"
            f"  InstallerUrl: {url}\n"
            f"  InstallerSha256: {sha256.upper()}\n"
            "ManifestType: installer\n") + tail,
        f"{PackageIdentifier}.locale.en-US.yaml": head + (
            "PackageLocale: en-US\n"
            f"Publisher: {Publisher}\n"
            "PackageName: Vorblex\n"
            f"PackageUrl: {Homepage}\n"
            f"License: {Licence}\n"
            f"ShortDescription: {Summary}\n"
            "ManifestType: defaultLocale\n") + tail,
    }


def main() -> None:
    build_dir, out_dir, source_dir = sys.argv[1:4]
    releases_url = os.environ.get("VORBLEX_RELEASES_URL") or ReleasesUrl
    version = project_version(source_dir)
    zip_name = f"vorblex-{version}-windows-x64.zip"
    zip_path = os.path.join(out_dir, zip_name)
    os.makedirs(os.path.join(out_dir, "winget"), exist_ok=True)
    write_zip(zip_path, build_dir, source_dir)
    with open(zip_path, "rb") as packed:
        sha256 = hashlib.sha256(packed.read()).hexdigest()
    url = f"{releases_url.rstrip('/')}/v{version}/{zip_name}"
    with open(os.path.join(out_dir, "vorblex.json"), "w", encoding="utf-8") as scoop:
        json.dump(scoop_manifest(version, url, sha256), scoop, indent=4)
        scoop.write("\n")
    for name, text in winget_manifests(version, url, sha256).items():
        with open(os.path.join(out_dir, "winget", name), "w", encoding="utf-8") as manifest:
            manifest.write(text)
    print(f"{zip_path}: {os.path.getsize(zip_path)} bytes, SHA-256 {sha256}")


if __name__ == "__main__":
    main()
