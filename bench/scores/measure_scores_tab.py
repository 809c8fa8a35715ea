#!/usr/bin/env python3
"""The scores tab with 500 results across two sites, against the stand-in service.

Seeds the service through its own API with 250 handed-in mock exams on each of the two sites of
the sample student, then runs the timing program (scores_tab_timing.cpp) several times and
reports the medians of: the time from choosing "Scores" to the first frame of the list, beside
the floor of the same two results requests without any view; and the peak memory with the list
shown, beside the peak of the home screen alone.

With --chart it seeds 100 per site instead (200 results) and runs the program in turns with
the progress chart and with the chart hidden, and reports both first frames and peaks with
their ratios against the budget (1.1 for the frame, 1.05 for the memory), and how often the
chart painted when the tab first showed and after a refresh.

    bench/scores/measure_scores_tab.py [--build DIR] [--runs N] [--chart]

Builds its programs into DIR (default build/), then runs the measurement under xvfb-run.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EMAIL = "student@example.com"
PASSWORD = "oefenen"
# One product with a mock exam on each site of the sample student.
PRODUCTS = (101, 201)
PER_SITE = 250
CHART_PER_SITE = 100
FRAME_BUDGET = 1.1
MEMORY_BUDGET = 1.05


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--chart", action="store_true",
                        help="the tab with the progress chart against the tab with it hidden")
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def build(build_dir):
    subprocess.run(["cmake", "--build", build_dir, "--parallel", "2", "--target",
                    "scores_tab_timing", "veltora-service"], check=True)


def call(origin, method, path, body=None, token=None):
    request = urllib.request.Request(origin + path, method=method,
                                     data=json.dumps(body).encode() if body is not None else None)
    request.add_header("Content-Type", "application/json")
    if token:
        request.add_header("Authorization", "Bearer " + token)
    with urllib.request.urlopen(request) as answer:
        return json.loads(answer.read() or b"null")


def seed(origin, per_site):
    """Hands in `per_site` mock exams per product, every other question answered with its first
    answer, so that the scores differ."""
    token = call(origin, "POST", "/api/auth/login",
                 {"email": EMAIL, "password": PASSWORD, "siteCode": "ToviBrisko"})["accessToken"]
    for product in PRODUCTS:
        for run in range(per_site):
            test = call(origin, "POST", "/api/tests", {"productId": product, "type": "exam",
                                                       "mainSubjectId": None, "hasTimer": False},
                        token)
            answers = [{"questionId": q["questionId"],
                        "answerId": q["answers"][0]["answerId"] if (i + run) % 2 else None}
                       for i, q in enumerate(test["questions"])]
            call(origin, "POST", "/api/tests/%d/submit" % test["testId"],
                 {"attemptToken": test["attemptToken"], "answers": answers}, token)


def start_service(build_dir):
    service = subprocess.Popen([os.path.join(build_dir, "service", "veltora-service"),
                                "--port", "0", "--data-dir",
                                tempfile.mkdtemp(prefix="veltora-service-")], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    line = service.stdout.readline().decode()
    if "listening on" not in line:
        service.kill()
        sys.exit("the stand-in service did not start: " + line)
    return service, line.split()[-1]


def measure(build_dir, origin, *switches):
    program = os.path.join(build_dir, "bench", "scores", "scores_tab_timing")
    output = subprocess.run([program, origin, EMAIL, PASSWORD, *switches], check=True,
                            stdout=subprocess.PIPE).stdout.decode()
    return {name: float(value) for name, value in
            (line.split() for line in output.splitlines() if line)}


def medians(runs):
    return {key: statistics.median(run[key] for run in runs) for key in runs[0]}


def report_tab(runs, count):
    median = medians(runs)
    print(f"runs: {len(runs)}; medians; {count} seeded results + the sample history")
    print(f"choosing Scores to the list's first frame  {median['scores-frame']:7.1f} ms   "
          f"floor (the two requests alone) {median['fetch-floor']:7.1f} ms")
    print(f"peak memory with the list                  {median['scores-peak'] / 1024:7.1f} MiB  "
          f"home screen alone {median['home-peak'] / 1024:7.1f} MiB  "
          f"ratio {median['scores-peak'] / median['home-peak']:.2f}")


def report_chart(charted, hidden, count):
    shown = medians(charted)
    bare = medians(hidden)
    frame = shown["scores-frame"] / bare["scores-frame"]
    memory = shown["scores-peak"] / bare["scores-peak"]
    print(f"runs: {len(charted)} each, in turns; medians; {count} seeded results "
          f"+ the sample history")
    print(f"first frame    with chart {shown['scores-frame']:7.1f} ms   "
          f"chart hidden {bare['scores-frame']:7.1f} ms   ratio {frame:.3f} "
          f"(budget {FRAME_BUDGET}) {'ok' if frame <= FRAME_BUDGET else 'OVER'}")
    print(f"peak memory    with chart {shown['scores-peak'] / 1024:7.1f} MiB  "
          f"chart hidden {bare['scores-peak'] / 1024:7.1f} MiB  ratio {memory:.3f} "
          f"(budget {MEMORY_BUDGET}) {'ok' if memory <= MEMORY_BUDGET else 'OVER'}")
    first = sorted({int(run["first-paints"]) for run in charted})
    refresh = sorted({int(run["refresh-paints"]) for run in charted})
    print(f"chart paints   first showing {first}   after a refresh {refresh} "
          f"{'ok' if refresh == [1] else 'NOT ONCE'}")


def main():
    arguments = parse_arguments()
    if not arguments.inside:
        build(arguments.build)
        return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1400x1000x24", sys.executable,
                               os.path.abspath(__file__), "--inside", "--build", arguments.build,
                               "--runs", str(arguments.runs)]
                              + (["--chart"] if arguments.chart else [])).returncode

    per_site = CHART_PER_SITE if arguments.chart else PER_SITE
    service, origin = start_service(arguments.build)
    try:
        seed(origin, per_site)
        if arguments.chart:
            charted, hidden = [], []
            for _ in range(arguments.runs):
                charted.append(measure(arguments.build, origin))
                hidden.append(measure(arguments.build, origin, "--hide-chart"))
        else:
            runs = [measure(arguments.build, origin) for _ in range(arguments.runs)]
    finally:
        service.terminate()
        service.wait()
    count = len(PRODUCTS) * per_site
    if arguments.chart:
        report_chart(charted, hidden, count)
    else:
        report_tab(runs, count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
