#!/usr/bin/env python3
"""Lines reached per game folder and file, from the gcov counters of a build.

coverage_report.py BUILD LABEL: reads every counter file (.gcda) of the game's
libraries in BUILD and prints the lines run of each file of the game's folders,
per folder and per file, then each file's functions never entered and its
lines never run (as ranges), to say what was not reached."""
import json
import os
import subprocess
import sys
from collections import defaultdict

FOLDERS = ["state", "context", "rules", "town", "characters", "secondtown", "shell"]


def gcov_json(gcda):
    gcda = os.path.abspath(gcda)
    out = subprocess.run(["gcov", "--json-format", "--stdout", "-o", os.path.dirname(gcda), gcda],
                         capture_output=True, text=True, check=False, cwd=os.path.dirname(gcda))
    for chunk in out.stdout.splitlines():
        if chunk.strip():
            yield json.loads(chunk)


def ranges(numbers):
    numbers = sorted(numbers)
    out, start, prev = [], None, None
    for n in numbers:
        if start is None:
            start = prev = n
        elif n == prev + 1:
            prev = n
        else:
            out.append(f"{start}-{prev}" if prev > start else str(start))
            start = prev = n
    if start is not None:
        out.append(f"{start}-{prev}" if prev > start else str(start))
    return ", ".join(out)


def main():
    build, label = sys.argv[1], sys.argv[2]
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    lines = defaultdict(dict)      # file -> line -> count
    functions = defaultdict(dict)  # file -> function -> count
    for folder in FOLDERS:
        objdir = os.path.join(build, "CMakeFiles", f"fumac_{folder}.dir", folder)
        if not os.path.isdir(objdir):
            continue
        for name in sorted(os.listdir(objdir)):
            if not name.endswith(".gcda"):
                continue
            for report in gcov_json(os.path.join(objdir, name)):
                for f in report.get("files", []):
                    cwd = report.get("current_working_directory", objdir)
                    path = os.path.relpath(os.path.realpath(os.path.join(cwd, f["file"])), root)
                    if path.split("/")[0] not in FOLDERS or not path.endswith(".cpp"):
                        continue
                    for l in f["lines"]:
                        n = l["line_number"]
                        lines[path][n] = lines[path].get(n, 0) + l["count"]
                    for fn in f.get("functions", []):
                        key = fn.get("demangled_name", fn["name"])
                        functions[path][key] = functions[path].get(key, 0) + fn["execution_count"]
    print(f"Lines reached by {label}\n")
    per_folder = defaultdict(lambda: [0, 0])
    rows = []
    for path in sorted(lines):
        total = len(lines[path])
        run = sum(1 for c in lines[path].values() if c > 0)
        per_folder[path.split("/")[0]][0] += run
        per_folder[path.split("/")[0]][1] += total
        rows.append((path, run, total))
    print("Per folder")
    for folder in FOLDERS:
        run, total = per_folder[folder]
        if total:
            print(f"  {folder:12} {100.0 * run / total:5.1f} %  ({run} of {total} lines)")
    print()
    print("Per file")
    for path, run, total in rows:
        print(f"  {path:36} {100.0 * run / total:5.1f} %  ({run} of {total})")
    print()
    print("Not reached")
    for path, run, total in rows:
        never = [n for n, c in lines[path].items() if c == 0]
        if not never:
            continue
        print(f"  {path}: lines {ranges(never)}")
        for fn, c in sorted(functions[path].items()):
            if c == 0:
                print(f"      never entered: {fn}")


if __name__ == "__main__":
    main()
