#!/usr/bin/env python3
"""Writes docs/members.md: every public member of the six string kinds, the
header that declares it and the library that holds it; then the free
functions, classes, types and constants of the headers a user includes
(FREE_HEADERS), each with its header, its library and whether
string/VKString.h brings that header.

The members are read from the headers themselves: the class VKString in
string/VKString.h and each group it derives from (string/VKStringKind.h),
in the header that string/VKString.h includes for it. A group's library is
the one its folder's CMakeLists.txt adds; every such library must be linked
by the one target of the whole string library, vk_strings
(tessfold_de::strings), or the generator stops.

    python3 tools/gen_member_index.py           write docs/members.md
    python3 tools/gen_member_index.py --check   fail when it differs

Same headers, same bytes: the rows are sorted, and nothing of the machine
or the date is written. A declaration the reader cannot name stops it.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "docs" / "members.md"
CORE_HEADER = "string/VKString.h"
# The headers whose free functions, classes, types and constants a user
# calls, beside the members: the primitives over plain buffers, the records
# the members take, the free operations on strings, the system services of
# platform/ and the host's view of the catalogues. The other headers are the
# library's own steps. Every name declared at namespace scope in these is
# listed, except those of a lower-case namespace (vk_...: internal steps),
# those beginning with '_', forward declarations and the groups.
FREE_HEADERS = [
    "catalogues/ResourceStringHost.h",
    "chardata/VKCaseMapping.h",
    "chardata/VKChar.h",
    "chardata/VKCodePointSet.h",
    "chardata/VKIntegerFormat.h",
    "chardata/VKIntegerParse.h",
    "chardata/VKLong.h",
    "chardata/VKPredefinedClasses.h",
    "chardata/VKUnicodeClass.h",
    "chardata/VKUnicodeTables.h",
    "chardata/VKUtf16.h",
    "chardata/VKUtf8.h",
    "chardata/VKUtf8Case.h",
    "chardata/VKUtf8Char.h",
    "chardata/VKWideAscii.h",
    "pathurl/VKNormalizePath.h",
    "pathurl/VKPathUrlHook.h",
    "pathurl/VKStringPathChecks.h",
    "platform/VKClipboard.h",
    "platform/VKCodePage.h",
    "platform/VKGlobalMemory.h",
    "platform/VKLocaleInfo.h",
    "platform/VKSystemMessage.h",
    "platform/VKUtf16ToUtf8.h",
    "platform/VKWideCase.h",
    "string/VKSequenceMask.h",
    "string/VKString.h",
    "string/VKStringConcat.h",
    "string/VKUtf8Buffer.h",
    "textformat/VKJoin.h",
    "textformat/VKLineBreaks.h",
    "textformat/VKNumberScan.h",
    "textformat/VKNumberText.h",
    "textformat/VKStringWriter.h",
    "textformat/VKTextBuilder.h",
    "textops/VKCharIndex.h",
    "textops/VKCharSet.h",
    "textops/VKStringAffixes.h",
    "textops/VKStringCompare.h",
    "textops/VKStringPos.h",
    "textops/VKStringSetScan.h",
    "textops/VKStringTokens.h",
    "textops/VKStringTrim.h",
]
# Names those headers must show the compiler that are the library's own
# steps, not a caller's: the concatenation's pieces and the string's fields.
LEFT_OUT = {
    "string/VKString.h": {"TNullData", "TStringFields"},
    "string/VKStringConcat.h": {"VKConcatAliasGuard", "VKConcatOperand", "VKConcatPiece",
                                "VKConcatPieces", "VKFormatFixed2", "VKStringConcatPiece",
                                "kIsVKString"},
}
# The library of a folder whose CMakeLists.txt adds a shared one.
SHARED_LIBRARY = {"catalogues": "tessfold_de"}

# The six kinds in their usual order, with what each requires-clause
# constant is for them.
KINDS = [
    ("VKUtf8String", {"kIsWide": False, "kIsOwned": True, "kIsShared": False, "kIsReference": False}),
    ("VKSharedUtf8String", {"kIsWide": False, "kIsOwned": False, "kIsShared": True, "kIsReference": False}),
    ("VKUtf8StringRef", {"kIsWide": False, "kIsOwned": False, "kIsShared": False, "kIsReference": True}),
    ("VKWideString", {"kIsWide": True, "kIsOwned": True, "kIsShared": False, "kIsReference": False}),
    ("VKSharedWideString", {"kIsWide": True, "kIsOwned": False, "kIsShared": True, "kIsReference": False}),
    ("VKWideStringRef", {"kIsWide": True, "kIsOwned": False, "kIsShared": False, "kIsReference": True}),
]
# Short names of sets of kinds that the requires-clauses give.
KIND_SETS = {
    (0, 1, 2, 3, 4, 5): "all six",
    (0, 1, 2): "UTF-8 kinds",
    (3, 4, 5): "UTF-16 kinds",
    (0, 3): "owned kinds",
    (1, 4): "shared kinds",
    (2, 5): "reference kinds",
    (0, 1, 3, 4): "owned and shared kinds",
    (0,): "VKUtf8String",
    (3,): "VKWideString",
    (1, 2): "VKSharedUtf8String, VKUtf8StringRef",
    (4, 5): "VKSharedWideString, VKWideStringRef",
}


class GenError(Exception):
    pass


def strip_comments(text):
    """The text with comments blanked and string and character literals
    emptied, so that no brace or semicolon inside them counts."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == "'" and i > 0 and text[i - 1].isalnum() and not re.match(r"(?:u8|[uUL])$", text[max(0, i - 2):i]):
            out.append(c)  # a digit separator: 0x4322'4344
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def class_body(text, name, path):
    """The text between the braces of `class name` (its definition)."""
    match = re.search(r"\bclass\s+%s\b[^;{]*\{" % re.escape(name), text)
    if not match:
        raise GenError(f"{path}: no definition of class {name}")
    start = match.end()
    depth = 1
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[start:i]
    raise GenError(f"{path}: class {name} does not end")


