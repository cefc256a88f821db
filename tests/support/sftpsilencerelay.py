#!/usr/bin/python3
"""Relays an SFTP session between sshd and OpenSSH's sftp-server, and falls
silent once the client sends the request the trigger file names: from then
on it passes nothing on, either way, as a server that stopped answering
exactly there. The trigger file holds the request's SFTP type and how many
bytes of written data the session must have passed before (the request
that comes first once they did); no file, or an empty one, names none. A
third number, of milliseconds, makes the relay trickle instead: from that
request on it passes the requests on, and the server's answers back one
byte each time that many milliseconds passed, as a server or a link that
goes on sending but completes nothing. A negative third number cuts the
session there instead, as a server whose SFTP subsystem ended (an idle
limit, a crash): -1 each session that meets the request, -2 only the first
(the marker file tells whether one was cut). It is read as each request comes,
so that a test names the moment of a session already open. The relay that
falls silent, or starts trickling, adds a line to the marker file: "met"
and the time (CLOCK_MONOTONIC, in milliseconds); one that fell silent adds
"left" and the time once the client has left the session.

Usage: sftpsilencerelay.py TRIGGER-FILE MARKER-FILE SFTP-SERVER [ARGUMENT...]
"""

import os
import select
import struct
import subprocess
import sys
import threading
import time

WRITE = 6


def trigger(path):
    try:
        with open(path) as file:
            fields = file.read().split()
    except OSError:
        return None
    if not fields:
        return None
    numbers = [int(field) for field in fields] + [0, 0]
    return numbers[0], numbers[1], numbers[2]


def note(marker_file, what):
    line = "%s %d\n" % (what, time.monotonic() * 1000)
    # One write of a short line to a file open for appending: the lines of
    # relays noting at once never mix.
    descriptor = os.open(marker_file, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)
    try:
        os.write(descriptor, line.encode())
    finally:
        os.close(descriptor)


def was_cut(marker_file):
    try:
        with open(marker_file) as file:
            return any(line.startswith("cut ") for line in file)
    except OSError:
        return False


def read_exactly(stream, size):
    data = b""
    while len(data) < size:
        piece = stream.read(size - len(data))
        if not piece:
            return None
        data += piece
    return data


def main():
    trigger_file, marker_file = sys.argv[1], sys.argv[2]
    server = subprocess.Popen(sys.argv[3:], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    silent = threading.Event()
    trickling = threading.Event()
    held = bytearray()
    held_lock = threading.Lock()
    interval = [0]
    out = sys.stdout.buffer

    def pass_replies():
        while True:
            data = server.stdout.read1(65536)
            if not data:
                break
            if silent.is_set():
                continue
            if trickling.is_set():
                with held_lock:
                    held.extend(data)
                continue
            out.write(data)
            out.flush()

    def trickle():
        trickling.wait()
        while True:
            time.sleep(interval[0] / 1000.0)
            with held_lock:
                if not held:
                    continue
                byte = bytes(held[:1])
                del held[:1]
            out.write(byte)
            out.flush()

    threading.Thread(target=pass_replies, daemon=True).start()
    threading.Thread(target=trickle, daemon=True).start()
    requests = sys.stdin.buffer
    written = 0
    while True:
        head = read_exactly(requests, 4)
        if head is None:
            break
        body = read_exactly(requests, struct.unpack(">I", head)[0])
        if body is None:
            break
        named = trigger(trigger_file)
        met = named and not trickling.is_set() and body[0] == named[0] and written >= named[1]
        if met and named[2] < 0:
            if named[2] == -1 or not was_cut(marker_file):
                note(marker_file, "cut")
                server.kill()
                return
        elif met:
            note(marker_file, "met")
            if named[2] > 0:
                # The answers from now on go back a byte at a time.
                with held_lock:
                    interval[0] = named[2]
                    trickling.set()
            else:
                silent.set()
                # Nothing more is read: the session's window fills, and the
                # client's bytes stop moving. Only the client's leaving,
                # which closes the pipe, is watched for.
                watch = select.poll()
                watch.register(requests.fileno(), 0)
                while not watch.poll():
                    pass
                note(marker_file, "left")
                threading.Event().wait()
        if body[0] == WRITE:
            written += len(body)
        server.stdin.write(head + body)
        server.stdin.flush()
    server.stdin.close()
    server.wait()


if __name__ == "__main__":
    main()
