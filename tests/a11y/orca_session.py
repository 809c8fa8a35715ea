#!/usr/bin/python3
# A copy of the team's orca-session tool, kept beside the Orca journey so that a clean clone on a
# fresh machine runs it; change it there first.
"""orca-session: what the real Orca screen reader says while a desktop program is driven by keys.

Usage:
  orca-session [--out DIR] [--size WxH] [--before COMMAND]... [--quiet S] [--timeout S]
               -- COMMAND [ARGS...]  < STEPS

Sets up a private desktop session (below), starts COMMAND in it, waits for its window, then
runs the steps read from standard input, one a line (blank lines and '#' lines are skipped).
For each step it prints the step, then what Orca said after it, one utterance a line prefixed
by two spaces ('# orca started' and '# program started' come first). Steps:
  key KEYS...            press keys (xdotool names: Tab shift+Tab space Return Down a ...)
  type TEXT              type the rest of the line
  wait-speech REGEX [S]  wait until Orca has said a match since the last key, type, tab-to,
                         say-all or sh (or the start), at most S seconds (10); else fail
  tab-to REGEX [MAX]     press Tab until Orca's answer to a press matches; fail after MAX (30)
  say-all                Orca's flat review "say all" of the window (keypad Plus twice)
  sleep S                wait S seconds, printing what Orca said meanwhile
  sh COMMAND             run a shell command in the session and wait for it (fails on a
                         non-zero exit), e.g. to start (`... &`) or stop a service
REGEX is a Python regular expression searched in each utterance; quote it ('...' or "...")
when it holds a space. After key, type and each Tab of tab-to, the step lasts until Orca has
been silent for --quiet seconds, at most 10 s; later speech goes to the next step (so give a
page that loads a `sleep` or `wait-speech` after the key that opens it).

  --out DIR       logs, the private home and DIR/transcript.json (steps, utterances with
                  times, exit); new, empty or an earlier run's (replaced); default a new
                  /tmp/orca-session-* folder
  --size WxH      the virtual screen (1280x1024)
  --quiet S       the silence that ends a key, type or Tab (0.6 s)
  --before CMD    shell command started in the session before the program (a local service,
                  say); repeatable; waits until it prints a line or ends (at most 10 s); a
                  non-zero exit is a set-up failure; stopped at the end
  --timeout S     the whole run (900 s)
Exit 0 when every step ran; 1 at the first failing step ('FAILED: why' on stdout; also when the
program shows no window or ends, and on --timeout); 2 when the set-up failed (why on stderr). Every process it
started is stopped at the end: it is their child subreaper, so even daemons (the keyring, the
D-Bus-activated services) come back to it and are ended by pid.

COMMAND, --before and sh get DISPLAY, the session bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (Qt
exports its tree without asking whether a screen reader runs) and QT_QPA_PLATFORM=xcb; HOME is
DIR/home unless the caller set it (it differs from the passwd home), XDG_{CONFIG,DATA,CACHE,
STATE}_HOME are under DIR/home unless the caller set them. COMMAND must keep running (exec).

The session, and why each piece is there:
  - Xvfb -displayfd: a virtual X display on a free number Xvfb picks itself.
  - a session dbus-daemon (what dbus-run-session starts) holding at-spi-bus-launcher: the
    AT-SPI bus that Qt exports to and Orca reads; private, so parallel runs do not mix.
  - openbox: without a window manager the window never gets the AT-SPI "active" state and
    Orca drops every focus event ("Unable to find active window"): it says nothing at all.
  - gnome-keyring-daemon, unlocked with a throwaway password: programs that keep credentials
    in the Secret Service find one instead of failing or prompting.
  - our own speech-dispatcher, in the foreground (-s), espeak-ng into libao's null driver
    (~/.libao), autospawn off: the one the speechd client autospawns wants PulseAudio, finds
    none and hangs, and Orca then blocks in its next speak() call. A real speech server also
    makes Orca say its own messages ("Screen reader on.").
  - Orca 43, unchanged, through a small wrapper written to DIR: it adds a handler to Orca's
    "speech" logger (every "SPEECH OUTPUT" utterance, before any speech server) that writes
    JSON lines to DIR/speech.jsonl as they are said, marks when Orca's main loop runs, and
    skips Orca's one-instance-per-user check (`pgrep -x orca`), which would refuse a second,
    parallel run although its bus is private. Never `orca -r`: it SIGKILLs every Orca of the
    user. Settings: key echo, braille and sounds off, in DIR/orca-prefs.
Needs (Debian 12): apt-get install --no-install-recommends orca speech-dispatcher
speech-dispatcher-espeak-ng espeak-ng openbox x11-utils xdotool xvfb at-spi2-core gnome-keyring
dbus; /usr/bin/python3 (it has gi and pyatspi).
"""
import argparse
import ctypes
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PYTHON = '/usr/bin/python3'  # the system one, which has gi and pyatspi, as Orca needs

