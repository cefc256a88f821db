#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt that are missing,
# and the npm packages of the browser bench's checkers (tests/runtime/
# package.json, at the versions and digests of its package-lock.json); with
# --bench, also Lighthouse, which bench/compare_hugo_lcp.py runs (bench/
# lighthouse/package.json and its package-lock.json alike).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench=""
for argument in "$@"; do
    case "$argument" in
    --bench) bench=yes ;;
    *) echo "install-deps.sh: unknown argument '$argument' (only --bench)" >&2; exit 2 ;;
    esac
done
mapfile -t wanted < <(grep -v '^\s*\(#\|$\)' "$top/debian-packages.txt")
# The libraries the FTP servers below need, which conflict with nothing.
wanted+=(libmemcached11 libmemcachedutil2 libpcre2-posix3 libhiredis0.14 libsodium23 libidn2-0)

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
# The web servers among the packages are the tests' own, started on ports
# of their own: their services neither start nor start with the system (on
# port 80, Apache's, nginx's, lighttpd's and Caddy's would stop each
# other's install).
services=(apache2 apache-htcacheclean nginx php8.2-fpm lighttpd caddy caddy-api)
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    policy=/usr/sbin/policy-rc.d
    made_policy=""
    if [[ ! -e "$policy" ]]; then
        printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
        $sudo chmod 755 "$policy"
        made_policy=yes
    fi
    # A service the machine had before is its owner's: left as it is.
    had=()
    if command -v systemctl >/dev/null 2>&1 && [[ -d /run/systemd/system ]]; then
        for service in "${services[@]}"; do
            if systemctl cat "$service" >/dev/null 2>&1; then
                had+=("$service")
            fi
        done
    fi
    installed=yes
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" \
        || installed=""
    if [[ -n "$made_policy" ]]; then
        $sudo rm -f "$policy"
    fi
    [[ -n "$installed" ]] || exit 1
    if command -v systemctl >/dev/null 2>&1 && [[ -d /run/systemd/system ]]; then
        for service in "${services[@]}"; do
            [[ " ${had[*]} " == *" $service "* ]] && continue
            $sudo systemctl disable --now "$service" >/dev/null 2>&1 || true
        done
    fi
fi

# The checkers, again only when the lock file changed since they were put in.
# No package's own install script runs: the Nu checker's would fetch a Java
# runtime, which Debian's default-jre-headless already is, and Lighthouse's
# a browser, which Debian's chromium is.
npm_packages() {
    local folder="$1" what="$2"
    local stamp="$folder/node_modules/.quillora-lock"
    if ! cmp -s "$folder/package-lock.json" "$stamp"; then
        echo "Installing $what"
        (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund)
        cp "$folder/package-lock.json" "$stamp"
    fi
}
npm_packages "$top/tests/runtime" "the checkers of tests/runtime"
if [[ -n "$bench" ]]; then
    npm_packages "$top/bench/lighthouse" "Lighthouse for the benchmarks"
fi

# FTP servers the publishing tests meet as peers beside vsftpd: Debian's
# pure-ftpd and proftpd, whose packages conflict with vsftpd's and with each
# other. They are unpacked, not installed (no maintainer script runs, no
# service starts), into a folder of their own that the tests find
# (QUILLORA_TEST_PEERS_DIR of the build); again only when the packages'
# versions changed since.
peers=${QUILLORA_TEST_PEERS_DIR:-/opt/quillora-test-peers}
peer_packages=(pure-ftpd pure-ftpd-common proftpd-core proftpd-mod-crypto)
versions=""
for pkg in "${peer_packages[@]}"; do
    version=$(apt-cache policy "$pkg" | sed -n 's/^ *Candidate: *//p')
    if [[ -z "$version" || "$version" == "(none)" ]]; then
        echo "No Debian package $pkg: the tests that need it are skipped" >&2
        versions=""
        break
    fi
    versions+="$pkg=$version"$'\n'
done
if [[ -n "$versions" ]] && [[ "$(cat "$peers/.quillora-versions" 2>/dev/null)"$'\n' != "$versions" ]]; then
    echo "Unpacking the FTP test peers into $peers"
    downloads=$(mktemp -d)
    trap 'rm -rf "$downloads"' EXIT
    (cd "$downloads" && apt-get download "${peer_packages[@]}")
    $sudo rm -rf "$peers.new"
    $sudo mkdir -p "$peers.new"
    for deb in "$downloads"/*.deb; do
        $sudo dpkg -x "$deb" "$peers.new"
    done
    printf '%s' "$versions" | $sudo tee "$peers.new/.quillora-versions" >/dev/null
    $sudo rm -rf "$peers"
    $sudo mv "$peers.new" "$peers"
fi
