"""Checks the Scoop and winget manifests packed beside a Windows zip against their formats'
required fields, and that each names that zip: its version, its address's file name, its
SHA-256, and files that are in it. check_windows_manifests.py PACKAGE_DIR ZIP_NAME VERSION
Prints each fault; exits 0 only when there is none."""
import hashlib
import json
import os
import re
import sys
import zipfile

import yaml

# winget's fields every file of its kind must have, by ManifestType.
WingetRequired = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                  "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                      "PackageName", "License", "ShortDescription", "ManifestType",
                      "ManifestVersion"],
}
WingetInstallerRequired = ["Architecture", "InstallerUrl", "InstallerSha256"]
ScoopRequired = ["version", "description", "homepage", "license"]
PackageIdentifierPattern = re.compile(r"^[^.\s\\/:*?\"<>|]{1,32}(\.[^.\s\\/:*?\"<>|]{1,32}){1,7}$")

faults = []


def expect(condition: bool, fault: str) -> None:
    if not condition:
        faults.append(fault)


def check_address(where: str, url: str, zip_name: str) -> None:
    expect(isinstance(url, str) and url.startswith("https://") and url.endswith("/" + zip_name),
           f"{where}: the address {url!r} is not an https address of {zip_name}")


def check_scoop(path: str, zip_name: str, version: str, sha256: str, names: set) -> None:
    with open(path, encoding="utf-8") as file:
        manifest = json.load(file)
    for field in ScoopRequired:
        expect(bool(manifest.get(field)), f"Scoop: no {field}")
    expect(manifest.get("version") == version, f"Scoop: version {manifest.get('version')!r}")
    download = manifest.get("architecture", {}).get("64bit", manifest)
    check_address("Scoop", download.get("url"), zip_name)
    expect(str(download.get("hash", "")).lower() == sha256, "Scoop: the hash is not the zip's")
    shortcuts = manifest.get("shortcuts", [])
    expect(["vorblex.exe", "Vorblex"] in shortcuts, "Scoop: no Start-menu shortcut to the game")
    for shortcut in shortcuts:
        expect(shortcut[0] in names, f"Scoop: the shortcut's {shortcut[0]} is not in the zip")
    bins = manifest.get("bin", [])
    for program in [bins] if isinstance(bins, str) else bins:
        expect(program in names, f"Scoop: the bin {program} is not in the zip")


def check_winget_installer(installer: dict, zip_name: str, sha256: str, names: set) -> None:
    entries = installer.get("Installers") or []
    expect(len(entries) == 1, f"winget: {len(entries)} installers, not one")
    for entry in entries:
        merged = {**installer, **entry}
        for field in WingetInstallerRequired:
            expect(field in merged, f"winget installer: no {field}")
        expect(merged.get("Architecture") == "x64", "winget installer: not x64")
        check_address("winget installer", merged.get("InstallerUrl"), zip_name)
        expect(str(merged.get("InstallerSha256", "")).lower() == sha256,
               "winget installer: the SHA-256 is not the zip's")
        expect(merged.get("InstallerType") == "zip", "winget installer: not a zip")
        expect(merged.get("NestedInstallerType") == "portable",
               "winget installer: the nested installer is not portable")
        nested = merged.get("NestedInstallerFiles") or []
        expect(len(nested) == 1, "winget installer: a portable zip names exactly one program")
        for file in nested:
            expect(file.get("RelativeFilePath") in names,
                   f"winget installer: {file.get('RelativeFilePath')} is not in the zip")


def check_winget(folder: str, zip_name: str, version: str, sha256: str, names: set) -> None:
    by_type = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            manifest = yaml.safe_load(file)
        kind = manifest.get("ManifestType")
        expect(kind in WingetRequired, f"winget {name}: ManifestType {kind!r}")
        for field in WingetRequired.get(kind, []):
            expect(manifest.get(field) not in (None, "", []), f"winget {name}: no {field}")
        expect(str(manifest.get("PackageVersion")) == version, f"winget {name}: another version")
        identifier = str(manifest.get("PackageIdentifier"))
        expect(bool(PackageIdentifierPattern.match(identifier)),
               f"winget {name}: {identifier!r} is no package identifier")
        expect(name.startswith(identifier + "."), f"winget {name}: not named after {identifier}")
        by_type[kind] = manifest
    expect(sorted(by_type) == sorted(WingetRequired), f"winget: files {sorted(by_type)}")
    identifiers = {str(manifest.get("PackageIdentifier")) for manifest in by_type.values()}
    expect(len(identifiers) == 1, f"winget: the files name {sorted(identifiers)}")
    if "version" in by_type and "defaultLocale" in by_type:
        expect(by_type["version"]["DefaultLocale"] == by_type["defaultLocale"]["PackageLocale"],
               "winget: the default locale's file is not the version's DefaultLocale")
    if "installer" in by_type:
        check_winget_installer(by_type["installer"], zip_name, sha256, names)


def main() -> int:
    package_dir, zip_name, version = sys.argv[1:4]
    zip_path = os.path.join(package_dir, zip_name)
    with open(zip_path, "rb") as packed:
        sha256 = hashlib.sha256(packed.read()).hexdigest()
    names = set(zipfile.ZipFile(zip_path).namelist())
    check_scoop(os.path.join(package_dir, "vorblex.json"), zip_name, version, sha256, names)
    check_winget(os.path.join(package_dir, "winget"), zip_name, version, sha256, names)
    for fault in faults:
        print(f"FAIL: {fault}")
    if not faults:
        print("the Scoop and winget manifests have their fields and name the zip")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
