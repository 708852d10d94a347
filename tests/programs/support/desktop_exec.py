"""The program and arguments a desktop entry's Exec key names, read as the freedesktop.org
desktop entry format says: the key's string escapes first, then arguments split at spaces,
quoted ones unescaped, then "%%" as "%". A reserved character outside quotes, a bad escape
inside them or any other field code is an error. Usage: desktop_exec.py ENTRY; prints one
argument a line."""
import sys

RESERVED = set(" \t\n\"'\\><~|&;$*?#()`")
STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def exec_value(entry):
    for line in open(entry, encoding="utf-8").read().splitlines():
        if line.startswith("Exec="):
            return line[len("Exec="):]
    sys.exit(f"{entry}: no Exec key")


def unescape_string(value):
    text, at = "", 0
    while at < len(value):
        if value[at] == "\\":
            if value[at + 1 : at + 2] not in STRING_ESCAPES:
                sys.exit(f"bad string escape at {at} in {value!r}")
            text += STRING_ESCAPES[value[at + 1]]
            at += 2
        else:
            text += value[at]
            at += 1
    return text


def field_codes(argument):
    text, at = "", 0
    while at < len(argument):
        if argument[at] == "%":
            if argument[at + 1 : at + 2] != "%":
                sys.exit(f"field code {argument[at:at + 2]!r} in {argument!r}")
            at += 1
        text += argument[at]
        at += 1
    return text


def split_arguments(command):
    arguments, at = [], 0
    while at < len(command):
        if command[at] == " ":
            at += 1
            continue
        argument = ""
        if command[at] == '"':
            at += 1
            while command[at : at + 1] != '"':
                if at >= len(command):
                    sys.exit(f"unterminated quote in {command!r}")
                if command[at] == "\\":
                    if command[at + 1 : at + 2] not in ('"', "`", "$", "\\"):
                        sys.exit(f"bad escape inside quotes in {command!r}")
                    at += 1
                elif command[at] in '`$':
                    sys.exit(f"unescaped {command[at]!r} inside quotes in {command!r}")
                argument += command[at]
                at += 1
            at += 1
        else:
            while at < len(command) and command[at] != " ":
                if command[at] in RESERVED:
                    sys.exit(f"unquoted {command[at]!r} in {command!r}")
                argument += command[at]
                at += 1
        arguments.append(field_codes(argument))
    return arguments


for argument in split_arguments(unescape_string(exec_value(sys.argv[1]))):
    print(argument)
