#!/usr/bin/env python3
"""The home screen of a student with 10,000 products, each with an image of its own, beside the
same home with 10 products, against the stand-in service (--product-pool N).

Runs the timing program (home_timing.cpp) in turns against a service with each pool and reports
every run and the medians of: the time from the start of the application to the first frame
with a product card, and the peak memory once the images in sight have come in; each with its
ratio against the 10-product home (budget 1.5 for both). The first frame's ratio is given twice:
as measured, and with the sign-in request's own time (the stand-in service's work for the larger
answer, and its transfer, timed alone) taken out of both homes.

    bench/home/measure_home.py [--build DIR] [--runs N]

Builds its programs into DIR (default build/), then runs the measurement under xvfb-run.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EMAIL = "student@example.com"
PASSWORD = "oefenen"
FLOOR_POOL = 10
LARGE_POOL = 10000
BUDGET = 1.5


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=2)
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def build(build_dir):
    subprocess.run(["cmake", "--build", build_dir, "--parallel", "2", "--target",
                    "home_timing", "veltora-service"], check=True)


def start_service(build_dir, pool):
    service = subprocess.Popen([os.path.join(build_dir, "service", "veltora-service"),
                                "--port", "0", "--product-pool", str(pool),
                                "--data-dir", tempfile.mkdtemp(prefix="veltora-service-")],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    line = service.stdout.readline().decode()
    if "listening on" not in line:
        service.kill()
        sys.exit("the stand-in service did not start: " + line)
    return service, line.split()[-1]


def measure(build_dir, origin):
    program = os.path.join(build_dir, "bench", "home", "home_timing")
    output = subprocess.run([program, origin, EMAIL, PASSWORD], check=True,
                            stdout=subprocess.PIPE).stdout.decode()
    return {name: float(value) for name, value in
            (line.split() for line in output.splitlines() if line)}


def report(runs):
    for pool in (FLOOR_POOL, LARGE_POOL):
        for number, run in enumerate(runs[pool], 1):
            print(f"{pool:6d} products, run {number}: first frame {run['home-frame']:7.1f} ms   "
                  f"peak {run['home-peak'] / 1024:7.1f} MiB   images shown {int(run['images'])}   "
                  f"sign-in request alone {run['signin-floor']:6.1f} ms")
    floor = {key: statistics.median(run[key] for run in runs[FLOOR_POOL])
             for key in runs[FLOOR_POOL][0]}
    large = {key: statistics.median(run[key] for run in runs[LARGE_POOL])
             for key in runs[LARGE_POOL][0]}
    frame = large["home-frame"] / floor["home-frame"]
    memory = large["home-peak"] / floor["home-peak"]
    client = ((large["home-frame"] - large["signin-floor"])
              / (floor["home-frame"] - floor["signin-floor"]))
    print(f"medians: first frame ratio {frame:.2f} ({client:.2f} without the sign-in request), "
          f"peak memory ratio {memory:.2f} (budget {BUDGET} each)")
    return frame <= BUDGET and memory <= BUDGET


def main():
    arguments = parse_arguments()
    if not arguments.inside:
        build(arguments.build)
        command = ["xvfb-run", "-a", "-s", "-screen 0 1400x1000x24", sys.executable,
                   os.path.abspath(__file__), "--build", arguments.build,
                   "--runs", str(arguments.runs), "--inside"]
        sys.exit(subprocess.run(command).returncode)
    services = {pool: start_service(arguments.build, pool) for pool in (FLOOR_POOL, LARGE_POOL)}
    try:
        runs = {pool: [] for pool in services}
        for _ in range(arguments.runs):
            for pool, (_, origin) in services.items():
                runs[pool].append(measure(arguments.build, origin))
        sys.exit(0 if report(runs) else 1)
    finally:
        for service, _ in services.values():
            service.kill()
            service.wait()


if __name__ == "__main__":
    main()
