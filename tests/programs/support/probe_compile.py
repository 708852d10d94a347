"""Compiles one include as a file of a given library would, with the flags the build used for
one of that library's sources (from compile_commands.json), and says whether the header was
found. Used by the Windows layer test, whose build is a cross build with no tests of its own.

probe_compile.py <compile_commands.json> <source of the library> <header>
Prints "found" or "not found" (exit 0), or the compiler's words for any other failure (exit 1).
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile


def main():
    commands_file, source, header = sys.argv[1:4]
    with open(commands_file, encoding="utf-8") as stream:
        entries = json.load(stream)
    entry = next((e for e in entries if e["file"].endswith("/" + source)), None)
    if entry is None:
        print(f"no compile command for {source}")
        return 1
    words = shlex.split(entry["command"])
    with tempfile.TemporaryDirectory() as folder:
        probe = os.path.join(folder, "probe.cpp")
        with open(probe, "w", encoding="utf-8") as stream:
            stream.write(f'#include "{header}"\n')
        command = []
        skip = False
        for word in words:
            if skip:
                skip = False
                continue
            if word in ("-o", "-c"):
                skip = True
                continue
            if word.startswith("-M"):
                skip = word in ("-MF", "-MT", "-MQ")
                continue
            command.append(word)
        command += ["-fsyntax-only", probe]
        # A compiler launcher (ccache) is left out: a probe is not worth caching.
        if "ccache" in os.path.basename(command[0]):
            command = command[1:]
        result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode == 0:
        print("found")
        return 0
    if f"{header}: No such file or directory" in result.stderr:
        print("not found")
        return 0
    print(result.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
