#!/usr/bin/env python3
"""Markdown table of two runs of bench/run-benchmarks.sh, before and after:

    bench/table.py BEFORE_DIR AFTER_DIR

One row per measure and panel count, the medians in microseconds with the allocations per
iteration, for each generation and catalogue the runs hold.
"""
import json
import os
import sys

CONFIGS = ["new-default", "old-default", "new-7x", "old-7x", "qt-new-default", "qt-old-default", "studio"]


def medians(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as source:
        report = json.load(source)
    rows = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        parts = entry["run_name"].split("/")
        # The panel's measures begin with their generation and catalogue; the studio's do not,
        # and count viewer tabs where those count panels.
        measure = parts[2] if len(parts) > 2 and not parts[1].startswith("tabs:") else parts[0]
        panels = next((p.split(":")[1] for p in parts if p.startswith(("panels:", "tabs:"))), "1")
        time = entry["real_time"] * (1000.0 if entry.get("time_unit") == "ms" else 1.0)
        rows[(measure, panels)] = (time, entry.get("allocs"), entry.get("heap_KiB"))
    return rows


def cell(value):
    if value is None:
        return "–"
    time, allocs, heap = value
    text = f"{time:,.1f}" if time < 100 else f"{time:,.0f}"
    if allocs is not None:
        text += f" ({allocs:,.0f} allocs"
        text += f", {heap:,.0f} KiB)" if heap is not None else ")"
    return text


def main():
    before_dir, after_dir = sys.argv[1], sys.argv[2]
    for config in CONFIGS:
        before = medians(os.path.join(before_dir, config + ".json"))
        after = medians(os.path.join(after_dir, config + ".json"))
        if not before and not after:
            continue
        print(f"\n#### {config}\n")
        count = "tabs" if config == "studio" else "panels"
        print(f"| measure | {count} | before µs | after µs | after/before |")
        print("|---|---:|---:|---:|---:|")
        for key in list(after) + [k for k in before if k not in after]:
            ratio = ""
            if key in before and key in after:
                ratio = f"{after[key][0] / before[key][0]:.2g}"
            print(f"| {key[0]} | {key[1]} | {cell(before.get(key))} | {cell(after.get(key))} | {ratio} |")


if __name__ == "__main__":
    main()
