#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every ELF file under ROOT/usr was built with Debian's hardening:
# PIE, stack protector, full RELRO (read-only relocations and immediate
# binding), and our own code marked for control-flow protection.
# Fortified libc calls show only where the compiler knew a buffer's size, so
# they are checked on PROBE, a small program built with the same flags.
#
#   check_hardening.sh ROOT PROBE [BUILD_DIR CXX]
# With BUILD_DIR it also checks the objects compiled there, and the Qt module
# against the probe module built the same way.
set -uo pipefail
root=$1 probe=$2 build=${3:-} cxx=${4:-c++}
status=0
fail() { echo "FAIL hardening: $*" >&2; status=1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cet_marked() { readelf -n "$1" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; }

# ---- Control flow integrity (Intel CET)
# The linker keeps the IBT/SHSTK mark only when every object in the link has
# it. Debian 12's glibc start files (Scrt1.o, crti.o, crtn.o) do not, so no
# binary linked there can show it, whatever our flags: the check is skipped
# on that proof alone, and -z ibt -z shstk (which would stamp the mark on
# code that does not honour it) stay out. Where the start files carry the
# mark, the check runs.
skip_cfi=()
case "$(uname -m)" in
x86_64|i?86)
    unmarked=()
    for start in Scrt1.o crti.o crtn.o; do
        file=$("$cxx" -print-file-name="$start")
        [ -f "$file" ] || { fail "no $start from $cxx"; continue; }
        cet_marked "$file" || unmarked+=("$start")
    done
    if [ ${#unmarked[@]} -gt 0 ]; then
        echo "glibc's ${unmarked[*]} carry no IBT/SHSTK mark: control flow integrity cannot show in a linked binary"
        skip_cfi=(--nocfprotection)
        # That it is the start files and not our flags: an object compiled
        # with -fcf-protection is marked, and the program linked from it is not.
        printf 'int main() { return 0; }\n' >"$scratch/cet.cpp"
        "$cxx" -fcf-protection -c "$scratch/cet.cpp" -o "$scratch/cet.o" && "$cxx" "$scratch/cet.o" -o "$scratch/cet" \
            || fail "cannot build the control-flow probe"
        cet_marked "$scratch/cet.o" || fail "-fcf-protection does not mark an object here"
        cet_marked "$scratch/cet" && fail "a program linked with the start files kept the mark; drop --nocfprotection"
    fi
    # Our own code is marked, object by object.
    if [ -n "$build" ]; then
        objects=0
        while IFS= read -r -d '' object; do
            objects=$((objects + 1))
            cet_marked "$object" || fail "${object#"$build/"} was compiled without -fcf-protection"
        done < <(find "$build/src" -name '*.o' -print0)
        [ $objects -gt 0 ] || fail "no object files under $build/src"
        echo "all $objects objects under src/ are marked IBT, SHSTK"
    fi
    ;;
*)
    skip_cfi=(--nocfprotection)
    ;;
esac

elves=()
while IFS= read -r -d '' file; do
    [ "$(od -An -tx1 -N4 "$file" | tr -d ' ')" = 7f454c46 ] && elves+=("$file")
done < <(find "$root/usr" -type f -print0)
[ ${#elves[@]} -gt 0 ] || fail "no ELF file under $root/usr"

for elf in "${elves[@]}"; do
    report=$(hardening-check "${skip_cfi[@]}" --nofortify "$elf" 2>&1) \
        || fail "${elf#"$root"}"$'\n'"$report"
done
report=$(hardening-check "${skip_cfi[@]}" "$probe" 2>&1) \
    || fail "the probe built with the project's flags is not fully hardened"$'\n'"$report"

# ---- "Fortify Source functions: no" for kvikods-cli-qt.so
# A false positive. Its only unfortified calls are memcpy, memmove, memset
# and read (an image file read into a growing heap buffer), which the
# compiler fortifies where it knows the target's size (and
# checks at compile time where it also knows the length); into buffers whose
# size it cannot see, such as Qt's and the standard library's heap buffers,
# no fortified call exists. readlink (the program's own path, read to find
# the code reader's module) writes into a buffer that the compiler proves
# large enough, so the plain call is what fortification leaves. The probe
# module, built the module's way, does get fortified calls.
if [ -n "$build" ]; then
    module=$(find "$root/usr" -name kvikods-cli-qt.so -type f | head -n 1)
    probe_module=$build/tests/install/fortify_probe_module.so
    if [ -z "$module" ]; then
        fail "no kvikods-cli-qt.so under $root/usr"
    else
        unprotected=$(hardening-check -v "$module" | sed -n 's/^\tunprotected: //p' | sort | tr '\n' ' ')
        protected=$(hardening-check -v "$module" | sed -n 's/^\tprotected: //p' | tr '\n' ' ')
        echo "kvikods-cli-qt.so: unfortified $unprotected; fortified ${protected:-none}"
        for call in $unprotected; do
            case $call in
            memcpy|memmove|memset|read|readlink) ;;
            *) fail "kvikods-cli-qt.so calls $call unfortified: look again whether its fortify report is a false positive" ;;
            esac
        done
    fi
    report=$(hardening-check -v "$probe_module" 2>&1)
    grep -q '^ Fortify Source functions: yes' <<<"$report" \
        || fail "the probe module built as kvikods-cli-qt.so is not fortified"$'\n'"$report"
fi
exit $status
