#!/usr/bin/env bash
# Checks that every ELF file under ROOT/usr was built with Debian's hardening:
# PIE, stack protector, full RELRO (read-only relocations and immediate binding).
# Fortified libc calls show only where the compiler knew a buffer's size, so
# they are checked on PROBE, a small program built with the same flags.
#
#   check_hardening.sh ROOT PROBE
set -uo pipefail
root=$1 probe=$2
status=0
fail() { echo "FAIL hardening: $*" >&2; status=1; }

# Debian 12's dpkg-buildflags gives no CET protection (and this hardening-check
# reports stack-clash protection without failing on it).
not_in_debian12=(--nocfprotection)

elves=()
while IFS= read -r -d '' file; do
    [ "$(od -An -tx1 -N4 "$file" | tr -d ' ')" = 7f454c46 ] && elves+=("$file")
done < <(find "$root/usr" -type f -print0)
[ ${#elves[@]} -gt 0 ] || fail "no ELF file under $root/usr"

for elf in "${elves[@]}"; do
    report=$(hardening-check "${not_in_debian12[@]}" --nofortify "$elf" 2>&1) \
        || fail "${elf#"$root"}"$'\n'"$report"
done
report=$(hardening-check "${not_in_debian12[@]}" "$probe" 2>&1) \
    || fail "the probe built with the project's flags is not fully hardened"$'\n'"$report"
exit $status
