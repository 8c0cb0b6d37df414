#!/usr/bin/env python3
"""Finds texts the desktop program shows without passing them through the translator.

A string literal with a word in it, given to a call that shows text (setText, setToolTip,
addItem, a QLabel or QPushButton constructor, a QMessageBox...), must sit inside tr(),
QCoreApplication::translate(), QT_TR_NOOP() or QT_TRANSLATE_NOOP(). Texts with no word
(punctuation, "%1 x %2") and the values filled into a text (.arg()) pass. A line ending in the comment "// tr: not shown" is skipped.

Usage: check-tr.py PATH...            report the findings; exit 1 when there are any
       check-tr.py --fixture FILE     the findings must be exactly the lines marked "// FLAG"
"""
import os
import re
import sys

SHOWING_CALLS = {
    "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setPlaceholderText",
    "setAccessibleName", "setAccessibleDescription", "addItem", "addItems", "insertItem", "insertItems",
    "setItemText", "setTabText", "setTabToolTip", "addTab", "insertTab", "setTitle", "setLabelText",
    "setInformativeText", "setDetailedText", "setWindowIconText", "setIconText", "setSuffix", "setPrefix",
    "setSpecialValueText", "setHeaderLabels", "setHorizontalHeaderLabels", "setVerticalHeaderLabels",
    "showMessage", "addMenu", "addAction", "addButton", "addRow", "setButtonText", "setOkButtonText",
    "setCancelButtonText", "setToolTipText", "information", "warning", "critical", "question", "about",
    "getText", "getInt", "getDouble", "getItem", "setHtml", "setPlainText",
}
SHOWING_TYPES = {
    "QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QGroupBox", "QAction", "QToolButton",
    "QCommandLinkButton", "QDockWidget", "QToolBar", "QMenu", "QMessageBox", "QProgressDialog",
    "QFileDialog", "QWizardPage",
}
TRANSLATING = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP",
               "qtTrId", "trUtf8"}
# Calls whose string arguments are names, not texts (icons, keys, object names, files).
NAMING = {"fromTheme", "QIcon", "QKeySequence", "QPixmap", "QImage", "QUrl", "fromLocalFile", "QColor", "QFont",
          "setObjectName", "findChild", "findChildren", "property", "setProperty", "value", "QFile", "QFileInfo",
          "QDir", "QRegularExpression", "QVariant", "arg"}
SKIP_MARK = "// tr: not shown"

IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
# A text shows words when it has two letters in a row once its placeholders ("%1", "%n", "%.2f")
# are taken out: "%1 x %2" and "&%1 %2" pass.
PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+|[-+ #0-9.]*[a-zA-Z])")
HAS_WORD = re.compile(r"[A-Za-z]{2}")


def strip_comments(text):
    """Blanks comments (keeping line breaks and the skip marks' lines) and keeps literals."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def findings(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    skipped = {no for no, line in enumerate(raw.split("\n"), 1) if line.rstrip().endswith(SKIP_MARK)}
    text = strip_comments(raw)
    found = []
    # Each identifier followed by "(" opens a call; a stack of open calls tells which ones
    # enclose a literal. A call shows text when its name is a showing call, or a showing type
    # is constructed ("new QLabel(", "QMessageBox box(").
    stack = []  # (name, showing, kind): kind "call", "group" (a braced list) or "block"
    i, n, last_ident, before_ident, previous = 0, len(text), None, None, ""
    while i < n:
        c = text[i]
        m = IDENT.match(text, i) if (c.isalpha() or c == "_") else None
        if m:
            before_ident, last_ident = last_ident, m.group(0)
            i = m.end()
            previous = "a"
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            literal = text[i + 1:j]
            line = text.count("\n", 0, i) + 1
            if c == '"' and HAS_WORD.search(PLACEHOLDER.sub(" ", literal)) and line not in skipped:
                # Only the calls of the innermost statement count: a lambda's body starts afresh.
                inner = stack[max((k + 1 for k, e in enumerate(stack) if e[2] == "block"), default=0):]
                names = {name for name, _, _ in inner}
                showing = any(s for _, s, _ in inner)
                if showing and not TRANSLATING.intersection(names) and not NAMING.intersection(names):
                    found.append((line, literal))
            i = j + 1
            last_ident = before_ident = None
            previous = '"'
            continue
        if c == "(":
            name = last_ident or ""
            showing = name in SHOWING_CALLS or name in SHOWING_TYPES or before_ident in SHOWING_TYPES
            stack.append((name, showing, "call"))
        elif c == "{":
            stack.append(("", False, "group" if previous in ("(", ",", "=", "{") else "block"))
        elif c == ")":
            while stack and stack[-1][2] != "call" and stack[-1][2] != "block":
                stack.pop()
            if stack and stack[-1][2] == "call":
                stack.pop()
        elif c == "}":
            while stack and stack[-1][2] == "call":
                stack.pop()
            if stack:
                stack.pop()
        elif c == ";":
            while stack and stack[-1][2] != "block":
                stack.pop()
        if not c.isspace():
            previous = c
            if c != ":":
                # "QMessageBox box(" and "QLabel label(" construct; "a::b(" keeps "a" before "b".
                before_ident = last_ident = None
        i += 1
    return found


def source_files(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, files in sorted(os.walk(path)):
                for name in sorted(files):
                    if name.endswith((".cpp", ".h")):
                        yield os.path.join(folder, name)
        else:
            yield path


def main(argv):
    if len(argv) == 3 and argv[1] == "--fixture":
        path = argv[2]
        with open(path, encoding="utf-8") as f:
            marked = {no for no, line in enumerate(f.read().split("\n"), 1) if line.rstrip().endswith("// FLAG")}
        got = {line for line, _ in findings(path)}
        if got != marked:
            print(f"check-tr fixture: flagged lines {sorted(got)}, marked lines {sorted(marked)}")
            return 1
        return 0
    if len(argv) < 2:
        print(__doc__)
        return 2
    bad = 0
    for path in source_files(argv[1:]):
        for line, literal in findings(path):
            print(f"{path}:{line}: shown without tr(): \"{literal}\"")
            bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
