#!/usr/bin/env python3
"""Start-up of the client beside the floor, a minimal Qt Quick Material program doing what the
login page needs beyond our code.

Measures, from the moment each process is started: the client's first frame of the splash page
and its first frame of the login screen (with an empty, unlocked keyring), and the peak memory
(max RSS) of each; beside them the floor (startup_floor.cpp): the same fonts registered, one
read of the same keyring, one request to the stand-in service for the site the client asks for
at start, one AES-256-GCM seal, and the site's hero image decoded at the width the client decodes
it at, after the frame that follows those answers. The floor's first frame is held against the
splash frame, the frame after its answers against the login frame, its peak memory against the
client's. Runs are alternated and the medians compared. The floor draws with the renderer the
client picks on this machine (Qt Quick's software renderer without a GPU), so that the ratios
leave only the client's own work; shown for reference only: the floor drawn through OpenGL, and
the bare floor, a window with one label. Beside the client at its first start (text size 100 %)
runs the client with a text size of 200 % kept from before, held against it.

    bench/startup/measure_startup.py [--build DIR] [--runs N]

Builds its three programs into DIR (default build/), then runs itself again under xvfb-run and
a private D-Bus session with its own keyring and the stand-in service.
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The floor's first frame costs what the bare window's does, so the splash keeps its goal; the
# login frame and the memory are held against a floor that does the login page's work too.
GOALS = {"splash": 1.15, "login": 1.0, "memory": 1.1, "large text": 1.05}
SETTLE_SECONDS = 1.0
TIMEOUT_SECONDS = 30.0


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def build(build_dir):
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--target", "veltora", "startup_floor",
                    "veltora-service"], check=True)


def run_inside(arguments):
    """Runs this script again on a virtual display with a private session bus."""
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "dbus-run-session", "--",
               sys.executable, os.path.abspath(__file__), "--inside",
               "--build", arguments.build, "--runs", str(arguments.runs)]
    return subprocess.run(command).returncode


def unlock_keyring(home):
    """An empty keyring, unlocked as a desktop login would leave it."""
    os.environ["HOME"] = home
    os.environ["XDG_DATA_HOME"] = os.path.join(home, "data")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    daemon = subprocess.run(
        ["sh", os.path.join(ROOT, "tests", "support", "unlock_keyring.sh"), "measurement"],
        stdout=subprocess.PIPE, check=True)
    for line in daemon.stdout.decode().splitlines():
        name, _, value = line.partition("=")
        if value:
            os.environ[name] = value


def start_service(build_dir):
    service = subprocess.Popen([os.path.join(build_dir, "service", "veltora-service"),
                                "--data-dir", tempfile.mkdtemp(prefix="veltora-service-")],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    line = service.stdout.readline().decode()
    if "listening on" not in line:
        service.kill()
        sys.exit("the stand-in service did not start: " + line)
    return service


def measure(command, moments, extra_environment):
    """Starts command, waits for every moment it is to report, and gives the milliseconds from
    start to each moment and the peak memory in MiB."""
    environment = dict(os.environ, VELTORA_MEASURE_STARTUP="1", **extra_environment)
    started = time.time_ns()
    # Unbuffered, so that select() sees each line: two moments can come in one write.
    process = subprocess.Popen(command, stdout=subprocess.PIPE, env=environment, bufsize=0)
    seen = {}
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while set(seen) != set(moments) and time.monotonic() < deadline:
        ready, _, _ = select.select([process.stdout], [], [], 0.1)
        if ready:
            line = process.stdout.readline().decode()
            if not line:
                break
            name, _, microseconds = line.partition(" ")
            if name in moments:
                seen[name] = (int(microseconds) * 1000 - started) / 1e6
    time.sleep(SETTLE_SECONDS)
    process.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(process.pid, 0)
    process.stdout.close()
    if set(seen) != set(moments):
        sys.exit(f"{command[0]} did not report {sorted(set(moments) - set(seen))}")
    return seen, usage.ru_maxrss / 1024


def keep_text_size(home, percent):
    """A configuration folder in which the client kept a text size."""
    folder = os.path.join(home, f"config-{percent}")
    os.makedirs(os.path.join(folder, "veltora"))
    with open(os.path.join(folder, "veltora", "text-size.ini"), "w") as settings:
        settings.write(f"[text]\npercent={percent}\n")
    return folder


def report(runs, floor, floor_gl, bare, client, large_text):
    def medians(results, moment):
        return statistics.median(run[moment] for run in results["times"])

    median = {
        "floor": medians(floor, "first-frame"),
        "floor_ready": medians(floor, "ready-frame"),
        "floor_memory": statistics.median(floor["memory"]),
        "floor_gl": medians(floor_gl, "ready-frame"),
        "floor_gl_memory": statistics.median(floor_gl["memory"]),
        "bare": medians(bare, "first-frame"),
        "bare_memory": statistics.median(bare["memory"]),
        "splash": medians(client, "splash-frame"),
        "login": medians(client, "login-frame"),
        "memory": statistics.median(client["memory"]),
        "large_text": medians(large_text, "login-frame"),
    }
    ratios = {
        "splash": median["splash"] / median["floor"],
        "login": median["login"] / median["floor_ready"],
        "memory": median["memory"] / median["floor_memory"],
        "large text": median["large_text"] / median["login"],
    }
    print(f"runs: {runs} of each, alternated; medians")
    print(f"floor   first frame   {median['floor']:7.1f} ms   ready frame {median['floor_ready']:7.1f} ms"
          f"   peak memory {median['floor_memory']:6.1f} MiB   (the client's renderer)")
    print(f"floor   through OpenGL              ready frame {median['floor_gl']:7.1f} ms"
          f"   peak memory {median['floor_gl_memory']:6.1f} MiB   (for reference only)")
    print(f"bare    one label     {median['bare']:7.1f} ms"
          f"                         peak memory {median['bare_memory']:6.1f} MiB   (for reference only)")
    print(f"client  splash frame  {median['splash']:7.1f} ms   ratio {ratios['splash']:.2f} (goal <= {GOALS['splash']})")
    print(f"client  login frame   {median['login']:7.1f} ms   ratio {ratios['login']:.2f} (goal <= {GOALS['login']})")
    print(f"client  peak memory   {median['memory']:7.1f} MiB  ratio {ratios['memory']:.2f} (goal <= {GOALS['memory']})")
    print(f"client  login frame at 200 % text  {median['large_text']:7.1f} ms   ratio to 100 % "
          f"{ratios['large text']:.2f} (goal <= {GOALS['large text']})")
    return all(ratios[key] <= GOALS[key] for key in GOALS)


def main():
    arguments = parse_arguments()
    if not arguments.inside:
        build(arguments.build)
        return run_inside(arguments)

    home = tempfile.mkdtemp(prefix="veltora-startup-")
    service = None
    try:
        unlock_keyring(home)
        service = start_service(arguments.build)
        floor_program = os.path.join(arguments.build, "bench", "startup", "startup_floor")
        client_program = os.path.join(arguments.build, "src", "app", "veltora")
        floor, floor_gl, bare, client, large_text = ({"times": [], "memory": []} for _ in range(5))
        large_text_config = keep_text_size(home, 200)
        floor_moments = ["first-frame", "ready-frame"]
        for _ in range(arguments.runs):
            for command, moments, environment, results in (
                    ([floor_program], floor_moments, {}, floor),
                    ([floor_program], floor_moments, {"QSG_RHI_BACKEND": "opengl"}, floor_gl),
                    ([floor_program, "--bare"], ["first-frame"], {}, bare),
                    ([client_program], ["splash-frame", "login-frame"], {}, client),
                    ([client_program], ["splash-frame", "login-frame"],
                     {"XDG_CONFIG_HOME": large_text_config}, large_text)):
                times, memory = measure(command, moments, environment)
                results["times"].append(times)
                results["memory"].append(memory)
        return 0 if report(arguments.runs, floor, floor_gl, bare, client, large_text) else 1
    finally:
        if service:
            service.terminate()
            service.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
