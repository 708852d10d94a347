#!/usr/bin/env python3
"""Counts the include links between the folders of src/, folder to folder.

scripts/count-layer-links.py [REPOSITORY [FOLDER,FOLDER,...]]

Reads the layers and programs in order, bottom to top, from the vorblex_folder() lines of the
root CMakeLists.txt, or from the comma-separated list given. A link runs up when it reaches a
folder listed later than its own; a link "into a parent" reaches a folder that holds the
including folder (the spine, app/spine/, reading app/'s services is the one the tree means).
Exits with 1 when a link runs up.
"""
import os, re, sys

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    order = sys.argv[2].split(',') if len(sys.argv) > 2 else None
    if order is None:
        text = open(os.path.join(root, 'CMakeLists.txt')).read()
        order = [m.group(1) for m in re.finditer(r'vorblex_folder\(src/([^ )]+)', text)]
    rank = {f: i for i, f in enumerate(order)}

    def folder_of(path):
        best = None
        for f in order:
            if path == f or path.startswith(f + '/'):
                if best is None or len(f) > len(best):
                    best = f
        return best

    links = {}
    for dirpath, _, files in os.walk(os.path.join(root, 'src')):
        for name in files:
            if not name.endswith(('.h', '.cpp', '.in')):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, os.path.join(root, 'src'))
            source = folder_of(rel)
            for line in open(full, errors='replace'):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m:
                    continue
                target = folder_of(m.group(1))
                if source is None or target is None or source == target:
                    continue
                links.setdefault((source, target), []).append(rel)
    up = [(s, t) for (s, t) in links if rank[t] > rank[s]]
    parent = [(s, t) for (s, t) in links if s.startswith(t + '/')]
    folders = {f for pair in links for f in pair}
    print(f'{len(links)} links between {len(folders)} folders; {len(up)} run up the list; '
          f'{len(parent)} reach into a parent folder')
    for s, t in sorted(up):
        print(f'  up: {s} -> {t} ({links[(s, t)][0]})')
    for s, t in sorted(parent):
        print(f'  into its parent: {s} -> {t}')
    return 1 if up else 0

sys.exit(main())
