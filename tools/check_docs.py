#!/usr/bin/env python3
"""Fails when the README does not show the tested files as they are.

A fenced block of README.md right after a marker is held to a file:

    <!-- file: PATH -->      the block is the file, byte for byte
    <!-- lines in: PATH -->  each line of the block is a line of the file,
                             or begins one that goes on after a blank (a
                             redirection of the test's own); a block's
                             cmake_minimum_required and project lines are
                             the reader's own

The files are the README's programs, their output and their build lines
(tests/consumer/, tools/check_install.sh), which the install check builds
and runs; each of REQUIRED must be shown. A link to a page of docs/ must
name a page that exists.

The totals the pages state are held to catalogues/VKCatalogueList.h: in
README.md and every page of docs/, "N messages in all" must be the sum of
the list's message counts and "N catalogues" ("N message catalogues", "the
N catalogue records") the number of its entries.

    python3 tools/check_docs.py            check
    python3 tools/check_docs.py --update   write the file blocks from the files
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
README = ROOT / "README.md"
REQUIRED = [
    ("file", "tests/consumer/QuickStart.cpp"),
    ("file", "tests/consumer/QuickStart.out"),
    ("file", "tests/consumer/HostExample.cpp"),
    ("file", "tests/consumer/HostExample.out"),
    ("lines in", "tests/consumer/CMakeLists.txt"),
    ("lines in", "tools/check_install.sh"),
]
MARKED_BLOCK = re.compile(
    r"<!-- (file|lines in): (\S+) -->\n```[^\n]*\n(.*?)```\n", re.S)
READERS_OWN = re.compile(r"^(cmake_minimum_required|project)\(")


def problems(text):
    found = []
    seen = set()
    for match in MARKED_BLOCK.finditer(text):
        kind, path, block = match.groups()
        seen.add((kind, path))
        target = ROOT / path
        if not target.is_file():
            found.append(f"README.md shows {path}, which does not exist")
            continue
        content = target.read_text(encoding="utf-8")
        if kind == "file":
            if block != content:
                found.append(f"README.md does not show {path} as it is "
                             "(python3 tools/check_docs.py --update)")
            continue
        lines = [line.strip() for line in content.splitlines()]
        for line in block.splitlines():
            wanted = line.strip()
            if not wanted or READERS_OWN.match(wanted):
                continue
            if not any(have == wanted or have.startswith(wanted + " ") for have in lines):
                found.append(f"README.md shows the line '{wanted}', which {path} does not hold")
    for kind, path in REQUIRED:
        if (kind, path) not in seen:
            found.append(f"README.md shows no block marked '<!-- {kind}: {path} -->'")
    for page in sorted(set(re.findall(r"\]\((docs/[^)#]+)", text))):
        if not (ROOT / page).is_file():
            found.append(f"README.md links to {page}, which does not exist")
    return found


CATALOGUE_LIST = ROOT / "catalogues" / "VKCatalogueList.h"
CATALOGUE_ENTRY = re.compile(r"^\s*X\((\w+),\s*(\d+)\)", re.M)
STATED_MESSAGES = re.compile(r"\b(\d{1,3}(?:,\d{3})*|\d+) messages in all\b")
STATED_CATALOGUES = re.compile(r"\b(\d+) (?:message )?catalogue(?:s\b| records\b)")


def catalogue_totals():
    """(catalogues, messages) of the catalogue list."""
    entries = CATALOGUE_ENTRY.findall(CATALOGUE_LIST.read_text(encoding="utf-8"))
    return len(entries), sum(int(count) for _, count in entries)


def total_problems():
    catalogues, messages = catalogue_totals()
    found = []
    if catalogues == 0:
        return [f"{CATALOGUE_LIST.relative_to(ROOT)} lists no catalogue"]
    for page in [README] + sorted((ROOT / "docs").glob("*.md")):
        name = page.relative_to(ROOT)
        text = " ".join(page.read_text(encoding="utf-8").split())
        for match in STATED_MESSAGES.finditer(text):
            if int(match.group(1).replace(",", "")) != messages:
                found.append(f"{name} says '{match.group(0)}'; the catalogue list holds "
                             f"{messages:,} messages")
        for match in STATED_CATALOGUES.finditer(text):
            if int(match.group(1)) != catalogues:
                found.append(f"{name} says '{match.group(0)}'; the catalogue list holds "
                             f"{catalogues} catalogues")
    return found


def update(text):
    def replace(match):
        kind, path, block = match.groups()
        if kind != "file":
            return match.group(0)
        fence = match.group(0).split("\n")[1]
        content = (ROOT / path).read_text(encoding="utf-8")
        return f"<!-- {kind}: {path} -->\n{fence}\n{content}```\n"
    return MARKED_BLOCK.sub(replace, text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--update", action="store_true",
                        help="write the blocks marked 'file' from their files")
    args = parser.parse_args()
    text = README.read_text(encoding="utf-8")
    if args.update:
        README.write_text(update(text), encoding="utf-8")
        text = README.read_text(encoding="utf-8")
    found = problems(text) + total_problems()
    for problem in found:
        print(f"check_docs: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
