#!/bin/sh
# Runs a test where the system has no /proc: in a mount namespace of its
# own, an empty file system over /proc, as in a container or a chroot that
# mounts none. Exits 77 (skipped) where no such namespace can be made.
if [ "$(id -u)" = 0 ]; then
    unshare --mount --propagation private true 2>/dev/null || exit 77
    exec unshare --mount --propagation private \
        sh -c 'mount -t tmpfs none /proc && exec "$@"' withoutproc "$@"
fi
unshare --user --map-root-user --mount true 2>/dev/null || exit 77
exec unshare --user --map-root-user --mount \
    sh -c 'mount -t tmpfs none /proc && exec "$@"' withoutproc "$@"
