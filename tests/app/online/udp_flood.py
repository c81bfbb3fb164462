#!/usr/bin/env python3
"""A hostile stranger: RATE random datagrams a second to 127.0.0.1:PORT for SECONDS.

usage: udp_flood.py PORT RATE SECONDS SEED
"""
import random
import socket
import sys
import time

port, rate, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
rng = random.Random(int(sys.argv[4]))
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
start = time.monotonic()
sent = 0
while time.monotonic() - start < seconds:
    due = int((time.monotonic() - start) * rate)
    while sent < due:
        sock.sendto(rng.randbytes(rng.randrange(0, 1200)), ("127.0.0.1", port))
        sent += 1
    time.sleep(0.001)
print(f"flood: {sent} datagrams in {seconds:.0f} s")
