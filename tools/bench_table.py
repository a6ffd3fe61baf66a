#!/usr/bin/env python3
"""Prints vk_bench's JSON output as one table: each case, our time, the peer's
time and their ratio, all from the same run.

A benchmark is named Area/.../who (arguments such as /256 may follow): who is
`vk`, or vk_<variant>, for ours and the peer's name otherwise; the rest of the
name is the case, and every one of ours is paired with every peer of its
case. With repetitions the median is taken.

Every such pair of ours and a peer's has a goal (TIME_GOALS): ours at most
the peer's time, and a load at most 1.5 times the empty library's; a few
cases of ours do other work than their peer or are slower by design, and
have none (NO_TIME_GOAL, with the reason). Every missed goal is named at the
end of the table.

Given --library WHO=PATH, it also prints what each shared library costs once
loaded: its sections and relocations as readelf gives them, beside the
resident, copied and heap bytes that Load/dlopen_dlclose/WHO measured; the
load cases show the relocations, resident and copied KiB beside their ratio.

A case run at several sizes (its name ends in a number: Scale/.../vk/1000000)
also gets a row in the growth section: its time at each size and the growth
from one size to the next. Our cases have goals: from 10^5 to 10^6 units at
most x12, and, for a case whose name holds "pattern", from a pattern of 100
to one of 1,000 units, and from 1,000 to 10,000, at most x3. Every case over its goal is named at the
end, apart from those whose cost the member's own result demands (BOUND).

The scaling cases (Scale/...) may come from runs of their own, each given
with --scale; they are shown in the growth section only, each size with its
fastest time over all those runs. Further results files after the first
hold passes that ran some of its cases again; each case reads its fastest
result over them. With --over-goal, only the cases over their goal are
printed, one per line: a growth case as its name's prefix
(Scale/utf8/Find_nearmiss/), a pair over its time goal as the names of both
benchmarks, for tools/bench.sh to run them again.

    bench_table.py [results.json ...] [--scale scale.json ...] [--library vk=lib.so ...]
    bench_table.py --scale scale.json ... --over-goal
"""
import argparse
import json
import os
import re
import subprocess
import sys

ARGUMENT = re.compile(r"^(-?\d+|[a-z_]+:.*|real_time|process_time|manual_time)$")
# A case that sets its own repetition count, or times itself, gets that in
# its name; it says how often the case ran and how it was timed, not what it
# measures.
REPEATS = re.compile(r"/(repeats:\d+|min_time:[0-9.]+|manual_time)(?=/|$)")
NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def name_parts(name):
    """(parts before who, who, arguments after it): who is the last part of the
    name that is no argument."""
    parts = name.split("/")
    for i in range(len(parts) - 1, 0, -1):
        if not ARGUMENT.match(parts[i]):
            return parts[:i], parts[i], parts[i + 1:]
    return parts, "", []


def split_names(names):
    """{name: (case, who)}. A who such as german_vk or german_icu, as
    BENCHMARK_CAPTURE names make them, is read as case german: the tokens
    before _vk name the case, and a peer's who that begins with such a case
    is split the same way."""
    parsed = {name: name_parts(name) for name in names}
    known = set()
    for before, who, _ in parsed.values():
        tokens = who.split("_")
        if "vk" in tokens[1:]:
            known.add(("/".join(before), "_".join(tokens[:tokens.index("vk", 1)])))
    result = {}
    for name, (before, who, after) in parsed.items():
        parent = "/".join(before)
        prefixes = [p for q, p in known if q == parent and who.startswith(p + "_")]
        if prefixes:
            prefix = max(prefixes, key=len)
            before, who = before + [prefix], who[len(prefix) + 1:]
        result[name] = ("/".join(before + after), who)
    return result


def is_ours(who):
    return who == "vk" or who.startswith("vk_")


def load_runs(path, statistic="median"):
    """Ordered {run name: run} with the given statistic of repeated runs (the
    median where a run has not that one), else the run."""
    with open(path, encoding="utf-8") as file:
        benchmarks = json.load(file)["benchmarks"]
    def run_name(b):
        return REPEATS.sub("", b.get("run_name", b["name"]))

    medians = {}
    singles = {}
    for b in benchmarks:
        name = run_name(b)
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == statistic:
                medians[name] = b
            elif b.get("aggregate_name") == "median":
                medians.setdefault(name, b)
        else:
            singles.setdefault(name, b)
    runs = {}
    for b in benchmarks:
        name = run_name(b)
        if name not in runs:
            runs[name] = medians.get(name, singles.get(name, b))
    return runs


def nanoseconds(run):
    return run["real_time"] * NANOSECONDS[run.get("time_unit", "ns")]


