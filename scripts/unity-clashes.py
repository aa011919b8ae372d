#!/usr/bin/env python3
"""Finds the names two .cpp files of one target both define at namespace scope. A build compiles
each target's files in unity batches, so two such files may meet in one translation unit, where
the name is defined twice ("redefinition of ..."): a function, variable or constant (file-local or
not, every declarator of a line), a type, an alias to another type or an unscoped enumeration's
value, in an anonymous namespace, a named one or none; and a macro a file leaves defined, which
the next file of its batch may define otherwise. Functions of one name and other parameter
types are overloads, which a batch holds together; declarations, members defined out of their
class and names inside functions or classes never clash.

It reads the tree as the build will: each target's sources as the CMakeLists.txt files list them,
whether git tracks them or not, and a .cpp file no target lists yet (a new file) as a file of every
target of its folder. Reads the sources only: it runs in a second, before any compiler.

usage: unity-clashes.py [ROOT]   (ROOT: the checkout, by default this script's parent folder)
Exits 1, naming each name and the two places that define it, when a target holds a clash."""

import collections
import functools
import os
import re
import sys

# The folders CMake compiles sources from.
SOURCE_FOLDERS = ("src", "tests", "bench", "tools", "fuzz")
# The CMake commands that make a target of the sources they list, target first.
TARGET_COMMANDS = {"add_executable", "add_library", "target_sources", "pellandra_library", "pellandra_windows",
                   "pellandra_test", "pellandra_bench"}

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->\*?|\.\.\.|<<=?|>>=?|<=>?|>=|==|!=|&&|\|\||\+\+|--"
                   r"|[-+*/%^&|]=|\"\"|''|\S")
SPECIFIERS = {"static", "inline", "constexpr", "constinit", "consteval", "const", "volatile", "thread_local",
              "extern", "mutable", "explicit", "virtual"}
CLASS_KEYS = {"class", "struct", "union", "enum"}
# Names before a parenthesis that belong to the type, not to a declarator.
TYPE_OPERATORS = {"decltype", "alignas", "sizeof", "noexcept", "__attribute__", "typeof"}
LITERAL = re.compile(r'\d|""|\'\'|true$|false$|nullptr$')
MACRO = re.compile(r"[A-Z][A-Z0-9_]*$")
NAME = re.compile(r"[A-Za-z_]\w*$")
BUILTIN_TYPES = {"int", "char", "bool", "void", "auto", "double", "float", "long", "short", "unsigned", "signed",
                 "wchar_t", "char8_t", "char16_t", "char32_t"}


SPECIAL = re.compile(r"//|/\*|\bR\"|\"|'|^[ \t]*#", re.M)


def code_of(text):
    """The text with comments, string and character literals and preprocessor lines blanked,
    lines kept."""
    out = []
    i, n = 0, len(text)
    blank = lambda part: re.sub(r"[^\n]", " ", part)
    while True:
        match = SPECIAL.search(text, i)
        if not match:
            out.append(text[i:])
            return "".join(out)
        at, what = match.start(), match.group()
        out.append(text[i:at])
        if what == "//":
            j = text.find("\n", at)
            i = n if j < 0 else j
        elif what == "/*":
            j = text.find("*/", at + 2)
            i = n if j < 0 else j + 2
            out.append(blank(text[at:i]))
        elif what == 'R"':
            delimiter = text[at + 2:text.find("(", at)]
            j = text.find(")" + delimiter + '"', at)
            i = n if j < 0 else j + len(delimiter) + 2
            out.append('""' + blank(text[at + 2:i]))
        elif what == "'" and at > 0 and text[at - 1].isalnum() and text[at - 2:at] != "u8" and text[at - 1] not in "uUL":
            out.append(" ")  # a digit separator: 1'000
            i = at + 1
        elif what in "\"'":
            j = at + 1
            while j < n and text[j] != what and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(what + what)
            i = j + 1
        else:
            # A preprocessor line, with its continuations.
            j = at
            while True:
                k = text.find("\n", j)
                if k < 0 or text[k - 1] != "\\":
                    break
                j = k + 1
            i = n if k < 0 else k
            out.append(blank(text[at:i]))


Definition = collections.namedtuple("Definition", "namespace name kind detail line")