ORCA_WRAPPER = r'''#!/usr/bin/python3
"""Runs the real Orca (/usr/bin/orca's main()) and copies each utterance to ORCA_SPEECH_LOG."""
import json, logging, os, runpy, sys
import pyatspi
from gi.repository import GLib


class JsonLines(logging.Formatter):
    def format(self, record):
        return json.dumps({"t": round(record.created, 3), "msg": record.getMessage()},
                          ensure_ascii=False)


handler = logging.FileHandler(os.environ["ORCA_SPEECH_LOG"], mode="a", encoding="utf-8")
handler.setFormatter(JsonLines())
speech_log = logging.getLogger("speech")  # orca/speech.py logs "SPEECH OUTPUT: '...'" here
speech_log.setLevel(logging.INFO)
speech_log.addHandler(handler)


def _ready():
    speech_log.info("ORCA READY")
    return False


_start = pyatspi.Registry.start  # orca's main() calls it last, after every listener


def _start_and_mark(*args, **kwargs):
    GLib.idle_add(_ready)
    return _start(*args, **kwargs)


pyatspi.Registry.start = _start_and_mark
sys.argv[0] = "/usr/bin/orca"
orca_cli = runpy.run_path("/usr/bin/orca", run_name="orca_cli")
orca_cli["main"].__globals__["otherOrcas"] = lambda: []  # our bus is private
sys.exit(orca_cli["main"]())
'''

TOOLS = ('Xvfb', 'dbus-daemon', 'dbus-send', 'openbox', 'xdotool', 'xprop',
         'gnome-keyring-daemon', 'speech-dispatcher', 'orca')


class SetupError(Exception):
    pass


class StepError(Exception):
    pass


class Interrupted(Exception):
    pass


def log_tail(path, lines=15):
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            return ''.join(f.readlines()[-lines:]).rstrip()
    except OSError:
        return ''


