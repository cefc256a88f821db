#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt that are missing,
# and the npm packages of the browser bench's checkers (tests/runtime/
# package.json, at the versions and digests of its package-lock.json).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t wanted < <(grep -v '^\s*\(#\|$\)' "$top/debian-packages.txt")

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
# npm comes with Node.js where Node.js is not Debian's own.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)

sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The checkers, again only when the lock file changed since they were put in.
# No package's own install script runs: the Nu checker's would fetch a Java
# runtime, which Debian's default-jre-headless already is.
runtime="$top/tests/runtime"
stamp="$runtime/node_modules/.quillora-lock"
if ! cmp -s "$runtime/package-lock.json" "$stamp"; then
    echo "Installing the checkers of tests/runtime"
    (cd "$runtime" && npm ci --ignore-scripts --no-audit --no-fund)
    cp "$runtime/package-lock.json" "$stamp"
fi