class Reader:
    """The definitions at namespace scope of one file, from its tokens."""

    def __init__(self, text):
        self.code = code_of(text)
        matches = list(TOKEN.finditer(self.code))
        self.tokens = [m.group() for m in matches] + [";"]
        self.starts = [m.start() for m in matches] + [len(self.code)]
        self.found = []

    def line(self, at):
        return self.code.count("\n", 0, self.starts[at]) + 1

    def closing(self, at):
        """The index of the bracket that closes the one at `at`."""
        opening = self.tokens[at]
        close = {"(": ")", "[": "]", "{": "}", "<": ">"}[opening]
        depth = 0
        for i in range(at, len(self.tokens)):
            t = self.tokens[i]
            if t == opening:
                depth += 1
            elif t == close or (opening == "<" and t == ">>"):
                depth -= 2 if t == ">>" else 1
                if depth <= 0:
                    return i
            elif opening == "<" and t in (";", "{", "}"):
                return i - 1  # not a template's brackets after all
        return len(self.tokens) - 1

    def read(self):
        tokens = self.tokens
        scopes = []  # per open brace of a namespace: its name, "" for an anonymous one, None for extern "C"
        i = 0
        while i < len(tokens) - 1:
            t = tokens[i]
            if t == "}":
                if scopes:
                    scopes.pop()
                i += 1
            elif t == ";":
                i += 1
            elif t == "namespace" or (t == "inline" and tokens[i + 1] == "namespace"):
                j = i + (2 if t == "inline" else 1)
                name = []
                while tokens[j] not in ("{", ";", "="):
                    name.append(tokens[j])
                    j += 1
                if tokens[j] == "{":
                    scopes.append("".join(name))
                    i = j + 1
                else:
                    i = self.statement_end(j)  # a namespace's alias
            elif t == "extern" and tokens[i + 1] == '""' and tokens[i + 2] == "{":
                scopes.append(None)
                i += 3
            elif MACRO.match(t) and tokens[i + 1] == "(":
                # A macro's use: TEST(...) { ... }, BENCHMARK(...)->Arg(1); or one that ends without ";".
                j = self.closing(i + 1) + 1
                if tokens[j] == "{":
                    i = self.closing(j) + 1
                elif tokens[j] in (";", "->", "."):
                    i = self.statement_end(j)
                else:
                    i = j
            else:
                end = self.declaration_end(i)
                namespace = "::".join(s for s in scopes if s)
                for name, kind, detail, at in self.declared(i, end):
                    self.found.append(Definition(namespace, name, kind, detail, self.line(at)))
                i = end + 1
        return self.found

    def statement_end(self, at):
        while self.tokens[at] != ";":
            at = self.closing(at) if self.tokens[at] in "([{" else at
            at += 1
        return at + 1

    def declaration_end(self, start):
        """The index of the ";" that ends the declaration at `start`, or of the "}" that closes a
        function's body."""
        tokens = self.tokens
        at = start
        while True:
            t = tokens[at]
            if t == ";" or t == "}":
                return at if t == ";" or at == start else at - 1
            if t in ("(", "["):
                at = self.closing(at) + 1
            elif t == "{":
                head = tokens[start:at]
                if "=" in self.top_level(head) or CLASS_KEYS & set(self.specified(head)[:2]) or "(" not in head:
                    at = self.closing(at) + 1  # an initializer or a class's body: the ";" follows
                else:
                    return self.closing(at)  # a function's body
            else:
                at += 1

    def top_level(self, part):
        """The tokens of `part` outside any bracket."""
        out, depth = [], 0
        for t in part:
            depth -= t in (")", "]", "}")
            if depth == 0:
                out.append(t)
            depth += t in ("(", "[", "{")
        return out

    def specified(self, head):
        """`head` without its attributes, template heads and specifiers."""
        head = list(head)
        while head:
            if head[0] == "[" and len(head) > 1 and head[1] == "[":
                depth = 0
                for k, t in enumerate(head):
                    depth += (t == "[") - (t == "]")
                    if depth == 0:
                        break
                head = head[k + 1:]
            elif head[0] == "template" and len(head) > 1 and head[1] == "<":
                depth = 0
                for k, t in enumerate(head[1:], 1):
                    depth += (t == "<") - (t == ">") - 2 * (t == ">>")
                    if depth <= 0:
                        break
                head = head[k + 1:]
            elif head[0] in SPECIFIERS or (head[0] == '""' and len(head) > 1):
                head = head[1:]
            else:
                return head
        return head

    def declared(self, start, end):
        """(name, kind, detail, token index) of what the declaration tokens[start:end] defines."""
        tokens = self.tokens[start:end + 1]
        words = [t for t in tokens if t != '""']
        if not words or words[0] in ("static_assert", "friend"):
            return []
        if words[0] == "template" and len(words) > 1 and words[1] != "<":
            return []  # an explicit instantiation
        if words[0] == "using":
            if len(words) > 3 and words[2] == "=":
                return [(words[1], "alias", " ".join(words[3:-1]), start)]
            return []  # a using-directive or -declaration
        if words[0] == "typedef":
            name = self.typedef_name(words)
            return [(name, "alias", " ".join(w for w in words[1:-1] if w != name), start)] if name else []
        top = self.top_level(tokens)
        if "extern" in top and "=" not in top and tokens[-1] != "}":
            return []  # a declaration
        body = self.specified(tokens)
        offset = start + len(tokens) - len(body)
        if body and body[0] in CLASS_KEYS:
            return self.class_definition(body, offset)
        # A template's parameters by their place, so that T larger(T, T) is U larger(U, U).
        places = {name: "$%d" % k for k, name in enumerate(self.template_parameters(tokens[:len(tokens) - len(body)]))}
        return [(name, kind, " ".join(places.get(t, t) for t in detail.split(" ")) if kind == "function" else detail, at)
                for name, kind, detail, at in self.declarators(body, offset)]

    @staticmethod
    def template_parameters(head):
        """The names of the parameters of the template heads in `head`."""
        names, depth, part = [], 0, []
        for t in head:
            if t == "<":
                depth += 1
                if depth == 1:
                    part = []
                    continue
            elif t in (">", ">>"):
                depth -= 2 if t == ">>" else 1
            if depth == 1 and t == "," or depth <= 0 and part:
                declared = part[:part.index("=")] if "=" in part else part
                if len(declared) > 1 and NAME.match(declared[-1]):
                    names.append(declared[-1])
                part = []
            elif depth >= 1:
                part.append(t)
        return names

    @staticmethod
    def typedef_name(words):
        pointer = [k for k in range(len(words) - 2) if words[k] == "(" and words[k + 1] in ("*", "&")]
        if pointer and NAME.match(words[pointer[0] + 2]):
            return words[pointer[0] + 2]
        names = [w for w in words[:-1] if NAME.match(w)]
        return names[-1] if names else None

    def class_definition(self, body, offset):
        """A class, union or enumeration: its name where it has a body, its unscoped values, and
        the declarators that follow its closing brace."""
        k = 1
        scoped = body[0] == "enum" and body[k] in ("class", "struct")
        k += scoped
        while body[k] == "[" and body[k + 1] == "[":
            k = self.closing(offset + k) - offset + 1
        name, qualified = None, False
        if NAME.match(body[k]) and body[k] != "final":
            name = body[k]
            k += 1
            while body[k] == "::":
                qualified = True
                name = body[k + 1]
                k += 2
            if body[k] == "<":  # a specialisation: its arguments are part of its name
                close = self.closing(offset + k) - offset
                name += "".join(body[k:close + 1])
                k = close + 1
        brace = next((j for j in range(k, len(body)) if body[j] in ("{", ";", "(", "=")), len(body) - 1)
        if body[brace] != "{":
            # struct Row; is a declaration; struct tm when; declares a variable of that type.
            return [] if brace == k else self.declarators(body, offset)
        found = []
        if name and not qualified:
            found.append((name, "type", None, offset))
        close = self.closing(offset + brace) - offset
        if body[0] == "enum" and not scoped:
            inner = body[brace + 1:close]
            found += [(inner[j], "enumerator", None, offset + brace + 1 + j) for j in range(len(inner))
                      if (j == 0 or inner[j - 1] == ",") and NAME.match(inner[j])]
        if len(body) - close > 2:
            # struct { ... } kDefaults, kOther; the declarators after the closing brace.
            found += self.declarators(body[close + 1:], offset + close + 1, typed=True)
        return found

    def declarators(self, body, offset, typed=False):
        """The names a simple declaration defines: each declarator's; a function's only where its
        body follows. `typed`: the type is already behind, the first declarator starts at once."""
        found = []
        at = 0
        while at < len(body):
            # The declarator's name: the last name before its "(", "=", "{", "[", "," or ";" outside
            # any template's brackets.
            angle = 0
            j = at
            while j < len(body):
                t = body[j]
                if t == "<" and j > at and NAME.match(body[j - 1]):
                    angle += 1
                elif t in (">", ">>") and angle:
                    angle = max(0, angle - (2 if t == ">>" else 1))
                elif t == "(" and (angle or (j > 0 and body[j - 1] in TYPE_OPERATORS)):
                    j = self.closing(offset + j) - offset  # decltype(x), std::function<void(int)>
                elif angle == 0 and t in ("(", "=", "{", "[", ",", ";"):
                    break
                j += 1
            if j >= len(body):
                break
            definition = self.declarator_name(body, at, j, offset, typed)
            # The rest of the declarator, to the "," that starts the next one, or the end.
            is_function = body[j] == "("
            has_body = initialized = False
            k = j
            while k < len(body) and body[k] != ";" and not has_body:
                if body[k] in ("(", "[", "{"):
                    has_body = body[k] == "{" and is_function and not initialized
                    k = self.closing(offset + k) - offset + 1
                elif body[k] == "=":
                    initialized = True
                    k += 1
                elif body[k] == ":" and is_function and "{" in body[k:]:
                    k = body.index("{", k)  # a constructor's initializers
                elif body[k] == "," and self.starts_declarator(body, k + 1):
                    break
                else:
                    k += 1
            if definition:
                name, line_at = definition
                parameters = body[j + 1:self.closing(offset + j) - offset] if is_function else None
                if not is_function or initialized:
                    found.append((name, "variable", None, line_at))
                elif has_body:
                    found.append((name, "function", self.signature(parameters), line_at))
                elif self.holds_values(parameters):
                    found.append((name, "variable", None, line_at))  # QString kName("x");
            if k >= len(body) or body[k] == ";" or has_body:
                break
            at, typed = k + 1, True
        return found

    @staticmethod
    def starts_declarator(body, at):
        """Whether a top-level "," before `at` starts a declarator (`, b = 2`), not a template's next
        argument (`<int, 2>`)."""
        while at < len(body) and body[at] in ("*", "&", "&&"):
            at += 1
        return at + 1 < len(body) and NAME.match(body[at]) is not None and body[at + 1] in ("=", "{", "[", ",", ";", "(")

    @staticmethod
    def declarator_name(body, at, end, offset, typed):
        """(name, token index) of the declarator body[at:end]; None for a member defined out of its
        class, a qualified name, or no name."""
        part = body[at:end]
        if "operator" in part:
            k = part.index("operator")
            symbol = part[k + 1:] or body[end:end + 2]  # operator() and operator[]
            if k > 0 and part[k - 1] == "::":
                return None
            return "operator" + "".join(symbol), offset + at + k
        names, angle = [], 0
        for k, t in enumerate(part):
            if t == "<" and k > 0 and NAME.match(part[k - 1]):
                angle += 1
            elif t in (">", ">>") and angle:
                angle = max(0, angle - (2 if t == ">>" else 1))
            elif angle == 0 and NAME.match(t):
                names.append(k)  # not a template's argument: PrintTo<Row>
        if not names or (len(names) == 1 and not typed):
            return None  # a type alone: an unnamed parameter's, or a constructor's use
        k = names[-1]
        if part[k] in SPECIFIERS or part[k] in BUILTIN_TYPES or (k > 0 and part[k - 1] in ("::", "~")):
            return None
        return part[k], offset + at + k

    @staticmethod
    def holds_values(parameters):
        return not parameters or any(LITERAL.match(t) for t in parameters)

    @staticmethod
    def signature(parameters):
        """The parameter types of "const A& a, int b = 2", as "const A & , int": two functions of
        one name but other types are overloads, which a batch holds together."""
        types, current, depth = [], [], 0
        for t in parameters + [","]:
            if t == "," and depth == 0:
                words = current[:current.index("=")] if "=" in current else current
                if len(words) > 1 and NAME.match(words[-1]) and words[-1] not in SPECIFIERS | BUILTIN_TYPES:
                    words = words[:-1]  # the parameter's name
                types.append(" ".join(words))
                current = []
                continue
            depth += (t in ("(", "<", "[", "{")) - (t in (")", ">", "]", "}")) - 2 * (t == ">>")
            current.append(t)
        return " , ".join(types)