def show_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def timing_rows(runs):
    cases = {}
    names = split_names(runs)
    for name, run in runs.items():
        case, who = names[name]
        cases.setdefault(case, []).append((who, run, name))
    rows = []
    for case, entries in cases.items():
        ours = [e for e in entries if is_ours(e[0])]
        peers = [e for e in entries if not is_ours(e[0])]
        pairs = [(o, p) for o in ours for p in peers] or [(o, None) for o in ours] or [
            (None, p) for p in peers]
        for o, p in pairs:
            rows.append((case, o, p))
    return rows


def cell(entry):
    if entry is None:
        return "-", "-", None
    who, run = entry[0], entry[1]
    if run.get("error_occurred"):
        return who, "skipped: " + run.get("error_message", ""), None
    ns = nanoseconds(run)
    return who, show_time(ns), ns


def print_table(header, rows, right):
    widths = [max(len(str(r[i])) for r in [header] + rows) for i in range(len(header))]

    def line(values):
        return "  ".join(str(v).rjust(w) if i in right else str(v).ljust(w)
                         for i, (v, w) in enumerate(zip(values, widths))).rstrip()

    print(line(header))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))


# The most ours may take of the peer's time: (case prefix, peer, most); the
# first that fits a pair is its goal, and every pair fits the last.
TIME_GOALS = (("Load/", "empty_library", 1.5), ("", None, 1.0))
# Pairs without a goal: (case prefix, ours) -> the reason.
NO_TIME_GOAL = {
    ("AppendPieces/", "vk"): "Append grows the storage to exactly the new length each time (the "
                             "string core's design); the text builder grows geometrically",
    ("Print/hex/u64", "vk_default_format"): "prints the prefix and upper-case digits, a longer "
                                            "text than the peer's",
    ("BuildPieces/", "vk_builder_two_pass"): "measures the pieces first, then writes them: two "
                                             "passes where the peer makes one",
    ("BuildPieces/", "vk_writer"): "measures the pieces first, then writes them: two passes "
                                   "where the peer makes one",
    ("BM_ConvertUtf16ToUtf8/", "vk_string"): "allocates a new string each time; the peer writes "
                                             "into a buffer that is there",
    ("BM_ConvertUtf8ToUtf16/", "vk_string_new"): "allocates a new string each time; the peer "
                                                 "writes into a buffer that is there",
}


def time_goal(case, ours, peer):
    """The most ours may take of the peer's time, or None."""
    if any(case.startswith(prefix) and ours == who for prefix, who in NO_TIME_GOAL):
        return None
    for prefix, who, most in TIME_GOALS:
        if case.startswith(prefix) and who in (None, peer):
            return most
    return None


def time_verdicts(runs):
    """[(case, ours, peer, ours/peer, goal, names of both runs)] for every
    pair of a case of ours and a peer's, both timed."""
    verdicts = []
    for case, o, p in timing_rows(runs):
        if case.startswith(SCALE_PREFIX) or o is None or p is None:
            continue
        ours_ns, peer_ns = cell(o)[2], cell(p)[2]
        if not ours_ns or not peer_ns:
            continue
        verdicts.append((case, o[0], p[0], ours_ns / peer_ns, time_goal(case, o[0], p[0]),
                         (o[2], p[2])))
    return verdicts


def missed_goals(runs):
    return [v for v in time_verdicts(runs) if v[4] is not None and v[3] > v[4]]


def print_timings(runs, loaded=None):
    """loaded: {who: text} of what a library costs once loaded, shown beside
    the load cases' ratio."""
    loaded = loaded or {}
    table = []
    for case, o, p in timing_rows(runs):
        if case.startswith(SCALE_PREFIX):
            continue  # in the growth section only
        ours, ours_time, ours_ns = cell(o)
        peer, peer_time, peer_ns = cell(p)
        ratio = verdict = goal_text = ""
        if ours_ns and peer_ns:
            r = ours_ns / peer_ns
            ratio = f"{r:.3g}"
            verdict = "even" if 0.95 <= r <= 1.05 else (
                f"faster x{1 / r:.2f}" if r < 1 else f"slower x{r:.2f}")
            goal = time_goal(case, ours, peer)
            if goal is not None:
                goal_text = f"x{goal:g}"
                if r > goal:
                    verdict += ", MISSED"
        beside = loaded.get(ours, "") if case.startswith("Load/") else ""
        table.append([case, ours, ours_time, peer, peer_time, ratio, goal_text, verdict, beside])
    print("Time per iteration (real time, median); ours/peer below 1 means ours is faster;\n"
          "goal: the most ours/peer may be.\n")
    print_table(["case", "ours", "time", "peer", "time", "ours/peer", "goal", "", ""], table,
                {2, 4, 5})
    print()
    missed = missed_goals(runs)
    for case, ours, peer, r, goal, _ in missed:
        print(f"Missed goal: {case} {ours} / {peer} x{r:.3g} (goal x{goal:g})")
    if not missed:
        print("No goal missed.")


