#!/usr/bin/env python3
"""scripts/unity-clashes.py on small trees: it names every name two files of one target both
define, both places with it, whether git tracks the files or not, and nothing else."""

import importlib.util
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "unity-clashes.py")
module_spec = importlib.util.spec_from_file_location("unity_clashes", SCRIPT)
unity_clashes = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(unity_clashes)

# (what, A.cpp, B.cpp, the name reported): each fails when the two files share a batch.
CLASHES = [
    ("anonymous namespace", "namespace { int kRows = 1; }", "namespace {\nint kRows = 2;\n}", "kRows"),
    ("static function", "static int helper(int a) { return a; }", "static int helper(int b) { return -b; }", "helper"),
    ("constexpr in a named namespace", "namespace x { constexpr int kLimit = 1; }",
     "namespace x {\nconstexpr int kLimit = 2;\n}", "x::kLimit"),
    ("const object", "namespace x { const QString kName = \"a\"; }", "namespace x { const QString kName(\"b\"); }",
     "x::kName"),
    ("struct in a named namespace", "namespace x { struct Row { int a; }; }", "namespace x { struct Row {}; }",
     "x::Row"),
    ("class against an enumeration", "namespace x::y { class Kind final : public Base {}; }",
     "namespace x { namespace y { enum class Kind : int { A }; } }", "x::y::Kind"),
    ("alias to another type", "using Rows = std::vector<int>;", "using Rows = QList<int>;", "Rows"),
    ("second declarator", "namespace x { constexpr int a = 1, b = 2; }", "namespace x { int b = 3; }", "x::b"),
    ("declarators after a brace", "const QColor kInk{1, 2, 3}, kPaper{4, 5, 6};", "static QColor kPaper;",
     "kPaper"),
    ("declarator after a struct's body", "static struct { int a; } kLook, kShade;", "int kShade = 0;", "kShade"),
    ("function with external linkage", "namespace x { int twice(int a) { return 2 * a; } }",
     "namespace x {\nint twice(int value) {\n  return value + value;\n}\n}", "x::twice"),
    ("function template", "template <typename T>\nT larger(T a, T b) { return a < b ? b : a; }",
     "template <class U> U larger(U a, U b) { return a; }", "larger"),
    ("operator", "namespace x { bool operator==(const Row& a, const Row& b) { return true; } }",
     "namespace x { bool operator==(const Row&, const Row&) { return false; } }", "x::operator=="),
    ("unscoped enumeration's value", "namespace { enum Column { NameColumn, CodeColumn }; }",
     "namespace { const int CodeColumn = 1; }", "CodeColumn"),
    ("anonymous namespace against its enclosing one", "namespace x { namespace { int kEdge = 1; } }",
     "namespace x { int kEdge = 2; }", "x::kEdge"),
    ("global variable", "int journalErrors = 0;", "int journalErrors[2] = {0, 0};", "journalErrors"),
    ("inline variable after a macro", "Q_DECLARE_METATYPE(Row)\ninline int kCount = 1;", "static int kCount;",
     "kCount"),
    ("macro defined otherwise", "#define PELLANDRA_SIDE 1\nint a;", "#  define PELLANDRA_SIDE \\\n  2", "PELLANDRA_SIDE"),
]

# (what, A.cpp, B.cpp): these stand together in one batch.
APART = [
    ("overloads", "namespace { void show(int count) {} }", "namespace { void show(const QString& text) {} }"),
    ("declarations", "namespace x { struct Row; int twice(int a); extern const int kLimit; enum class E : int; }",
     "namespace x { struct Row {}; int twice(int a) { return a; } const int kLimit = 1; enum class E : int {}; }"),
    ("members defined out of their class", "void A::show() {}\nint A::count = 0;\nA::A(int a) : a_(a), b_(2) {}",
     "void B::show() {}\nint B::count = 0;\nB::B() : a_(1), b_(2) {}"),
    ("names inside functions and classes", "void a() { int local = 1; }\nstruct A { int field; };",
     "void b() { static int local = 2; }\nstruct B { static int field; };"),
    ("names in strings, comments and preprocessor lines",
     "// namespace { int ghost; }\nconst char* kA = \"int ghost = 1;\";\n#define GHOST int ghost = 1;",
     "/* int ghost = 2;\n   int ghost = 3; */\nconst char* kB = R\"(int ghost;)\";"),
    ("other namespaces", "namespace x { int kEdge = 1; }", "namespace y { int kEdge = 1; }"),
    ("the same alias", "using Rows = std::vector<int>;", "using Rows = std::vector<int>;"),
    ("macros", "TEST(Suite, A) { int local = 1; }\nBENCHMARK(run)->Arg(1);", "TEST(Suite, B) { int local; }"),
    ("a template's arguments", "std::map<int, Row> kByRow;\nstd::array<int, 2> kPair{1, 2};",
     "namespace { int Row = 1; }"),
    ("using-declarations and directives", "using std::swap;\nusing namespace std;\nnamespace fs = std::filesystem;",
     "using std::swap;\nusing namespace std;\nnamespace fs = std::filesystem;"),
    ("explicit specialisations", "template <> struct Printer<Row> {};", "template <> struct Printer<Card> {};"),
    ("digit separators and characters", "int kBig = 1'000'000;\nchar kQuote = '\\'';", "int kSmall = 1;"),
    ("a macro defined alike, or undefined after its use", "#define PELLANDRA_SIDE 1\n#define PELLANDRA_ROW(x) x",
     "#define PELLANDRA_SIDE  1\n#define PELLANDRA_ROW(y) y + 1\n#undef PELLANDRA_ROW"),
]