class Speech:
    """The utterances Orca logged, read as they come."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = []  # [time, text]
        self.ready = False
        self._partial = ''

    def poll(self):
        try:
            with open(self.path, encoding='utf-8') as f:
                f.seek(self.offset)
                data = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return len(self.lines)
        *complete, self._partial = (self._partial + data).split('\n')
        for line in complete:
            if not line.strip():
                continue
            record = json.loads(line)
            msg = record['msg']
            if msg == 'ORCA READY':
                self.ready = True
                continue
            m = (re.match(r"^SPEECH OUTPUT: '(.*)'( voice=\w+)?$", msg, re.S)
                 or re.match(r"^SPEECH OUTPUT: '(.*?)' ", msg, re.S))
            self.lines.append([record['t'], m.group(1) if m else msg])
        return len(self.lines)

    def settle(self, quiet, at_least=0.3, at_most=10.0):
        """Waits until nothing new has been said for `quiet` seconds (after at least
        `at_least`, at most `at_most` seconds); returns the count of utterances."""
        start = last = time.time()
        seen = self.poll()
        while True:
            time.sleep(0.05)
            now = time.time()
            n = self.poll()
            if n != seen:
                seen, last = n, now
            if (now - start >= at_least and now - last >= quiet) or now - start >= at_most:
                return n


def descendants(root):
    children = {}
    for d in os.listdir('/proc'):
        if not d.isdigit():
            continue
        try:
            with open(f'/proc/{d}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except (OSError, IndexError):
            continue
        if fields[0] != 'Z':
            children.setdefault(int(fields[1]), []).append(int(d))
    out, todo = [], [root]
    while todo:
        for c in children.get(todo.pop(), []):
            out.append(c)
            todo.append(c)
    return out


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


class Session:
    def __init__(self, args):
        self.args = args
        self.procs = []  # (name, Popen), each the leader of its own process group
        self.steps = []
        self.timings = {'start': time.time()}
        self.code = None
        self.error = None
        self.speech = None
        self.program = None
        self.action_mark = 0  # utterance index at the start of the last action
        self.mark = 0  # utterance index where the next step's list begins
        self.temp_runtime = None
        self.stepping = False
        self.stops = {}  # seconds each process took to stop

    # ------------------------------------------------------------ processes

    def log(self, name):
        return os.path.join(self.out, f'{name}.log')

    def start(self, name, argv, env=None, shell=False):
        p = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                             stdout=open(self.log(name), 'w'), stderr=subprocess.STDOUT,
                             start_new_session=True, shell=shell)
        self.procs.append((name, p))
        return p

    def wait_for(self, what, test, seconds, proc=None):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if test():
                return
            if proc is not None and proc.poll() is not None:
                raise SetupError(f'{what} ended (status {proc.returncode}): '
                                 + log_tail(self.log(what)))
            time.sleep(0.1)
        raise SetupError(f'{what} did not come up in {seconds} s')

    def x(self, *argv):
        return subprocess.run(list(argv), env=self.env, capture_output=True, text=True,
                              timeout=30)

    def stop_all(self):
        # Orca first, while what it talks to is still there; then the rest, newest first.
        order = sorted(reversed(self.procs), key=lambda np: np[0] != 'orca')
        for name, p in order:
            if p.poll() is None:
                began = time.time()
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(3)  # Orca, saying goodbye to a program gone, may hang 10 s
                except subprocess.TimeoutExpired:
                    try:
                        os.killpg(p.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    p.wait()
                    self.stops[name + ' (killed)'] = round(time.time() - began, 2)
                else:
                    self.stops[name] = round(time.time() - began, 2)
        # Whatever is left descends from us (daemons came back to us, the subreaper).
        for sig, pause in ((signal.SIGTERM, 3), (signal.SIGKILL, 1)):
            left = descendants(os.getpid())
            for pid in left:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.time() + pause
            while left and time.time() < deadline:
                reap()
                time.sleep(0.05)
                left = descendants(os.getpid())
            if not left:
                break
        reap()
        if self.temp_runtime:
            shutil.rmtree(self.temp_runtime, ignore_errors=True)

    # ------------------------------------------------------------ set-up

    def prepare_out(self):
        out = self.args.out
        if out is None:
            out = tempfile.mkdtemp(prefix='orca-session-')
        out = os.path.abspath(out)
        if os.path.isdir(out) and os.listdir(out):
            if not os.path.exists(os.path.join(out, 'transcript.json')):
                raise SetupError(f'{out} is not empty and holds no earlier run of orca-session')
            shutil.rmtree(out)
        os.makedirs(out, exist_ok=True)
        self.out = out

    def setup(self):
        args = self.args
        missing = [t for t in TOOLS if not shutil.which(t)]
        if missing:
            raise SetupError('missing: ' + ' '.join(missing) + ' (see the usage for the packages)')
        if not os.path.exists('/usr/libexec/at-spi-bus-launcher'):
            raise SetupError('missing /usr/libexec/at-spi-bus-launcher (at-spi2-core)')
        if not re.fullmatch(r'\d+x\d+', args.size):
            raise SetupError(f'--size {args.size}: WxH wanted')
        out = self.out
        home = os.path.join(out, 'home')
        runtime = os.path.join(out, 'runtime')
        if len(runtime) > 60:  # unix socket paths are short (108 bytes)
            runtime = self.temp_runtime = tempfile.mkdtemp(prefix='orca-session-run-')
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, exist_ok=True)
        os.chmod(runtime, 0o700)
        caller = os.environ
        base = {k: v for k, v in caller.items()
                if not k.startswith(('DBUS_', 'AT_SPI', 'XDG_', 'SPEECHD', 'GNOME_KEYRING',
                                     'WAYLAND', 'DISPLAY', 'QT_QPA_', 'QT_ACCESSIBILITY',
                                     'QT_LINUX_ACCESSIBILITY', 'ORCA_'))}
        private = {
            'HOME': home,
            'XDG_CONFIG_HOME': os.path.join(home, '.config'),
            'XDG_DATA_HOME': os.path.join(home, '.local', 'share'),
            'XDG_STATE_HOME': os.path.join(home, '.local', 'state'),
            'XDG_CACHE_HOME': os.path.join(home, '.cache'),
        }
        for d in private.values():
            os.makedirs(d, exist_ok=True)
        session = {'XDG_RUNTIME_DIR': runtime, 'XDG_SESSION_TYPE': 'x11', 'GTK_A11Y': 'atspi',
                   'NO_AT_BRIDGE': '0'}
        self.env = dict(base, **private, **session)

        # The program's own home: the caller's when it set one.
        mine = dict(private)
        try:
            passwd_home = pwd.getpwuid(os.getuid()).pw_dir
        except KeyError:
            passwd_home = None
        if caller.get('HOME') and os.path.realpath(caller['HOME']) != os.path.realpath(
                passwd_home or '/'):
            mine['HOME'] = caller['HOME']
        for k in ('XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_STATE_HOME', 'XDG_CACHE_HOME'):
            if caller.get(k):
                mine[k] = caller[k]

        # 1. Xvfb on a display it picks itself.
        read_fd, write_fd = os.pipe()
        w, h = args.size.split('x')
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_fd), '-screen', '0',
                                 f'{w}x{h}x24', '-nolisten', 'tcp'], pass_fds=(write_fd,),
                                stdin=subprocess.DEVNULL, stdout=open(self.log('xvfb'), 'w'),
                                stderr=subprocess.STDOUT, start_new_session=True)
        self.procs.append(('xvfb', xvfb))
        os.close(write_fd)
        display = self.read_line(read_fd, 15)
        if not display:
            raise SetupError('Xvfb did not start: ' + log_tail(self.log('xvfb')))
        self.env['DISPLAY'] = ':' + display

        # 2. The session bus, as dbus-run-session makes it.
        read_fd, write_fd = os.pipe()
        bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--nopidfile',
                                '--address=unix:path=' + os.path.join(runtime, 'bus'),
                                f'--print-address={write_fd}'], pass_fds=(write_fd,),
                               env=self.env, stdin=subprocess.DEVNULL,
                               stdout=open(self.log('dbus-daemon'), 'w'),
                               stderr=subprocess.STDOUT, start_new_session=True)
        self.procs.append(('dbus-daemon', bus))
        os.close(write_fd)
        address = self.read_line(read_fd, 15)
        if not address:
            raise SetupError('dbus-daemon did not start: ' + log_tail(self.log('dbus-daemon')))
        self.env['DBUS_SESSION_BUS_ADDRESS'] = address

        # 3. The accessibility bus, as a desktop has it.
        launcher = self.start('at-spi-bus-launcher',
                              ['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
        self.wait_for('at-spi-bus-launcher', lambda: 'true' in self.x(
            'dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
            '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
            'string:org.a11y.Bus').stdout, 20, launcher)
        if self.x('dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus',
                  '/org/a11y/bus', 'org.a11y.Bus.GetAddress').returncode:
            raise SetupError('the accessibility bus gives no address')

        # 4. An unlocked throwaway keyring (it daemonizes; the sweep at the end stops it).
        keyring = subprocess.run(['gnome-keyring-daemon', '--unlock', '--components=secrets'],
                                 input=b'throwaway', env=self.env, stdout=subprocess.DEVNULL,
                                 stderr=open(self.log('gnome-keyring'), 'w'), timeout=20)
        if keyring.returncode:
            raise SetupError('gnome-keyring-daemon: ' + log_tail(self.log('gnome-keyring')))

        # 5. A window manager, which activates the program's window when it maps.
        wm = self.start('openbox', ['openbox', '--sm-disable'])
        self.wait_for('openbox', lambda: 'window id' in self.x(
            'xprop', '-root', '_NET_SUPPORTING_WM_CHECK').stdout, 15, wm)

        # 6. Speech: our own speech-dispatcher, espeak-ng into libao's null driver.
        conf = os.path.join(out, 'speechd-conf')
        os.makedirs(os.path.join(conf, 'modules'), exist_ok=True)
        shutil.copy('/etc/speech-dispatcher/modules/espeak-ng.conf',
                    os.path.join(conf, 'modules'))
        with open(os.path.join(conf, 'speechd.conf'), 'w') as f:
            f.write('LogLevel 3\nDisableAutoSpawn\nAudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n')
        with open(os.path.join(home, '.libao'), 'w') as f:
            f.write('default_driver=null\n')
        sock = os.path.join(runtime, 'speech-dispatcher', 'speechd.sock')
        os.makedirs(os.path.dirname(sock), mode=0o700, exist_ok=True)
        logdir = os.path.join(out, 'speechd')
        os.makedirs(logdir, exist_ok=True)
        speechd = self.start('speech-dispatcher', [
            'speech-dispatcher', '-s', '-t', '0', '-C', conf, '-L', logdir,
            '-c', 'unix_socket', '-S', sock, '-P', os.path.join(runtime, 'speechd.pid')])
        self.wait_for('speech-dispatcher', lambda: os.path.exists(sock), 15, speechd)

        # The environment of the program, of --before and of sh steps.
        self.program_env = dict(self.env, **mine, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                                QT_QPA_PLATFORM='xcb')
        for d in mine.values():
            os.makedirs(d, exist_ok=True)

        # 7. The caller's --before commands.
        for i, command in enumerate(args.before, 1):
            name = f'before-{i}'
            p = self.start(name, command, env=self.program_env, shell=True)
            deadline = time.time() + 10
            while time.time() < deadline and p.poll() is None:
                with open(self.log(name), 'rb') as f:
                    if b'\n' in f.read():
                        break
                time.sleep(0.1)
            if p.poll() not in (None, 0):
                raise SetupError(f'--before {command!r} ended with status {p.returncode}: '
                                 + log_tail(self.log(name)))

        # 8. Orca, through the logging wrapper, with private settings.
        wrapper = os.path.join(out, 'orca-logged.py')
        with open(wrapper, 'w') as f:
            f.write(ORCA_WRAPPER)
        prefs = os.path.join(out, 'orca-prefs')
        os.makedirs(prefs, exist_ok=True)
        settings = {
            'general': {'enableSpeech': True, 'enableKeyEcho': False,
                        'enableEchoByCharacter': False, 'enableBraille': False,
                        'enableSound': False},
            'profiles': {'default': {'profile': ['Default', 'default']}},
            'pronunciations': {}, 'keybindings': {},
        }
        with open(os.path.join(prefs, 'user-settings.conf'), 'w', encoding='utf-8') as f:
            json.dump(settings, f, indent=4)
        self.speech = Speech(os.path.join(out, 'speech.jsonl'))
        self.timings['orca start'] = time.time()
        orca = self.start('orca', [PYTHON, wrapper, '-u', prefs],
                          env=dict(self.env, SPEECHD_ADDRESS=f'unix_socket:{sock}',
                                   ORCA_SPEECH_LOG=self.speech.path))
        self.wait_for('orca', lambda: self.speech.poll() is not None and self.speech.ready,
                      40, orca)
        self.timings['orca ready'] = time.time()
        self.speech.settle(0.5, at_least=0.5, at_most=5)
        self.record('# orca started', 0)

    def read_line(self, fd, seconds):
        data = b''
        deadline = time.time() + seconds
        os.set_blocking(fd, False)
        try:
            while not data.endswith(b'\n') and time.time() < deadline:
                try:
                    chunk = os.read(fd, 256)
                except BlockingIOError:
                    time.sleep(0.05)
                    continue
                if not chunk:
                    break
                data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    # ------------------------------------------------------------ the program

    def client_windows(self):
        out = self.x('xprop', '-root', '_NET_CLIENT_LIST').stdout
        return re.findall(r'0x[0-9a-f]+', out.split('#', 1)[1]) if '#' in out else []

    def start_program(self):
        self.stepping = True
        self.timings['program start'] = time.time()
        self.action_mark = self.mark = self.speech.poll()
        earlier = set(self.client_windows())  # a --before command's, if any
        self.program = self.start('program', self.args.command, env=self.program_env)
        deadline = time.time() + 60
        windows = []
        while time.time() < deadline:
            windows = [w for w in self.client_windows() if w not in earlier]
            if windows:
                break
            if self.program.poll() is not None:
                self.record('# program started', self.mark)
                raise StepError(f'the program ended (status {self.program.returncode}) '
                                'before it showed a window: ' + log_tail(self.log('program')))
            time.sleep(0.1)
        if not windows:
            self.record('# program started', self.mark)
            raise StepError('the program showed no window in 60 s')
        self.timings['window'] = time.time()
        active = self.x('xprop', '-root', '_NET_ACTIVE_WINDOW').stdout
        if windows[0] not in active and str(int(windows[0], 16)) not in active:
            self.x('xdotool', 'windowactivate', str(int(windows[0], 16)))
        deadline = time.time() + 15
        while self.speech.poll() == self.mark and time.time() < deadline:
            time.sleep(0.1)
        self.speech.settle(max(1.5, self.args.quiet), at_least=1.0)
        self.timings['program spoke'] = time.time()
        self.record('# program started', self.mark)

    # ------------------------------------------------------------ steps

    def record(self, step, since, **extra):
        """Prints the step and what was said from index `since` on; the next step starts
        where this one ends."""
        n = self.speech.poll() if self.speech else 0
        said = [text for _, text in self.speech.lines[since:n]] if self.speech else []
        self.mark = n
        print(step, flush=True)
        for text in said:
            if text.strip():
                print('  ' + ' '.join(text.split('\n')), flush=True)
        entry = {'step': step, 'at': round(time.time(), 3), 'said': said}
        entry.update(extra)
        self.steps.append(entry)
        self.write_transcript()
        return said

    def xdotool(self, *argv):
        r = self.x('xdotool', *argv)
        if r.returncode:
            raise StepError(f'xdotool {" ".join(argv)}: {r.stderr.strip()}')

    def action(self, send, quiet=None, at_most=10.0):
        since = self.mark
        self.action_mark = self.speech.poll()
        send()
        self.speech.settle(self.args.quiet if quiet is None else quiet, at_most=at_most)
        return since

    @staticmethod
    def pattern_and_number(rest, what):
        rest = rest.strip()
        if rest[:1] in ('"', "'"):
            end = rest.find(rest[0], 1)
            if end < 0:
                raise StepError(f'unclosed quote in {rest!r}')
            regex, tail = rest[1:end], rest[end + 1:].strip()
        else:
            regex, _, tail = rest.partition(' ')
            tail = tail.strip()
        if not regex:
            raise StepError('a REGEX is needed')
        try:
            compiled = re.compile(regex)
        except re.error as e:
            raise StepError(f'bad REGEX {regex!r}: {e}')
        if tail and not re.fullmatch(r'\d+(\.\d+)?', tail):
            raise StepError(f'{tail!r} is not a {what} (quote a REGEX that holds a space)')
        return compiled, (float(tail) if tail else None)

    def run_step(self, line):
        word, _, rest = line.partition(' ')
        if self.program.poll() is not None:
            raise StepError(f'the program ended (status {self.program.returncode}): '
                            + log_tail(self.log('program')))
        if word == 'key':
            keys = rest.split()
            if not keys:
                raise StepError('key: no keys')
            since = self.action(lambda: self.xdotool('key', '--delay', '60', *keys))
            self.record(line, since)
        elif word == 'type':
            since = self.action(lambda: self.xdotool('type', '--delay', '30', '--', rest))
            self.record(line, since)
        elif word == 'say-all':
            since = self.action(lambda: self.xdotool('key', '--delay', '120', 'KP_Add',
                                                     'KP_Add'), quiet=1.2, at_most=30)
            self.record(line, since)
        elif word == 'sleep':
            try:
                seconds = float(rest)
            except ValueError:
                raise StepError(f'sleep {rest!r}: seconds wanted')
            since = self.mark
            time.sleep(seconds)
            self.record(line, since)
        elif word == 'wait-speech':
            regex, seconds = self.pattern_and_number(rest, 'number of seconds')
            seconds = 10.0 if seconds is None else seconds
            since = self.mark
            deadline = time.time() + seconds
            found = None
            while found is None:
                n = self.speech.poll()
                found = next((t for _, t in self.speech.lines[self.action_mark:n]
                              if regex.search(t)), None)
                if found is None:
                    if time.time() >= deadline:
                        self.record(line, since, ok=False)
                        raise StepError(f'Orca said nothing matching /{regex.pattern}/ '
                                        f'in {seconds:g} s')
                    time.sleep(0.05)
            self.speech.settle(self.args.quiet, at_least=0)
            self.record(line, since, matched=found)
        elif word == 'tab-to':
            regex, most = self.pattern_and_number(rest, 'number of presses')
            most = 30 if most is None else int(most)
            since = self.mark
            for press in range(1, most + 1):
                start = self.speech.poll()
                self.action(lambda: self.xdotool('key', 'Tab'))
                n = self.speech.poll()
                found = next((t for _, t in self.speech.lines[start:n] if regex.search(t)),
                             None)
                if found is not None:
                    self.record(line, since, presses=press, matched=found)
                    return
            self.record(line, since, presses=most, ok=False)
            raise StepError(f'{most} presses of Tab did not reach /{regex.pattern}/')
        elif word == 'sh':
            if not rest.strip():
                raise StepError('sh: no command')
            n = sum(1 for s in self.steps if s['step'].startswith('sh ')) + 1
            logname = f'sh-{n}'

            def send():
                try:
                    r = subprocess.run(rest, shell=True, env=self.program_env,
                                       stdin=subprocess.DEVNULL,
                                       stdout=open(self.log(logname), 'w'),
                                       stderr=subprocess.STDOUT, timeout=120)
                except subprocess.TimeoutExpired:
                    raise StepError(f'sh: still running after 120 s (log {self.log(logname)})')
                if r.returncode:
                    raise StepError(f'sh: status {r.returncode}: ' + log_tail(self.log(logname)))
            try:
                since = self.action(send)
            except StepError:
                self.record(line, self.mark, ok=False)
                raise
            self.record(line, since)
        else:
            raise StepError(f'unknown step {word!r} (key, type, wait-speech, tab-to, say-all, '
                            'sleep, sh)')

    def run_steps(self):
        for raw in sys.stdin:
            line = raw.rstrip('\n').rstrip('\r')
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            line = line.strip() if not line.lstrip().startswith('type ') else line.lstrip()
            recorded = len(self.steps)
            try:
                self.run_step(line)
            except (StepError, Interrupted) as e:
                if len(self.steps) == recorded:
                    self.record(line, self.mark, ok=False)
                self.steps[-1]['ok'] = False
                self.steps[-1]['error'] = str(e)
                raise

    # ------------------------------------------------------------ result

    def write_transcript(self):
        if not getattr(self, 'out', None):
            return
        data = {
            'command': self.args.command, 'before': self.args.before, 'size': self.args.size,
            'exit': self.code, 'error': self.error, 'steps': self.steps,
            'timings': {k: round(v - self.timings['start'], 2) for k, v in self.timings.items()},
            'stops': self.stops,
            'utterances': self.speech.lines if self.speech else [],
        }
        tmp = os.path.join(self.out, 'transcript.json.tmp')
        with open(tmp, 'w', encoding='utf-8') as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
        os.replace(tmp, os.path.join(self.out, 'transcript.json'))


def main():
    parser = argparse.ArgumentParser(
        usage='orca-session [--out DIR] [--size WxH] [--before COMMAND]... [--quiet S] '
              '[--timeout S] -- COMMAND [ARGS...] < STEPS',
        description=__doc__.split('\n')[0])
    parser.add_argument('--out')
    parser.add_argument('--size', default='1280x1024')
    parser.add_argument('--before', action='append', default=[])
    parser.add_argument('--quiet', type=float, default=0.6)
    parser.add_argument('--timeout', type=float, default=900)
    parser.add_argument('command', nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if args.command[:1] == ['--']:
        args.command = args.command[1:]
    if not args.command:
        parser.error('a COMMAND is needed after --')

    # Orphaned descendants (daemons) become our children, so that we can end them all.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER

    cleaning = []

    def interrupt(signum, frame):
        if cleaning:
            return
        raise Interrupted('timed out after %g s' % args.timeout if signum == signal.SIGALRM
                          else f'interrupted by {signal.Signals(signum).name}')
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(sig, interrupt)
    if args.timeout > 0:
        signal.setitimer(signal.ITIMER_REAL, args.timeout)

    s = Session(args)
    try:
        try:
            s.prepare_out()
            s.setup()
            s.start_program()
            s.run_steps()
            s.code = 0
        except SetupError as e:
            s.code, s.error = 2, f'set-up: {e}'
            print(f'orca-session: set-up failed: {e}', file=sys.stderr, flush=True)
        except (StepError, Interrupted, subprocess.SubprocessError, OSError) as e:
            if isinstance(e, (StepError, Interrupted)) and s.stepping:
                s.code, s.error = 1, str(e)
                print(f'FAILED: {e}', flush=True)
            else:
                s.code, s.error = 2, f'set-up: {e}'
                print(f'orca-session: set-up failed: {e}', file=sys.stderr, flush=True)
    finally:
        cleaning.append(True)
        signal.setitimer(signal.ITIMER_REAL, 0)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)
        if s.code is None:
            s.code = 2
        s.timings['end'] = time.time()
        s.stop_all()
        s.timings['stopped'] = time.time()
        if s.speech:
            s.speech.poll()  # Orca's goodbye
        s.write_transcript()
        took = time.time() - s.timings['start']
        print(f'orca-session: exit {s.code} after {took:.1f} s; '
              f'files in {getattr(s, "out", "?")}', file=sys.stderr, flush=True)
    return s.code


if __name__ == '__main__':
    sys.exit(main())
