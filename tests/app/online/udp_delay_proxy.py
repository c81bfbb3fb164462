#!/usr/bin/env python3
"""A lossy, slow link between two devices on loopback: relays UDP between one client and a
server, delaying every datagram by DELAY ms plus or minus JITTER ms and losing LOSS percent.

usage: udp_delay_proxy.py LISTEN_PORT SERVER_PORT DELAY_MS JITTER_MS LOSS_PERCENT SEED SECONDS
"""
import heapq
import random
import select
import socket
import sys
import time

listen_port, server_port = int(sys.argv[1]), int(sys.argv[2])
delay, jitter, loss = float(sys.argv[3]) / 1000, float(sys.argv[4]) / 1000, float(sys.argv[5]) / 100
rng = random.Random(int(sys.argv[6]))
stop_at = time.monotonic() + float(sys.argv[7])

front = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
front.bind(("127.0.0.1", listen_port))
back = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
back.bind(("127.0.0.1", 0))
server = ("127.0.0.1", server_port)
client = None
queue = []  # (due, order, socket, data, address)
order = 0

while time.monotonic() < stop_at:
    timeout = max(0.0, queue[0][0] - time.monotonic()) if queue else 0.05
    ready, _, _ = select.select([front, back], [], [], min(timeout, 0.05))
    for sock in ready:
        data, source = sock.recvfrom(65536)
        if sock is front:
            client = source
            out, to = back, server
        elif client is None:
            continue
        else:
            out, to = front, client
        if rng.random() < loss:
            continue
        order += 1
        heapq.heappush(queue, (time.monotonic() + max(0.0, rng.uniform(delay - jitter, delay + jitter)), order, out, data, to))
    now = time.monotonic()
    while queue and queue[0][0] <= now:
        _, _, out, data, to = heapq.heappop(queue)
        out.sendto(data, to)