def tree(files):
    """A checkout holding `files` ({path: text}) under a temporary folder."""
    root = tempfile.TemporaryDirectory()
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root.name, path)), exist_ok=True)
        with open(os.path.join(root.name, path), "w", encoding="utf-8") as out:
            out.write(textwrap.dedent(text))
    return root


def reported(root):
    """{name: the two files named} of each clash found in `root`."""
    found, _ = unity_clashes.clashes(os.path.realpath(root))
    return {name: {os.path.relpath(first, root), os.path.relpath(second, root)}
            for name, first, _, second, _ in found}


class KindsOfNames(unittest.TestCase):
    def test_each_kind_of_definition_clashes(self):
        for what, a, b, name in CLASHES:
            with self.subTest(what), tree({"src/x/CMakeLists.txt": "add_library(x A.cpp B.cpp)",
                                           "src/x/A.cpp": a, "src/x/B.cpp": b}) as root:
                self.assertEqual(reported(root), {name: {"src/x/A.cpp", "src/x/B.cpp"}})

    def test_what_a_batch_holds_together_is_apart(self):
        for what, a, b in APART:
            with self.subTest(what), tree({"src/x/CMakeLists.txt": "add_library(x A.cpp B.cpp)",
                                           "src/x/A.cpp": a, "src/x/B.cpp": b}) as root:
                self.assertEqual(reported(root), {})


class TheTreeAsTheBuildReadsIt(unittest.TestCase):
    CLASHING = {"A.cpp": "namespace { int kRows = 1; }", "B.cpp": "namespace { int kRows = 2; }"}

    def files(self, listing, folders=("src/x", "src/x")):
        files = {"src/x/CMakeLists.txt": listing}
        files.update({os.path.join(folder, name): text for folder, (name, text) in zip(folders, self.CLASHING.items())})
        return files

    def test_targets_as_the_listings_make_them(self):
        cases = [
            ("one target", "pellandra_test(x_tests SOURCES A.cpp B.cpp LIBS x)", ("src/x", "src/x"), True),
            ("added by target_sources", "add_executable(x A.cpp)\nif(ON)\n  target_sources(x PRIVATE B.cpp)\nendif()",
             ("src/x", "src/x"), True),
            ("a new file no target lists yet", "add_library(x A.cpp)", ("src/x", "src/x"), True),
            ("two targets of one folder", "add_executable(one A.cpp)\nadd_executable(two B.cpp)", ("src/x", "src/x"),
             False),
            ("other folders", "add_library(x A.cpp)", ("src/x", "tests/x"), False),
            ("a file no target lists, elsewhere", "add_library(x A.cpp)", ("src/x", "src/y"), False),
        ]
        for what, listing, folders, clashing in cases:
            with self.subTest(what), tree(self.files(listing, folders)) as root:
                self.assertEqual(bool(reported(root)), clashing)

    def test_a_new_program_of_its_own_meets_no_target(self):
        files = {"tools/CMakeLists.txt": "add_executable(one One.cpp)", "tools/One.cpp": "int main() { return 0; }",
                 "tools/Two.cpp": "int main() { return 1; }"}
        with tree(files) as root:
            self.assertEqual(reported(root), {})

    def test_files_git_does_not_track_yet_are_read_and_named(self):
        with tree(self.files("add_library(x A.cpp B.cpp)")) as root:
            git = ["git", "-C", root, "-c", "user.name=t", "-c", "user.email=t@t"]
            subprocess.run(git + ["init", "-q"], check=True)
            for step in ("untracked", "added"):
                with self.subTest(step):
                    run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
                    self.assertEqual(run.returncode, 1)
                    self.assertIn("kRows is defined in src/x/A.cpp:1 and in src/x/B.cpp:1, which x may compile in "
                                  "one unity batch", run.stderr)
                subprocess.run(git + ["add", "."], check=True)

    def test_a_clean_tree_passes(self):
        with tree({"src/x/CMakeLists.txt": "add_library(x A.cpp)", "src/x/A.cpp": "int kRows = 1;"}) as root:
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