# The cases that exist only for their growth.
SCALE_PREFIX = "Scale/"
# Growth goals: (smaller size, larger size, most growth, only for cases whose
# name holds this text).
GOALS = ((100000, 1000000, 12.0, ""), (100, 1000, 3.0, "pattern"),
         (1000, 10000, 3.0, "pattern"))
# Cases over their goal by design, with the reason.
BOUND = {
    "Append_pieces_exact": "Append grows the storage to exactly the new length each time (the "
                           "string core's design); the text builder grows geometrically",
}


def growth_series(runs):
    """{(case without its size, who): [(size, ns)]} for the cases run at
    several sizes, sizes ascending."""
    series = {}
    for name, (case, who) in split_names(runs).items():
        head, _, last = case.rpartition("/")
        run = runs[name]
        if not head or not re.fullmatch(r"\d+", last) or run.get("error_occurred"):
            continue
        series.setdefault((head, who), []).append((int(last), nanoseconds(run)))
    return {key: sorted(points) for key, points in series.items() if len(points) > 1}


def goal_of(case, who, smaller, larger):
    if not is_ours(who):
        return None
    for low, high, most, holds in GOALS:
        if (smaller, larger) == (low, high) and holds in case:
            return most
    return None


def peer_growth(series, case, small, large):
    """The growth of the standard library's same work (who "std") on the
    step from small to large, or None."""
    points = dict(series.get((case, "std"), []))
    if small in points and large in points and points[small] > 0:
        return points[large] / points[small]
    return None


def growth_verdicts(runs):
    """(the rows of the growth table, [(case/who, step, bound reason or None,
    label)] for each step over its goal)."""
    rows, over = [], []
    series = growth_series(runs)
    for (case, who), points in series.items():
        steps, goals, verdict = [], [], ""
        for (small, t0), (large, t1) in zip(points, points[1:]):
            growth = t1 / t0
            steps.append(f"x{growth:.3g}")
            goal = goal_of(case, who, small, large)
            if goal is None:
                continue
            goals.append(f"x{goal:g}")
            if growth > goal:
                bound = next((reason for key, reason in BOUND.items() if key in case), None)
                label = "Bound by its result: "
                # The standard string making the same edit on the same units
                # grows past the goal as well: the step crosses a level of
                # the machine's memory, not a cost of the member.
                peer = peer_growth(series, case, small, large)
                if bound is None and peer is not None and peer > goal:
                    bound = (f"the standard library's same work grows x{peer:.3g} on this "
                             "step")
                    label = "Bound by the machine's memory: "
                verdict = "bound" if bound else "OVER"
                over.append((f"{case}/{who}", f"{small} -> {large}: x{growth:.3g} "
                             f"(goal x{goal:g})", bound, label))
        rows.append([case, who, " ".join(str(size) for size, _ in points),
                     " | ".join(show_time(ns) for _, ns in points), " ".join(steps),
                     " ".join(goals), verdict])
    return rows, over


def print_over_goal(runs, growth):
    """The growth cases over their goal and not bound, as name prefixes, and
    both runs of every pair that missed its time goal."""
    cases = []
    for *_, names in missed_goals(runs):
        for name in names:
            if name not in cases:
                cases.append(name)
    _, over = growth_verdicts(growth)
    for name, _, bound, _ in over:
        case = name.rpartition("/")[0] + "/"
        if not bound and case not in cases:
            cases.append(case)
    for case in cases:
        print(case)


def print_growth(runs):
    rows, over = growth_verdicts(runs)
    if not rows:
        return
    print("\nGrowth with the size (real time: the fastest run of a Scale/ case, the median "
          "of the others):\nthe time at each size and the growth from one size to the next; "
          "goals: 10^5 -> 10^6 units\nat most x12, a pattern of 100 -> 1,000 -> 10,000 units at "
          "most x3 a step.\n")
    print_table(["case", "who", "sizes", "time", "growth", "goal", ""], rows, set())
    print()
    for name, step, bound, label in over:
        print((label if bound else "Over its goal: ") + f"{name} {step}" +
              (f"; {bound}" if bound else ""))
    if not any(bound is None for _, _, bound, _ in over):
        print("No case over its goal.")


