#!/usr/bin/env bash
# scripts/unity-clashes.py on two files of one folder: it names the file-local names both define,
# and only those (names in strings, comments, other namespaces, function bodies and classes,
# members defined out of their class, and overloads of other parameter types, never clash).
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/x"
cat >"$root/src/x/A.cpp" <<'CPP'
#include "x/A.h" // namespace { int fake; }
namespace x {
namespace {
struct Row { int a; };
constexpr std::array<Row, size()> kRows{{{1}}};
enum Kind { Small, Large };
const QString kText = "namespace { int inString; }";
} // namespace
static int helper(int a) { int local = 1; return a + local; }
namespace {
void show(int count) {}
} // namespace
void A::member() { static int counted = 0; }
} // namespace x
namespace y { namespace { int apart = 1; } }
CPP
cat >"$root/src/x/B.cpp" <<'CPP'
namespace x {
namespace {
using Row = int;
int helper(int other) { return other; }
void show(const QString& text) {}
int Large = 2, inString = 3;
int fake = 3;
TEST(Suite, Case) {}
} // namespace
void B::member() {}
int counted = 0;
} // namespace x
namespace z { namespace { int apart = 2; } }
CPP
status=0
found=$(python3 "$(dirname "$0")/../../scripts/unity-clashes.py" "$root" 2>&1 >/dev/null | cut -d' ' -f1) || status=$?
expected=$'x::Large\nx::Row\nx::helper'
if [ "$status" -ne 1 ] || [ "$found" != "$expected" ]; then
  echo "expected exit 1 naming:"$'\n'"$expected"$'\n'"got exit $status naming:"$'\n'"$found" >&2
  exit 1
fi