def is_initialiser(before):
    """Whether a brace after this text opens an initialiser, not a body: the
    text has an '=' outside parentheses that is no operator's name
    (`kMax = std::uint64_t{1}`, `= {`)."""
    text = re.sub(r"\boperator\s*[^\s(]*", " ", before)
    text = re.sub(r"\([^()]*\)", " ", text)
    text = re.sub(r"<[^<>]*>", " ", text)
    return re.search(r"(?<![=!<>])=(?!=)", text) is not None


ACCESS_LABEL = re.compile(r"\s*(public|private|protected)\s*:(?!:)")


def declarations(body):
    """(access, declaration) for each member declaration at the class's own
    level, bodies left out; the class starts private."""
    access = "private"
    result = []
    current = []
    depth = 0   # braces below the class's own level
    parens = 0  # parentheses and brackets, where a brace is an initialiser
    i, n = 0, len(body)
    while i < n:
        c = body[i]
        if depth == 0:
            label = ACCESS_LABEL.match(body, i) if not "".join(current).strip() else None
            if label:
                access = label.group(1)
                i = label.end()
                current = []
                continue
            if c in "([":
                parens += 1
            elif c in ")]}":
                parens -= 1
            elif c == "{" and (parens > 0 or is_initialiser("".join(current))):
                parens += 1  # an initialiser's braces, or a requires-expression's
            elif c == "{":
                depth = 1
                result.append((access, "".join(current)))
                current = []
                i += 1
                continue
            if c == ";" and parens == 0:
                result.append((access, "".join(current)))
                current = []
                i += 1
                continue
            current.append(c)
        else:
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth == 0:
                    # A body ends the declaration; a ';' right after it belongs to it.
                    rest = re.compile(r"\s*;").match(body, i + 1)
                    if rest:
                        i = rest.end() - 1
        i += 1
    if "".join(current).strip():
        raise GenError("a declaration does not end: " + " ".join("".join(current).split()))
    return [(a, " ".join(d.split())) for a, d in result if d.strip()]


