#!/usr/bin/env python3
"""Finds file-local names (in an anonymous namespace, or static at namespace scope) that two .cpp
files of one folder define. A build compiles each target's files in unity batches, so two such
files may meet in one translation unit, where the name is defined twice. Every target's files lie
in one folder, so a name unique in its folder is unique in its target. Functions of one name
and other parameter types are overloads, which a batch holds together. Reads the sources only:
it runs in a second, before any compiler.

usage: unity-clashes.py [ROOT]   (ROOT: the checkout, by default this script's parent folder)
Exits 1, naming each name and its files, when a folder holds a clash."""

import collections
import os
import re
import subprocess
import sys

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
NAMESPACE = re.compile(r"(?:^|[\s;])(inline\s+)?namespace(\s+[\w:]+)?\s*$")
TYPE = re.compile(r"\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)")
ALIAS = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=")
KEYWORDS = {"const", "constexpr", "static", "inline", "auto", "int", "bool", "char", "void", "operator",
            "unsigned", "long", "double", "float", "volatile", "noexcept", "override", "final", "return",
            "static_assert", "short", "signed"}


def code_of(text):
    """The text with comments, string and character literals and preprocessor lines blanked,
    lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            delimiter = text[i + 2:text.find("(", i)]
            j = text.find(")" + delimiter + '"', i)
            j = n if j < 0 else j + len(delimiter) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        elif c == "#" and not text[text.rfind("\n", 0, i) + 1:i].strip():
            # A preprocessor line, with its continuations.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    j = n
                    break
                if text[k - 1] != "\\":
                    j = k
                    break
                j = k + 1
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def without_template_arguments(text):
    while True:
        shorter = re.sub(r"<[^<>;{}]*>", " ", text)
        if shorter == text:
            return text
        text = shorter


def declared_name(statement):
    """The name a declaration at namespace scope introduces, or None."""
    statement = re.sub(r"\[\[[^\]]*\]\]", " ", statement).strip()
    if not statement or statement.startswith(("using namespace", "friend", "extern")):
        return None
    match = ALIAS.search(statement)
    if match:
        return match.group(1)
    head = without_template_arguments(statement.split("=")[0])
    head = re.sub(r"^\s*template\s*", "", head)
    match = TYPE.match(head.strip())
    if match and "(" not in head:
        return match.group(1)
    bracket = head.find("(")
    signature = None
    if bracket >= 0:
        signature = parameters(head[bracket:])
        head = head[:bracket]
        if re.search(r"\b[A-Z][A-Z0-9_]*\s*$", head):
            return None  # a macro's use: TEST(...), BENCHMARK(...)
    head = re.sub(r"\[[^\]]*\]\s*$", "", head.rstrip()).rstrip()
    match = re.search(r"(::\s*|operator\W*)?([A-Za-z_]\w*)\s*$", head)
    if not match or match.group(1) or match.group(2) in KEYWORDS:
        return None  # a member defined out of its class, an operator, or no name
    return match.group(2), signature


def parameters(text):
    """The parameter types of "(const A& a, int b = 2) const", as "const A&,int": two functions of
    one name but other types are overloads, which a batch holds together."""
    depth, end = 0, len(text)
    for at, c in enumerate(text):
        depth += c in "(<[{"
        depth -= c in ")>]}"
        if depth == 0:
            end = at
            break
    types = []
    for parameter in re.split(r",(?![^<(]*[>)])", text[1:end]):
        parameter = " ".join(parameter.split("=")[0].split())
        parameter = re.sub(r"\s*([*&])\s*", r"\1 ", parameter).strip()
        words = parameter.split(" ")
        if len(words) > 1 and IDENTIFIER.fullmatch(words[-1]) and words[-1] not in KEYWORDS:
            words.pop()  # the parameter's name
        types.append("".join(words))
    return ",".join(types)


def enumerators(body):
    return [m.group(1) for m in re.finditer(r"(?:^|,)\s*([A-Za-z_]\w*)", body)]


def file_local_names(text):
    """(namespace, name, parameter types or None) of every file-local name `text` defines."""
    code = code_of(text)
    names = set()
    scopes = []  # per open brace: the named namespace, "" for an anonymous one, None for any other
    statement_start = 0
    for at, c in enumerate(code):
        if c not in "{};":
            continue
        statement = code[statement_start:at]
        at_namespace_scope = all(scope is not None for scope in scopes)
        if c == "{":
            match = NAMESPACE.search(statement)
            if at_namespace_scope and match:
                scopes.append((match.group(2) or "").strip())
                statement_start = at + 1
                continue
            scopes.append(None)
            local = "" in scopes[:-1] or re.match(r"\s*static\b", statement)
            if at_namespace_scope and local and re.search(r"\benum\s+(?!class\b|struct\b)", statement):
                # An unscoped enumeration's values are names of the namespace too.
                end = code.find("}", at)
                names.update(("::".join(s for s in scopes if s), value, None) for value in enumerators(code[at + 1:end]))
        elif c == "}":
            if scopes:
                scopes.pop()
            statement_start = at + 1
            continue
        if at_namespace_scope:
            local = "" in scopes or re.match(r"\s*(?:template\s*<.*?>\s*)?(?:inline\s+)?static\b", statement, re.S)
            if local:
                declared = declared_name(statement)
                if isinstance(declared, str):
                    declared = (declared, None)
                if declared:
                    names.add(("::".join(s for s in scopes if s),) + declared)
        statement_start = at + 1
    return names


def sources(root):
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "*.cpp"], capture_output=True, text=True, check=True)
        return sorted({os.path.join(root, path) for path in listed.stdout.split()})  # once amid a merge
    except (OSError, subprocess.CalledProcessError):
        return [os.path.join(folder, name) for folder, _, names in os.walk(root) for name in names
                if name.endswith(".cpp") and "/build" not in folder]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    owners = collections.defaultdict(lambda: collections.defaultdict(set))
    for path in sorted(sources(root)):
        with open(path, encoding="utf-8", errors="replace") as source:
            for namespace, name, signature in file_local_names(source.read()):
                owners[(os.path.dirname(path), namespace, name)][signature].add(os.path.relpath(path, root))
    clashes = []
    for key, by_signature in sorted(owners.items()):
        files = sorted(set().union(*by_signature.values()))
        # One name in two files clashes, but for functions of other parameter types (overloads).
        if len(files) > 1 and (None in by_signature or any(len(f) > 1 for f in by_signature.values())):
            clashes.append((key, files))
    for (_, namespace, name), files in clashes:
        print("%s%s is file-local in %s: a unity batch may hold them together; give each its file's role's name"
              % (namespace + "::" if namespace else "", name, " and ".join(files)), file=sys.stderr)
    if clashes:
        return 1
    print("No file-local name is defined twice in a folder.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
