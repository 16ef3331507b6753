#!/usr/bin/env python3
"""Every text the player sees is marked for the translators.

Extracts the marked texts with xgettext (N_, NC_, NP_), as the catalogue
tooling does, and fails on a string literal of the game that looks like a
text but is not marked: one with a space or a capitalised word, or any literal
handed straight to a call that shows a text. Names (of controls, variables,
files, pictures and sounds) pass; the few capitalised names and the texts that
are not the player's (the launch log's records, English lines for a terminal
with no language known yet) are listed in text-check-allowlist.txt.

Usage: check-marked-texts.py SOURCE_DIR [OUTPUT.pot]
"""
import os
import re
import subprocess
import sys
import tempfile

GAME_FOLDERS = ["state", "context", "rules", "town", "characters", "secondtown", "shell"]
# The platform and program files that speak to the player.
PLAYER_FACING = [
    "platform/text_files.cpp",
    "platform/qt/qt_command_line.cpp",
    "platform/qt/qt_platform.cpp",
    "platform/web/web_platform.cpp",
    "app/main_qt.cpp",
    "app/main_web.cpp",
]
SITE_SCRIPT = "platform/web/site/fumac-page.js"
SITE_PAGE = "platform/web/site/index.html"
KEYWORDS = ["--keyword=N_", "--keyword=NC_:1c,2", "--keyword=NP_:1,2,3"]
# Texts for the programmer, not the player.
NOT_FOR_PLAYERS = ["logic_error", "runtime_error", "invalid_argument", "out_of_range", "static_assert:2", "misfit:2"]
# Calls whose argument the player reads.
ONE_ARGUMENT = r"(?:setCaption|setTooltip|setAccessibleName|box|messageBox|setMessage|setPlace|say)"
TWO_ARGUMENTS = r"(?:caption|menu)"

LETTER = re.compile(r"[A-Za-zÀ-ž]")
CAPITALISED = re.compile(r"^[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ][a-záčďéěíňóřšťúůýž]+[.!?:…]*$")


def sources(root):
    files = []
    for folder in GAME_FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if name.endswith((".cpp", ".h")):
                files.append(f"{folder}/{name}")
    return files + PLAYER_FACING


def xgettext(root, files, language, extra):
    with tempfile.NamedTemporaryFile(suffix=".pot") as out:
        cmd = ["xgettext", f"--language={language}", "--from-code=UTF-8", "--no-wrap", "--force-po",
               "-o", out.name, *extra, *files]
        # Extracting every literal warns of the empty ones: no news.
        subprocess.run(cmd, cwd=root, check=True, stderr=subprocess.DEVNULL if "-a" in extra else None)
        return open(out.name, encoding="utf-8").read()


def entries(pot):
    """(location, msgid) for every entry of a catalogue, each location apart."""
    found = []
    for block in pot.split("\n\n"):
        locations = []
        for line in block.splitlines():
            if line.startswith("#: "):
                locations += line[3:].split()
        m = re.search(r'^msgid ((?:"(?:[^"\\]|\\.)*"\s*)+)', block, re.M)
        if not m:
            continue
        msgid = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1)))
        for loc in locations:
            found.append((loc, msgid))
    return found


def thrown(root, loc):
    path, line = loc.rsplit(":", 1)
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return "throw " in f.read().splitlines()[int(line) - 1]


def looks_like_text(s):
    if not LETTER.search(s):
        return False
    return " " in s.strip() or bool(CAPITALISED.match(s)) or s != s.strip()


def main():
    root = sys.argv[1]
    allow = set()
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "text-check-allowlist.txt"),
              encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                allow.add(line.rstrip("\n"))
    cpp = sources(root)
    marked_pot = xgettext(root, cpp, "C++", KEYWORDS) + "\n\n" + xgettext(root, [SITE_SCRIPT], "JavaScript", ["--keyword=N_"])
    marked = set(entries(marked_pot))
    developer = set(entries(xgettext(root, cpp, "C++", ["-k"] + [f"--keyword={k}" for k in NOT_FOR_PLAYERS])))
    contexts = set(re.findall(r'^msgctxt "((?:[^"\\]|\\.)*)"', marked_pot, re.M))
    problems = []
    for loc, msgid in entries(xgettext(root, cpp, "C++", ["-a"])):
        if (loc, msgid) in marked or (loc, msgid) in developer or msgid in allow or msgid in contexts:
            continue
        if thrown(root, loc):  # a report of a fault in the program
            continue
        if looks_like_text(msgid):
            problems.append(f"{loc}: unmarked text \"{msgid}\"")
    # The page's script is full of CSS selectors and key names: a Czech letter tells its texts.
    for loc, msgid in entries(xgettext(root, [SITE_SCRIPT], "JavaScript", ["-a"])):
        if (loc, msgid) not in marked and re.search(r"[À-ž]", msgid):
            problems.append(f"{loc}: unmarked text \"{msgid}\"")
    # A literal handed straight to a call that shows it.
    for rel in cpp:
        text = open(os.path.join(root, rel), encoding="utf-8").read()
        for n, line in enumerate(text.splitlines(), 1):
            shown = [m.group(1) for m in re.finditer(r"\b" + ONE_ARGUMENT + r'\(\s*"((?:[^"\\]|\\.)*)"', line)]
            shown += [m.group(1) for m in re.finditer(r"\b" + TWO_ARGUMENTS + r'\(\s*"[^"]*",\s*"((?:[^"\\]|\\.)*)"', line)]
            for literal in shown:
                if LETTER.search(literal) and literal not in allow:
                    problems.append(f"{rel}:{n}: a shown text not marked \"{literal}\"")
    # The page's own elements: each text is one of the script's marked texts.
    page = open(os.path.join(root, SITE_PAGE), encoding="utf-8").read()
    page = re.sub(r"<!--.*?-->|<script.*?</script>|<style.*?</style>", "", page, flags=re.S)
    for m in re.finditer(r"<(\w+)([^>]*)>([^<]*)", page):
        body = m.group(3).strip()
        if LETTER.search(body) and "data-text=" not in m.group(2):
            problems.append(f"{SITE_PAGE}: <{m.group(1)}> text without data-text \"{body}\"")
    count = len({msgid for _, msgid in marked if msgid})
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(marked_pot)
    for p in problems:
        print(p)
    print(f"{count} marked texts; {len(problems)} unmarked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