def skip_balanced(text, i, open_char, close_char):
    """The index after the bracket that closes the one at text[i]."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == open_char:
            depth += 1
        elif text[j] == close_char:
            depth -= 1
            if depth == 0:
                return j + 1
    raise GenError("unbalanced " + open_char + " in: " + text)


def bare_condition_end(text, at):
    """Where a requires-clause without parentheses ends: names (`A::b`),
    each with its template arguments, joined by && or ||."""
    i = at
    while True:
        name = re.compile(r"\s*!?\s*[\w:]+").match(text, i)
        if not name:
            return i
        i = name.end()
        while i < len(text) and text[i] == "<":
            i = skip_balanced(text, i, "<", ">")
            more = re.compile(r"::\w+").match(text, i)
            if more:
                i = more.end()
        join = re.compile(r"\s*(&&|\|\|)").match(text, i)
        if not join:
            return i
        i = join.end()


def requires_clauses(decl):
    """The declaration without its requires-clauses, and their conditions."""
    conditions = []
    out = decl
    while True:
        match = re.search(r"\brequires\b\s*", out)
        if not match:
            return out, conditions
        at = match.end()
        if at < len(out) and out[at] == "(":
            end = skip_balanced(out, at, "(", ")")
            conditions.append(out[at + 1:end - 1])
        else:  # requires followed by bare primaries joined by && or ||
            end = bare_condition_end(out, at)
            conditions.append(out[at:end])
        out = out[:match.start()] + " " + out[end:]


def evaluate(condition, kind):
    """Whether the kind can satisfy the condition. What is not a kind's
    constant (a type test of a member template) is unknown, and a condition
    that comes out unknown counts as satisfiable."""
    text = re.sub(r"sizeof\.\.\.\s*\(\s*\w+\s*\)", "COUNT", condition)
    tokens = re.findall(r"&&|\|\||!(?!=)|\(|\)|[^()&|!]+|[&|!]", text)
    pos = 0

    def atom_value(atom):
        name = atom.strip()
        name = re.sub(r"^(Kind|TString)::", "", name)
        if name in kind:
            return kind[name]
        return None

    def parse_or():
        nonlocal pos
        value = parse_and()
        while pos < len(tokens) and tokens[pos] == "||":
            pos += 1
            other = parse_and()
            value = True if True in (value, other) else (None if None in (value, other) else False)
        return value

    def parse_and():
        nonlocal pos
        value = parse_not()
        while pos < len(tokens) and tokens[pos] == "&&":
            pos += 1
            other = parse_not()
            value = False if False in (value, other) else (None if None in (value, other) else True)
        return value

    def parse_not():
        nonlocal pos
        while pos < len(tokens) and not tokens[pos].strip():
            pos += 1
        if pos < len(tokens) and tokens[pos] == "!":
            pos += 1
            value = parse_not()
            return None if value is None else not value
        if pos < len(tokens) and tokens[pos] == "(":
            pos += 1
            value = parse_or()
            if pos < len(tokens) and tokens[pos] == ")":
                pos += 1
            return value
        atom = tokens[pos] if pos < len(tokens) else ""
        pos += 1
        return atom_value(atom)

    tokens = [t for t in tokens if t.strip()]
    return parse_or() is not False


def member_name(decl, class_name):
    """(name, what) of a member declaration, or None for one that is no
    member a caller uses (friends, assertions, using-declarations of a
    base's members, deleted functions)."""
    text = decl
    if re.match(r"(friend|static_assert)\b", text):
        return None
    if re.search(r"=\s*delete\s*$", text):
        return None
    text = re.sub(r"\[\[[^\]]*\]\]", " ", text)
    text = re.sub(r"__attribute__\s*\(\(.*?\)\)", " ", text)
    while text.lstrip().startswith("template"):
        text = text.lstrip()
        at = text.index("<")
        text = text[skip_balanced(text, at, "<", ">"):]
    text, _ = requires_clauses(text)
    text = text.strip()
    alias = re.match(r"using\s+(\w+)\s*=", text)
    if alias:
        return alias.group(1), "type"
    if text.startswith("using "):
        return None  # a base's members brought beside the class's own
    nested = re.match(r"(struct|class|union|enum)\s+(\w+)", text)
    if nested:
        return nested.group(2), "type"
    op = re.search(r"\boperator\s*([^\s(][^(]*?)\s*\(", text)
    if op:
        return "operator" + op.group(1).replace(" ", ""), "function"
    call = re.search(r"(~?\b\w+)\s*\(", text)
    if call:
        name = call.group(1)
        if name in (class_name, "~" + class_name):
            return name, "function"
        return name, "function"
    data = re.search(r"(\w+)\s*(?:=|\[|$)", text)
    if data:
        return data.group(1), "constant"
    raise GenError("cannot name the member declared by: " + decl)


def read_members(path, class_name):
    """{name: (what, set of kind indexes)} of the class's public members."""
    text = strip_comments((ROOT / path).read_text(encoding="utf-8"))
    members = {}
    for access, decl in declarations(class_body(text, class_name, path)):
        if access != "public":
            continue
        named = member_name(decl, class_name)
        if named is None:
            continue
        name, what = named
        if name.lstrip("~").startswith("_"):
            continue  # internal steps, public for the groups' sake
        _, conditions = requires_clauses(decl)
        kinds = {i for i, (_, constants) in enumerate(KINDS)
                 if all(evaluate(c, constants) for c in conditions)}
        if not kinds:
            raise GenError(f"{path}: {name} is for no kind: {decl}")
        old = members.get(name)
        if old:
            kinds |= old[1]
            what = old[0] if old[0] == what else "function"
        members[name] = (what, kinds)
    return members


def group_headers():
    """(header, class) of every group the core derives from, in the order
    of the core's base list."""
    core = (ROOT / CORE_HEADER).read_text(encoding="utf-8")
    includes = re.findall(r'^#include "((?:textops|pathurl|textformat)/VKString\w+\.h)"', core, re.M)
    bases = re.findall(r"public\s+(VKString\w+)<TWidth,\s*TStorage>", core)
    by_class = {}
    for header in includes:
        text = (ROOT / header).read_text(encoding="utf-8")
        for name in re.findall(r"^class\s+(VKString\w+)\s*\{", text, re.M):
            by_class[name] = header
    missing = [b for b in bases if b not in by_class]
    if missing:
        raise GenError("no header of " + CORE_HEADER + " defines the groups " + ", ".join(missing))
    return [(by_class[b], b) for b in bases]


def folder_library(folder):
    if folder in SHARED_LIBRARY:
        return SHARED_LIBRARY[folder]
    text = (ROOT / folder / "CMakeLists.txt").read_text(encoding="utf-8")
    names = re.findall(r"^add_library\((\w+)\s+STATIC", text, re.M)
    if len(names) != 1:
        raise GenError(f"{folder}/CMakeLists.txt adds {len(names)} static libraries, not one")
    return names[0]


def strings_target_libraries():
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"target_link_libraries\(vk_strings\s+INTERFACE([^)]*)\)", text)
    if not match:
        raise GenError("CMakeLists.txt links no libraries into vk_strings")
    return set(match.group(1).split())


