#!/usr/bin/env python3
"""Writes the program's manual page from its own --help, so the two never tell different stories.

Usage: manpage.py PROGRAM VERSION OUTPUT

The help text's shape: a usage line, paragraphs, and sections that open with a line ending in
":" ("Options:", "Script lines (...):") holding items ("  --flag VALUE   what it does", with
continuation lines indented further); "Exit status: ..." is a section of its own.
"""

import re
import subprocess
import sys

SECTIONS = {"Options": "OPTIONS", "Script lines": "SCRIPTS"}


def escaped(text):
    text = text.replace("\\", "\\e")
    return "\\&" + text if text[:1] in (".", "'") else text


def term(text):
    # Options and commands in bold, their values in italics; dashes as real minus signs.
    words = []
    for word in text.split(" "):
        word = escaped(word).replace("-", "\\-")
        words.append(word if re.fullmatch(r"[A-Z0-9x|\\\-\[\]]+", word) and not word.startswith("\\-")
                     else "\\fB" + word + "\\fR")
    return " ".join(words)


def main():
    program, version, output = sys.argv[1:4]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    lines = help_text.rstrip("\n").split("\n")
    out = [
        '.TH TOBBLE 6 "" "Tobble %s" "Games"' % version,
        ".SH NAME",
        "tobble \\- a virtual pet to look after, in a window or headless",
        ".SH SYNOPSIS",
        ".B tobble",
        "[\\fIOPTIONS\\fR]",
        ".SH DESCRIPTION",
    ]
    paragraph = []

    def flush():
        if paragraph:
            out.append(".PP")
            out.extend(escaped(line) for line in paragraph)
            paragraph.clear()

    for line in lines[1:]:
        if not line.strip():
            flush()
            continue
        heading = re.match(r"^(Options|Script lines)(.*):$", line)
        if heading:
            flush()
            out.append(".SH " + SECTIONS[heading.group(1)])
            if heading.group(2).strip():
                paragraph.append(heading.group(2).strip().strip("()"))
                flush()
            continue
        if line.startswith("Exit status:"):
            flush()
            out.append(".SH EXIT STATUS")
            paragraph.append(line[len("Exit status:"):].strip())
            continue
        item = re.match(r"^  (\S.*?)(?:\s{2,}(.*))?$", line)
        if item and not line.startswith("   "):
            flush()
            out.append(".TP")
            out.append(term(item.group(1)))
            if item.group(2):
                out.append(escaped(item.group(2)))
            continue
        if line.startswith("   "):
            out.append(escaped(line.strip()))
            continue
        paragraph.append(line)
    flush()
    out.append(".SH FILES")
    out.append(".TP")
    out.append("\\fI$XDG_DATA_HOME/tobble/\\fR (default \\fI~/.local/share/tobble/\\fR)")
    out.append("the saved game")
    with open(output, "w", encoding="utf-8") as page:
        page.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
