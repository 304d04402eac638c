#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# What a new user does on a new Debian 12 machine, for a throwaway root only
# (it installs and removes packages and adds a user): run it through
# ../shared/tools/fresh-debian "tests/install/fresh_root.sh MODE".
#
#   starts             scripts/run installs only its group, builds, and the app
#                      starts (offscreen); a second install-deps calls nothing
#   sudo-user [CMD]    CMD (default: this script's "starts") as a user whose
#                      sudo works without a password
#   no-sudo            a user without sudo, then one sudo refuses: both get the
#                      root command; root runs it, and then the user's run works
#   after-run          scripts/run, then the README's install, uninstall and
#                      package lines in its order, and the package installed
#   package DEB        apt-get install ./DEB, start it, make a code through the
#                      real window and scan it, purge, and nothing is left
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
seconds_since() { echo $(( $(date +%s) - $1 )); }
# Every file packages may own, for comparing before and after.
snapshot() { find /usr /etc /opt /var/lib/dpkg/info -xdev ! -path /etc/ld.so.cache | sort; }

# Runs scripts/run offscreen until it has become the app, keeps it 5 s, stops it.
run_starts() {
    local start pid
    start=$(date +%s)
    QT_QPA_PLATFORM=offscreen scripts/run </dev/null &
    pid=$!
    # scripts/run ends in exec, so the process becomes kvikods once it is built.
    while kill -0 "$pid" 2>/dev/null && [ "$(cat /proc/$pid/comm 2>/dev/null)" != kvikods ]; do
        sleep 0.5
    done
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    echo "scripts/run became kvikods after $(seconds_since "$start") s"
    sleep 5
    kill -0 "$pid" 2>/dev/null || fail "kvikods stopped within 5 s of starting"
    echo "kvikods still running 5 s later"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

add_user() {  # add_user NAME: a user with a copy of the project in its home
    useradd -m -s /bin/bash "$1"
    cp -a . "/home/$1/project"
    chown -R "$1:" "/home/$1/project"
}
as_user() { local user=$1; shift; runuser -u "$user" -- bash -c "cd ~/project && $*"; }

case "${1:-}" in
starts)
    step "scripts/run as $(id -un)"
    run_starts
    echo "packages installed: $(dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed')"
    for pkg in libgtest-dev clang xvfb lintian imagemagick; do
        if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            fail "scripts/run installed the test package $pkg"
        fi
    done
    echo "no test package was installed"
    step "scripts/install-deps --run again"
    start=$(date +%s)
    output=$(scripts/install-deps --run 2>&1) || fail "install-deps failed: $output"
    [ -z "$output" ] || fail "install-deps did something: $output"
    echo "silent, exit 0, $(seconds_since "$start") s"
    ;;
sudo-user)
    command=${2:-tests/install/fresh_root.sh starts}
    step "sudo for a user, without a password"
    apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo >/dev/null
    add_user builder
    echo 'builder ALL=(ALL:ALL) NOPASSWD: ALL' >/etc/sudoers.d/builder
    step "as builder: $command"
    start=$(date +%s)
    as_user builder "$command" 2>&1 | tee /tmp/builder.log
    rc=${PIPESTATUS[0]}
    echo "exit $rc after $(seconds_since "$start") s"
    # debconf says this when apt runs without DEBIAN_FRONTEND and no terminal.
    if grep -q 'unable to initialize frontend' /tmp/builder.log; then fail "apt ran interactively under sudo"; fi
    echo "apt ran non-interactively under sudo"
    exit "$rc"
    ;;
no-sudo)
    add_user builder
    step "as builder, without sudo: scripts/run"
    rc=0; output=$(as_user builder scripts/run 2>&1) || rc=$?
    echo "$output"
    [ $rc -ne 0 ] || fail "scripts/run succeeded without root"
    root_command=$(sed -n 's/^  \(apt-get update && .*\)$/\1/p' <<<"$output")
    [ -n "$root_command" ] || fail "no root command printed"
    echo "exit $rc, and the root command was printed"

    step "sudo installed, but builder is not in sudoers"
    apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo >/dev/null
    rc=0; output=$(as_user builder scripts/run 2>&1) || rc=$?
    echo "$output"
    [ $rc -ne 0 ] || fail "scripts/run succeeded though sudo refused"
    [ "$(sed -n 's/^  \(apt-get update && .*\)$/\1/p' <<<"$output")" = "$root_command" ] \
        || fail "the root command differs or is missing"
    echo "exit $rc, and the same root command was printed"

    step "root runs the printed command"
    start=$(date +%s)
    bash -c "$root_command" >/dev/null
    echo "done in $(seconds_since "$start") s"
    step "as builder again"
    as_user builder tests/install/fresh_root.sh starts
    ;;