def without_blocks(text, pattern):
    """The text without the braced blocks that begin where pattern matches."""
    out = []
    i = 0
    while True:
        match = re.compile(pattern).search(text, i)
        if not match:
            out.append(text[i:])
            return "".join(out)
        out.append(text[i:match.start()])
        i = skip_balanced(text, match.end() - 1, "{", "}")


def read_free_names(path, groups):
    """{name: what} of the names a header declares at namespace scope."""
    text = strip_comments((ROOT / path).read_text(encoding="utf-8"))
    text = re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", " ", text, flags=re.M)
    text = without_blocks(text, r"\bnamespace\s+[a-z_]\w*\s*\{")
    text = re.sub(r'\bextern\s+""\s*\{', " ", text)
    # A macro that writes bodies, called at namespace scope: VK_FORMAT_PAIR(...)
    text = re.sub(r"^[ \t]*[A-Z][A-Z0-9_]*\([^;{}]*?\)[ \t]*$", " ", text, flags=re.M)
    defined = set(re.findall(
        r"\b(?:class|struct|union|enum(?:\s+class)?)\s+(\w+)\b(?!\s*[>,=])(?=[^;{()]*\{)", text))
    names = {}
    for _, decl in declarations(text):
        if re.match(r"(extern\s+template|template\s+(class|struct)?\s*\w[^<]*\(|using\s+namespace)\b", decl):
            continue
        if re.match(r"template\s+[^<]", decl):
            continue  # an explicit instantiation
        if re.search(r"\w\s*<[^=]*>\s*=[^=]", decl) and not re.match(r"using\b", decl):
            continue  # a specialisation of a variable template
        array = re.match(r"extern\b[^(]*\(\s*[&*]\s*(\w+)\s*\)\s*\[", decl)
        named = (array.group(1), "constant") if array else member_name(decl, "")
        if named is None:
            continue
        name, what = named
        if re.match(r"(template\s*<.*>\s*)?concept\b", decl):
            what = "concept"
        if name.startswith("_") or name in groups or name in LEFT_OUT.get(path, ()) or re.search(r"\w::\s*~?" + re.escape(name) + r"\s*\(", decl):
            continue
        if re.match(r"(template\s*<.*>\s*)?(class|struct|union|enum)\b", decl) and name not in defined:
            continue  # declared here, defined elsewhere
        if what == "type" and re.match(r"(template\s*<.*>\s*)?(class|struct|union)\b", decl):
            what = "class"
        if what == "constant" and not re.search(r"\b(const|constexpr|constinit)\b", decl):
            raise GenError(f"{path}: {name} is a variable, not a constant: {decl}")
        names[name] = what if names.get(name, what) == what else "function"
    if not names:
        raise GenError(f"{path} declares no free name")
    return names


def include_closure(header):
    """Every project header that header includes, itself among them."""
    seen = set()
    todo = [header]
    while todo:
        current = todo.pop()
        if current in seen or not (ROOT / current).is_file():
            continue
        seen.add(current)
        text = (ROOT / current).read_text(encoding="utf-8")
        todo.extend(re.findall(r'^#include "([\w/.-]+)"', text, re.M))
    return seen


