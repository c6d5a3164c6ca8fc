#!/usr/bin/env python3
"""Instructions per action, counted by callgrind (repeatable where timings are not):

    bench/instructions.py BUILD_DIR FILTER FUNCTION [ENV=VALUE...]

runs BUILD_DIR/bin/panel_bench under valgrind --tool=callgrind on the benchmarks FILTER selects
and prints the instructions spent inside FUNCTION (a name prefix such as
'KORVidCtlCheckBox::UserCheck(') divided by its calls.
"""
import os
import re
import subprocess
import sys
import tempfile


def main():
    build, pattern, function = sys.argv[1:4]
    env = dict(os.environ, VQM_REPOSITORY=":memory:")
    for assignment in sys.argv[4:]:
        name, value = assignment.split("=", 1)
        env[name] = value
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                        os.path.join(build, "bin", "panel_bench"), f"--benchmark_filter={pattern}",
                        "--benchmark_min_time=1", "--paced_iterations=20"],
                       env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        names = {}
        calls = 0
        current = None
        with open(out, encoding="utf-8", errors="replace") as profile:
            for line in profile:
                match = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?", line.strip())
                if match:
                    if match.group(3):
                        names[match.group(2)] = match.group(3)
                    current = names.get(match.group(2), "") if match.group(1) == "cfn" else None
                elif line.startswith("calls=") and current is not None:
                    if current.startswith(function):
                        calls += int(line.split("=")[1].split()[0])
                    current = None
        annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out],
                                   check=True, capture_output=True, text=True).stdout
        total = 0
        for line in annotated.splitlines():
            match = re.match(r"\s*([\d,]+) \([^)]*\)\s+[^:\s]*:(.*)", line)
            if match and match.group(2).startswith(function) and not match.group(2).endswith("'2"):
                total = max(total, int(match.group(1).replace(",", "")))
    print(f"{total / calls:,.0f} instructions per call of {function} ({calls} calls)" if calls else "no call")


if __name__ == "__main__":
    main()