after-run)
    step "scripts/run as $(id -un)"
    run_starts
    step "the README's install, uninstall and package lines"
    readme_lines=$(sed -n '/^Install, uninstall and package/,/^`uninstall` removes/p' README.md \
        | sed -n 's/^    \([a-z].*\)$/\1/p' | sed 's/  *#.*$//')
    echo "$readme_lines"
    [ -n "$readme_lines" ] || fail "no install lines found in README.md"
    # apt-get asks before it installs; here nobody is there to answer.
    echo 'APT::Get::Assume-Yes "true";' >/tmp/assume-yes.conf
    while IFS= read -r line; do
        # Root here: sudo is for the other users.
        [[ $line == sudo\ * ]] && continue
        step "$line"
        APT_CONFIG=/tmp/assume-yes.conf bash -c "$line" </dev/null || fail "'$line' failed"
        case $line in
        "cmake --install "*)
            for file in bin/kvikods bin/kvikods-cli share/man/man1/kvikods-cli.1.gz; do
                [ -f ~/.local/$file ] || fail "~/.local/$file was not installed"
            done ;;
        *"--target uninstall")
            left=$(find ~/.local -iname '*kvikods*' 2>/dev/null)
            [ -z "$left" ] || fail "uninstall left: $left" ;;
        esac
    done <<<"$readme_lines"
    kvikods --version || fail "the installed kvikods --version failed"
    dpkg -L kvikods | grep -q /usr/bin/kvikods-cli || fail "the package lacks kvikods-cli"
    echo "ok: installed, uninstalled, packaged and installed the package after scripts/run"
    ;;
package)
    deb=$(realpath "$2")
    snapshot >/tmp/before
    apt-get update -q >/dev/null

    step "apt-get install ./$(basename "$deb")"
    start=$(date +%s)
    apt-get install -y -q "$deb" >/tmp/install.log || { cat /tmp/install.log; fail "apt-get install failed"; }
    echo "installed in $(seconds_since "$start") s: $(grep -c '^Setting up' /tmp/install.log) packages set up"
    dpkg -L kvikods | grep -E 'bin/|\.desktop$|metainfo|man1'

    step "start the installed program"
    rc=0; QT_QPA_PLATFORM=offscreen timeout 5 kvikods || rc=$?
    [ $rc -eq 124 ] || fail "kvikods exited with $rc before 5 s"
    echo "kvikods was still running after 5 s"

    step "make a code through the real window and scan it"
    tools=(xvfb xauth xdotool xclip imagemagick zbar-tools)
    apt-get install -y -q --no-install-recommends "${tools[@]}" >/dev/null
    tests/app/user_flow_under_xvfb.sh /usr/bin/kvikods /tmp/code.png

    step "purge"
    apt-mark auto "${tools[@]}" >/dev/null
    apt-get purge -y -q kvikods >/dev/null
    apt-get autoremove --purge -y -q >/dev/null
    if dpkg -L kvikods >/dev/null 2>&1; then fail "dpkg still knows kvikods"; fi
    left=$(find / -xdev \( -path /proc -o -path /root/project -o -path /tmp -o -path "$deb" \) -prune -o -iname '*kvikods*' -print)
    [ -z "$left" ] || fail "left behind: $left"
    echo "ok: dpkg knows no kvikods, and no file or folder named kvikods is left"
    # Every file of ours has kvikods in its path; what else differs was left by
    # the maintainer scripts of the libraries apt pulled in, shown for the record.
    snapshot >/tmp/after
    echo "other files than before: $(diff /tmp/before /tmp/after | sed -n 's/^[<>] //p' | tr '\n' ' ')"
    ;;
*)
    echo "usage: $0 starts | sudo-user [CMD] | no-sudo | after-run | package DEB" >&2
    exit 2
    ;;
esac
