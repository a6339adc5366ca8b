#!/usr/bin/env python3
"""Refuses mutable static state that does not list itself.

Every variable of static storage in the program's sources (a static data member, a variable at
namespace scope, a function-local static) is ProgramState or StateReset (core/state), a
ServiceHook, const or constexpr, or carries "// kept: why" on its line: the one reset after each
test reaches the rest. Test files are left out: their fixtures own what they declare.

Usage: check-statics.py ROOT...   (folders or files; prints each refusal as file:line, exits 1)
"""

import os
import re
import sys

SOURCE_ENDINGS = (".h", ".cpp")
REGISTERED = re.compile(r"\b(ProgramState\s*<|StateReset\b|ServiceHook\s*<)")
CONSTANT = re.compile(r"\b(const|constexpr|constinit\s+const)\b")
KEPT = "// kept:"
# Statements that declare no variable.
NOT_A_VARIABLE = re.compile(
    r"^\s*(using|typedef|template|friend|namespace|class|struct|union|enum|return|static_assert|"
    r"extern\s+\"C\"|public|private|protected|case|default|goto|break|continue|throw|delete|"
    r"co_return|co_await|co_yield|if|else|for|while|do|switch|#)\b")
STATEMENT_KEYWORDS = re.compile(r"\b(return|throw|co_return|co_yield|co_await|delete|goto)\b")


def strip(text):
    """Comments, strings and characters blanked, line breaks and "// kept:" marks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            comment = text[i:end]
            out.append("@KEPT@" + " " * (len(comment) - 6) if comment.startswith(KEPT) else " " * len(comment))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            end = text.find(close, i + m.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def top_level(prefix):
    """The prefix with template argument lists and brackets reduced to their outer marks."""
    depth = 0
    out = []
    for c in prefix:
        if c in "<([":
            if depth == 0:
                out.append(c)
            depth += 1
        elif c in ">)]" and depth > 0:
            depth -= 1
            if depth == 0:
                out.append(c)
        elif depth == 0:
            out.append(c)
    return "".join(out)


def is_variable(statement, scope):
    """Whether the statement declares a variable (not a function, type or expression)."""
    if NOT_A_VARIABLE.match(statement):
        return False
    if scope == "block" and not re.search(r"\bstatic\b", statement):
        return False
    # Up to the initializer.
    cut = len(statement)
    depth = 0
    for k, c in enumerate(statement):
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth = max(0, depth - 1)
        elif depth == 0 and (c == "=" or c == "{"):
            if c == "=" and statement[k + 1:k + 2] == "=":
                return False
            cut = k
            break
    head = statement[:cut].strip()
    if not head or STATEMENT_KEYWORDS.search(head) or "operator" in head:
        return False
    flat = top_level(head)
    # A function declaration: parameters after the name (function pointers are rare enough to
    # be spelled with a type alias).
    if "(" in flat:
        return False
    # An expression statement or a bare type: at least a type and a name.
    words = re.findall(r"[A-Za-z_][A-Za-z_0-9:]*", flat)
    if len(words) < 2 and cut == len(statement):
        return False
    if len(words) < 2 and not re.search(r"[>*&]", flat):
        return False
    return True


def matching(text, i):
    """The index past the brace that closes the one at i."""
    depth = 0
    for k in range(i, len(text)):
        if text[k] == "{":
            depth += 1
        elif text[k] == "}":
            depth -= 1
            if depth == 0:
                return k + 1
    return len(text)


def check(path):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    refusals = []
    # The scopes opened by each brace: namespace, class, block (bodies of functions).
    scopes = ["namespace"]
    statement_start = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            end = text.find("\n", i)
            while 0 < end and text[end - 1] == "\\":
                end = text.find("\n", end + 1)
            i = n if end < 0 else end
            statement_start = i
            continue
        if c == "{":
            before = text[statement_start:i]
            scope = scopes[-1]
            # Inside parentheses: a default argument or an argument, not a scope.
            if before.count("(") > before.count(")"):
                i = matching(text, i)
                continue
            if re.search(r"\bnamespace\b[^;{}()]*$", before) or re.search(r'extern\s+"C"\s*$', before):
                scopes.append("namespace")
            elif re.search(r"\benum\b[^;{}()=]*$", before):
                i = matching(text, i)  # the statement goes on to its semicolon
                continue
            elif re.search(r"\b(class|struct|union)\b[^;{}()=]*$", before):
                scopes.append("class")
            elif (scope != "block" or re.search(r"\bstatic\b", before)) and is_variable(before, scope):
                i = matching(text, i)  # a braced initializer (or a lambda in one)
                continue
            else:
                scopes.append("block")
            i += 1
            statement_start = i
            continue
        if c == "}":
            if len(scopes) > 1:
                scopes.pop()
            i += 1
            statement_start = i
            continue
        if c == ";":
            scope = scopes[-1]
            statement = text[statement_start:i]
            if is_variable(statement, scope) and (scope != "class" or re.search(r"\bstatic\b", statement)):
                refusals.extend(refuse(path, text, statement_start, statement))
            i += 1
            statement_start = i
            continue
        if c == ":" and scopes[-1] == "class" and re.search(r"\b(public|private|protected)\s*$",
                                                            text[statement_start:i]):
            statement_start = i + 1
        i += 1
    return refusals


def refuse(path, text, start, statement):
    if REGISTERED.search(statement) or "@KEPT@" in text[start:text.find("\n", start + len(statement)) + 1]:
        return []
    head = statement.split("=")[0]
    if CONSTANT.search(head) and not re.search(r"\bconst\s*[*]", head):
        return []
    if re.search(r"\bextern\b", statement):
        return []
    if re.search(r"\bthread_local\b", statement) and "@KEPT@" in text[start:start + len(statement) + 200]:
        return []
    body_start = start + len(statement) - len(statement.lstrip())
    line = text.count("\n", 0, body_start) + 1
    kept = text[body_start:text.find("\n", body_start + len(statement.strip())) + 1]
    if "@KEPT@" in kept:
        return []
    words = " ".join(statement.split())
    return [f"{path}:{line}: mutable static state that does not list itself: {words[:120]}"]


def sources(roots):
    for root in roots:
        if os.path.isfile(root):
            yield root
            continue
        for folder, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if d != "testdata")
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS) and not name.endswith(("_test.cpp", "_test.h")) \
                        and "TestFixture" not in name and "ForTests" not in name:
                    yield os.path.join(folder, name)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    refusals = []
    count = 0
    for path in sources(argv[1:]):
        count += 1
        refusals.extend(check(path))
    for line in refusals:
        print(line)
    if refusals:
        print(f"{len(refusals)} mutable static(s) outside the program state in {count} files: declare each as "
              "ProgramState<T> or StateReset (core/state/ProgramState.h), or mark it \"// kept: why\"")
        return 1
    print(f"every mutable static of {count} files lists itself")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