DEFINE = re.compile(r"^[ \t]*#[ \t]*(define|undef)[ \t]+(\w+)((?:\\\n|.)*)", re.M)


def macros(text):
    """The macros `text` defines and leaves defined, with their bodies: a batch's next file sees
    them, and one defined otherwise there is a redefinition."""
    defined = {}
    for match in DEFINE.finditer(re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)):
        kind, name, body = match.groups()
        if kind == "undef":
            defined.pop(name, None)
        else:
            line = text.count("\n", 0, text.find(match.group(0).strip())) + 1
            defined[name] = Definition("", name, "macro", " ".join(body.replace("\\\n", " ").split()), line)
    return list(defined.values())


@functools.lru_cache(maxsize=None)
def definitions(path):
    """What the file at `path` defines at namespace scope, and the macros it leaves defined."""
    with open(path, encoding="utf-8", errors="replace") as source:
        text = source.read()
    return Reader(text).read() + macros(text)


def cmake_targets(root):
    """{target: set of its .cpp files} as the CMakeLists.txt files under `root` list them."""
    targets = collections.defaultdict(set)
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [s for s in subfolders if not s.startswith((".", "build"))]
        if "CMakeLists.txt" not in names:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8", errors="replace") as listing:
            text = re.sub(r"#[^\n]*", "", listing.read())
        for command, arguments in re.findall(r"\b(\w+)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)", text):
            words = arguments.split()
            if command.lower() not in TARGET_COMMANDS or not words:
                continue
            for word in words[1:]:
                if word.endswith(".cpp") and "$" not in word:
                    targets[words[0]].add(os.path.normpath(os.path.join(folder, word)))
    return targets


