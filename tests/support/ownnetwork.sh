#!/bin/sh
# Runs a test in a network namespace of its own, with its own loopback
# interface: the servers it starts (the preview server from port 8080 on,
# FTP, SSH, PHP, Chromium's driver) have the ports to themselves, whatever
# other tests run at the same time.
exec unshare --net sh -c 'ip link set lo up && exec "$@"' ownnetwork "$@"
