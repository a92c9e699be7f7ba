#!/usr/bin/env bash
# Fetches the three panel fonts from their npm packages, checks them and copies
# them into resources/fonts under the names the build embeds. Needs only bash,
# npm, tar and sha256sum, so that the Windows build can run it as well.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/common.sh"

fetch_fonts() {
    local dest="$here/resources/fonts" dl="$cache/downloads"
    mkdir -p "$dest" "$dl"
    local entry
    for entry in "${fonts[@]}"; do
        # package, version, tarball checksum, file in the package, our file name, its checksum
        read -r pkg ver tgz_sum inner name ttf_sum <<< "$entry"
        if echo "$ttf_sum  $dest/$name" | sha256sum -c --status 2>/dev/null; then continue; fi
        local tgz="$dl/$(echo "${pkg#@}" | tr / -)-$ver.tgz"
        if ! echo "$tgz_sum  $tgz" | sha256sum -c --status 2>/dev/null; then
            say "fetching $pkg@$ver"
            (cd "$dl" && npm pack --silent "$pkg@$ver" >/dev/null)
        fi
        echo "$tgz_sum  $tgz" | sha256sum -c --status || die "checksum mismatch for $tgz"
        tar -xzOf "$tgz" "package/$inner" > "$dest/$name.part"
        echo "$ttf_sum  $dest/$name.part" | sha256sum -c --status || die "checksum mismatch for $name"
        mv "$dest/$name.part" "$dest/$name"
    done
}

command -v npm >/dev/null || die "npm is needed to fetch the fonts"
mkdir -p "$cache"
fetch_fonts