def free_rows(groups, libraries):
    brought = include_closure(CORE_HEADER)
    rows = []
    for header in FREE_HEADERS:
        folder = header.split("/")[0]
        library = libraries.setdefault(folder, folder_library(folder))
        with_core = "yes" if header in brought else "no"
        for name, what in read_free_names(header, groups).items():
            shown = name if what == "function" else f"{name} ({what})"
            rows.append((name.lower(), name, shown, header, with_core, library))
    rows.sort()
    return rows


def kinds_text(kinds):
    key = tuple(sorted(kinds))
    if key in KIND_SETS:
        return KIND_SETS[key]
    return ", ".join(KINDS[i][0] for i in key)


def render():
    sources = [(CORE_HEADER, "VKString")] + group_headers()
    rows = []
    libraries = {}
    for header, class_name in sources:
        folder = header.split("/")[0]
        library = libraries.setdefault(folder, folder_library(folder))
        for name, (what, kinds) in read_members(header, class_name).items():
            shown = name
            if what == "type":
                shown += " (type)"
            elif what == "constant":
                shown += " (constant)"
            rows.append((name.lower().lstrip("~"), name, shown, kinds_text(kinds), header, library))
    linked = strings_target_libraries()
    unlinked = sorted(set(libraries.values()) - linked)
    if unlinked:
        raise GenError("vk_strings (tessfold_de::strings) does not link " + ", ".join(unlinked))
    rows.sort()
    free = free_rows({c for _, c in sources}, libraries)
    lines = [
        "<!-- GENERATED by tools/gen_member_index.py from the string headers. Do not edit.",
        "     Regenerate: python3 tools/gen_member_index.py -->",
        "# Member index",
        "",
        "Every public member of the six string kinds, the header that declares it",
        "and the library that holds its body. Every one of them comes with the one",
        "link target `tessfold_de::strings` (pkg-config: `tessfold_de-strings`);",
        "the library column says which of the static libraries it brings holds the",
        "body. The header is included as `\"string/VKString.h\"`, which includes all",
        "the others; the header named here is where the member's comment stands.",
        "",
        "One row a name and header: the overloads of a name in one header share a",
        "row, whose kinds are those that have at least one of them (a header's",
        "comment says which overload serves which). Constructors and the",
        "destructor are `VKString` and `~VKString`. Left out: the members whose",
        "names begin with `_` (internal steps, public only for the groups'",
        "sake), deleted overloads, and the operators outside the class",
        "(`operator<<` and `operator>>` in string/VKString.h, `operator+` and",
        "`operator==` in string/VKStringConcat.h).",
        "",
        f"{len(rows)} rows.",
        "",
        "| Member | Kinds | Header | Library |",
        "|---|---|---|---|",
    ]
    for _, _, shown, kinds, header, library in rows:
        lines.append(f"| `{shown}` | {kinds} | {header} | {library} |")
    lines += [
        "",
        "## Free functions, classes, types and constants",
        "",
        "What a program calls beside the members: the primitives over plain",
        "buffers, the records the members take, the free operations on",
        "strings (`Join`, `Split`), the system services of `platform/` and",
        "the host's view of the catalogues. Each comes with the header named",
        "here; the column \"With VKString.h\" says whether",
        "`#include \"string/VKString.h\"` brings that header too (a \"no\"",
        "needs an include of its own, as `textformat/VKJoin.h` for `Join`).",
        "The library is the one that holds the body (an inline one too: its",
        "folder's); every one comes with `tessfold_de::strings` but those of",
        "`catalogues/ResourceStringHost.h`, which a host reads from",
        "`libtessfold_de.so` (`GetFirstResourceStringLibrary`, host.md).",
        "Overloads share a row, as above; names of the `vk_...` namespaces",
        "are the library's own steps and are left out.",
        "",
        f"{len(free)} rows.",
        "",
        "| Name | Header | With VKString.h | Library |",
        "|---|---|---|---|",
    ]
    for _, _, shown, header, with_core, library in free:
        lines.append(f"| `{shown}` | {header} | {with_core} | {library} |")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="fail when docs/members.md is not what the headers give")
    args = parser.parse_args()
    try:
        text = render()
    except GenError as error:
        print(f"gen_member_index: {error}", file=sys.stderr)
        return 1
    if args.check:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != text:
            print("gen_member_index: docs/members.md differs from what the headers give "
                  "(python3 tools/gen_member_index.py)", file=sys.stderr)
            return 1
        return 0
    OUTPUT.parent.mkdir(exist_ok=True)
    OUTPUT.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