def readelf(arguments):
    return subprocess.run(["readelf", "-W"] + arguments, check=True, capture_output=True,
                          text=True).stdout


def sections(path):
    """{name: (type, file offset, size)} from the section headers."""
    found = {}
    for line in readelf(["-S", path]).splitlines():
        match = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s+(\S+)\s+[0-9a-f]+\s+([0-9a-f]+)\s+([0-9a-f]+)",
                         line)
        if match:
            found[match.group(1)] = (match.group(2), int(match.group(3), 16),
                                     int(match.group(4), 16))
    return found


def relr_relocations(path, offset, size):
    """The relocations a packed relative relocation section stands for."""
    with open(path, "rb") as file:
        file.seek(offset)
        data = file.read(size)
    count = 0
    for i in range(0, len(data), 8):
        word = int.from_bytes(data[i:i + 8], "little")
        count += 1 if word & 1 == 0 else bin(word >> 1).count("1")
    return count


def footprint_row(who, path, runs):
    found = sections(path)

    def size(name):
        return found.get(name, ("", 0, 0))[2]

    rela = size(".rela.dyn") // 24 + size(".rela.plt") // 24
    relr = 0
    if ".relr.dyn" in found:
        _, offset, length = found[".relr.dyn"]
        relr = relr_relocations(path, offset, length)
    relative = re.search(r"\(RELACOUNT\)\s+(\d+)", readelf(["-d", path]))
    relative = int(relative.group(1)) if relative else 0
    reloc_bytes = size(".rela.dyn") + size(".rela.plt") + size(".relr.dyn")
    run = runs.get(f"Load/dlopen_dlclose/{who}", {})

    def kib(value):
        return "-" if value is None else f"{value / 1024:.1f}"

    return [who, kib(os.path.getsize(path)), kib(size(".text")), kib(size(".rodata")),
            kib(size(".data.rel.ro")), str(rela + relr), str(relative + relr), kib(reloc_bytes),
            kib(run.get("resident_bytes")), kib(run.get("copied_bytes")),
            kib(run.get("heap_bytes"))]


def loaded_summary(rows):
    """{who: relocations, resident and copied KiB} from the footprint rows."""
    return {row[0]: "%s relocs, %s KiB resident, %s KiB copied" % (row[5], row[8], row[9])
            for row in rows}


def print_footprint(rows):
    print("\nEach library once loaded (KiB, but the relocation counts). relocs: every dynamic "
          "relocation;\nrelative: those that only add the load address (packed into .relr.dyn "
          "with -z pack-relative-relocs);\nreloc KiB: the bytes of the relocation sections; "
          "resident: the pages of its mappings in memory;\ncopied: those that loading wrote, "
          "which no other process can share; heap: what its load\nsequence keeps allocated.\n")
    print_table(["library", "file", ".text", ".rodata", ".data.rel.ro", "relocs", "relative",
                 "reloc KiB", "resident", "copied", "heap"], rows, set(range(1, 11)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results", nargs="*",
                        help="vk_bench --benchmark_out files (JSON): a first pass, then passes "
                             "that ran some of its cases again")
    parser.add_argument("--scale", action="append", default=[],
                        help="the same of a run of the scaling cases (repeatable)")
    parser.add_argument("--over-goal", action="store_true",
                        help="print only the cases over their goal")
    parser.add_argument("--library", action="append", default=[], metavar="WHO=PATH",
                        help="a shared library to report, as Load/dlopen_dlclose/WHO loads it")
    arguments = parser.parse_args()
    runs = {}
    for path in arguments.results:
        for name, run in load_runs(path).items():
            # The fastest over the passes: load from other processes only adds.
            if name not in runs or nanoseconds(run) < nanoseconds(runs[name]):
                runs[name] = run
    growth = {name: run for name, run in runs.items() if not name.startswith(SCALE_PREFIX)}
    for path in arguments.scale:
        for name, run in load_runs(path, "min").items():
            if not name.startswith(SCALE_PREFIX):
                continue
            # The fastest over the runs: load from other processes only adds.
            if name not in growth or nanoseconds(run) < nanoseconds(growth[name]):
                growth[name] = run
    if arguments.over_goal:
        print_over_goal(runs, growth)
        return
    if not runs and not growth:
        sys.exit("bench_table: no benchmark in the results")
    rows = []
    if runs:
        libraries = [tuple(item.split("=", 1)) for item in arguments.library]
        rows = [footprint_row(who, path, runs) for who, path in libraries]
        print_timings(runs, loaded_summary(rows))
    print_growth(growth)
    if rows:
        print_footprint(rows)


if __name__ == "__main__":
    main()