def source_files(root):
    """Every .cpp file under the folders CMake compiles from, tracked by git or not."""
    found = set()
    for top in SOURCE_FOLDERS:
        for folder, subfolders, names in os.walk(os.path.join(root, top)):
            subfolders[:] = [s for s in subfolders if not s.startswith((".", "build"))]
            found.update(os.path.join(folder, name) for name in names if name.endswith(".cpp"))
    return found


def batches(root):
    """({target: its files}, the files no target lists). A file no target lists yet (a new one)
    counts in every target of its folder, or with the other such files of its folder where it has
    none; a program of its own (one that defines main) in none."""
    targets = cmake_targets(root)
    unlisted = source_files(root) - set().union(*targets.values())
    groups = {name: {f for f in files if os.path.exists(f)} for name, files in targets.items()}
    for path in sorted(unlisted):
        if any(d.name == "main" and not d.namespace for d in definitions(path)):
            continue
        folder = os.path.dirname(path)
        homes = [name for name, files in targets.items() if any(os.path.dirname(f) == folder for f in files)]
        for name in homes or ["the files of " + os.path.relpath(folder, root)]:
            groups.setdefault(name, set()).add(path)
    return groups, unlisted


def clash(a, b):
    """Whether two definitions of one name in one namespace cannot stand in one translation unit."""
    if a.kind == b.kind == "function":
        return a.detail == b.detail
    if a.kind == b.kind == "alias" or a.kind == b.kind == "macro":
        return a.detail != b.detail
    return a.kind != "macro" and b.kind != "macro"


