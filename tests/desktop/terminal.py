#!/usr/bin/env python3
"""Holds a terminal: types a command into an interactive shell there, so that it runs as the shell's
foreground job, and closes the terminal's side on SIGUSR1, as closing a terminal's window does.
Then it leaves with the command's exit status, or 128 and the number of the signal that killed it.

usage: terminal.py PID-FILE COMMAND...
The command's process id is written to PID-FILE once it runs.
"""

import ctypes
import os
import pty
import select
import shlex
import signal
import sys

PR_SET_CHILD_SUBREAPER = 36


def main():
    pid_file, command = sys.argv[1], sys.argv[2:]
    # The command outlives the shell, and is then handed to this process, which can learn how it ended.
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"terminal.py: cannot adopt orphans: {os.strerror(ctypes.get_errno())}")

    closing = False

    def close(*_):
        nonlocal closing
        closing = True

    signal.signal(signal.SIGUSR1, close)
    shell, terminal = pty.fork()
    if shell == 0:
        os.chdir("/")
        os.execvp("bash", ["bash", "--norc", "--noprofile", "+o", "history", "-i"])

    # The command is started by a shell of its own, which tells its id and then becomes the command.
    line = shlex.join(["sh", "-c", 'echo $$ >"$0" && exec "$@"', pid_file, *command])
    os.write(terminal, line.encode() + b"\n")
    # What the terminal shows is read all along, or a full terminal would hold up the command's writes.
    # It goes on to standard output, for the log of a test that fails.
    while not closing:
        try:
            if select.select([terminal], [], [], 0.1)[0]:
                os.write(sys.stdout.fileno(), os.read(terminal, 65536))
        except OSError:
            break
    os.close(terminal)

    with open(pid_file) as written:
        command_pid = int(written.read())
    while True:
        try:
            pid, status = os.waitpid(-1, 0)
        except ChildProcessError:
            sys.exit(f"terminal.py: {command[0]} had ended before the terminal was closed")
        if pid == command_pid:
            break
    if os.WIFSIGNALED(status):
        print(f"terminal.py: {command[0]} was killed by signal {os.WTERMSIG(status)}", file=sys.stderr)
        sys.exit(128 + os.WTERMSIG(status))
    sys.exit(os.WEXITSTATUS(status))


main()
