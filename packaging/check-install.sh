#!/bin/sh
# Installs a build into a temporary folder and checks what the desktop needs
# of it: every file in its place, a valid launcher whose program and icon are
# installed, file types the MIME database takes, manual pages that render.
# Usage: check-install.sh BUILD-FOLDER
set -eu

build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" > /dev/null

expected="bin/tessarine-patchbook
bin/patchbook
share/applications/tessarine-patchbook.desktop
share/mime/packages/tessarine-patchbook.xml
share/man/man1/patchbook.1.gz
share/man/man1/tessarine-patchbook.1.gz
share/doc/tessarine-patchbook/copyright
share/doc/tessarine-patchbook/changelog.gz"
for size in 16 22 24 32 48 64 128 256 512; do
    expected="$expected
share/icons/hicolor/${size}x${size}/apps/tessarine-patchbook.png"
done

echo "$expected" | while read -r file; do
    [ -s "$prefix/$file" ] || echo "$file"
done > "$prefix/missing"
[ -s "$prefix/missing" ] && fail "not installed: $(tr '\n' ' ' < "$prefix/missing")"

launcher="$prefix/share/applications/tessarine-patchbook.desktop"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$launcher" || fail "the launcher is not valid"
fi
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$launcher")
[ -x "$prefix/bin/$program" ] || fail "the launcher starts '$program', which is not installed"
grep -q '^Exec=.* %f$' "$launcher" || fail "the launcher does not pass the opened file"

if command -v update-mime-database > /dev/null; then
    update-mime-database "$prefix/share/mime" > /dev/null 2>&1
    for glob in tsrnlib tsrnprog tsrnpreset tsrntuns tsrntuno; do
        grep -q ":\*\.$glob\$" "$prefix/share/mime/globs2" || fail "no file type for .$glob"
    done
    # Every file type the launcher opens is one the MIME database knows.
    for type in $(sed -n 's/^MimeType=//p' "$launcher" | tr ';' ' '); do
        grep -q "^[0-9]*:$type:" "$prefix/share/mime/globs2" || fail "the launcher opens $type, which is not described"
    done
fi

if command -v man > /dev/null; then
    for page in patchbook tessarine-patchbook; do
        warnings=$(man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 > /dev/null) || fail "$page(1) does not render"
        [ -z "$warnings" ] || fail "$page(1): $warnings"
    done
fi

[ "$failures" -eq 0 ] && echo "the installation is complete"
exit "$failures"