def clashes(root):
    """{(name, first file, its line, second file, its line): [the targets]} of each name two files
    of a target both define, and the files no target lists."""
    groups, unlisted = batches(root)
    found = collections.defaultdict(list)
    for target, files in sorted(groups.items()):
        owners = collections.defaultdict(list)
        for path in sorted(files):
            for definition in definitions(path):
                owners[(definition.namespace, definition.name)].append((path, definition))
        for (namespace, name), places in sorted(owners.items()):
            pair = next(((first, a, second, b) for k, (first, a) in enumerate(places) for second, b in places[k + 1:]
                         if second != first and clash(a, b)), None)
            if pair:
                first, a, second, b = pair
                found[(namespace + "::" + name if namespace else name, first, a.line, second, b.line)].append(target)
    return found, unlisted


def main():
    root = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    found, unlisted = clashes(root)
    for (name, first, first_line, second, second_line), targets in sorted(found.items()):
        new = [os.path.relpath(f, root) for f in (first, second) if f in unlisted]
        print("%s is defined in %s:%d and in %s:%d, which %s may compile in one unity batch%s: give each its "
              "file's role's name, or make one copy of it"
              % (name, os.path.relpath(first, root), first_line, os.path.relpath(second, root), second_line,
                 " and ".join(targets),
                 " (no target lists %s yet: taken as a file of each target of its folder)" % " or ".join(new)
                 if new else ""),
              file=sys.stderr)
    if found:
        return 1
    print("No name is defined twice in a target.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
