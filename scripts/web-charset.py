#!/usr/bin/env python3
"""Prints every character the game can show: printable ASCII (numbers, names typed by code) and
every other character in the given folders' text files (the tables and the strings in the code),
so the browser's font subsets never miss a glyph a new line of text brings."""
import pathlib
import sys

TEXT = {".csv", ".txt", ".json", ".md", ".cpp", ".h"}
# Always there whatever the text says: the marks the layout and the number formats draw.
EXTRA = "，。！？：；、“”‘’（）《》【】…—～·％×÷①②③④⑤"


def main(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update(EXTRA)
    bad = []
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if not path.is_file() or path.suffix.lower() not in TEXT:
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except UnicodeDecodeError as e:
                bad.append(f"{path}: not UTF-8 ({e.reason} at byte {e.start})")
                continue
            chars.update(c for c in text if ord(c) >= 0xA0)
    for line in bad:
        print(f"web-charset: {line}; its characters are left out", file=sys.stderr)
    sys.stdout.write("".join(sorted(chars)) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:] or ["content", "src"])
