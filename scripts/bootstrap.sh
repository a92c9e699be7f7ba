#!/usr/bin/env bash
# Installs and caches everything the build needs: Debian packages, the JUCE tree,
# the three panel fonts and Steinberg's VST3 validator. Safe to run again: every
# step checks what is already there first.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/common.sh"

install_packages() {
    local wanted=(build-essential cmake ninja-build pkg-config ccache dpkg-dev xz-utils
        libfreetype-dev libfontconfig-dev libx11-dev libxrandr-dev libxinerama-dev
        libxcursor-dev libxext-dev libxcomposite-dev libasound2-dev
        zlib1g-dev libpng-dev libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev
        libgtkmm-3.0-dev xvfb xauth xdotool
        clang lv2-dev sordi liblilv-dev lilv-utils)
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    say "installing ${missing[*]}"
    local sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Debian's mirror as this machine's own apt configuration names it.
debian_mirror() {
    local uri
    uri=$( { grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}'
             grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | sed 's/\[[^]]*\]//' | awk '{print $2}'
           } | grep -v security | grep '/debian/*$' | head -n 1)
    [ -n "$uri" ] || die "no Debian mirror found in the apt configuration"
    echo "$uri"
}

# apt-get under a private configuration that knows trixie's sources only;
# the system's own sources and lists stay untouched.
private_apt() {
    local dir="$cache/apt"
    if [ ! -f "$dir/sources.list" ]; then
        mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) trixie main" > "$dir/sources.list"
    fi
    local opts=(-o "Dir::Etc::sourcelist=$dir/sources.list" -o "Dir::Etc::sourceparts=-"
        -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o "APT::Get::List-Cleanup=0"
        -o "APT::Sandbox::User=root")
    if ! ls "$dir/lists/"*Sources* >/dev/null 2>&1; then
        apt-get "${opts[@]}" -qq update
    fi
    apt-get "${opts[@]}" "$@"
}

fetch_juce() {
    [ -f "$juce_dir/CMakeLists.txt" ] && return
    say "fetching JUCE $juce_version"
    local dl="$cache/downloads"; mkdir -p "$dl"
    if ! echo "$juce_sha256  $dl/$juce_tarball" | sha256sum -c --status 2>/dev/null; then
        (cd "$dl" && private_apt -qq source --download-only "juce=$juce_debian_version")
    fi
    echo "$juce_sha256  $dl/$juce_tarball" | sha256sum -c --status || die "checksum mismatch for $juce_tarball"
    local tmp; tmp=$(mktemp -d "$cache/juce.XXXX")
    tar -xJf "$dl/$juce_tarball" -C "$tmp"
    rm -rf "$juce_dir"; mv "$tmp"/* "$juce_dir"; rmdir "$tmp"
}

fetch_validator() {
    [ -x "$validator" ] && return
    say "building Steinberg's VST3 validator"
    local src="$cache/vst3sdk" dl="$cache/downloads/vst3sdk"
    mkdir -p "$dl"
    if [ ! -f "$src/CMakeLists.txt" ]; then
        # Only the upstream tarballs are needed; the mirror may lack Debian's own packaging files.
        if ! (cd "$dl" && sha256sum -c --status <<< "$vst3sdk_sums" 2>/dev/null); then
            (cd "$dl" && private_apt -qq source --download-only "vst3sdk=$vst3sdk_debian_version" 2>/dev/null) || true
        fi
        (cd "$dl" && sha256sum -c --status <<< "$vst3sdk_sums") || die "checksum mismatch for vst3sdk"
        rm -rf "$src"; mkdir -p "$src"
        tar -xzf "$dl/vst3sdk_${vst3sdk_upstream}.orig.tar.gz" -C "$src" --strip-components=1
        local part
        for part in base cmake pluginterfaces public-sdk vstgui4; do
            local into=$part; [ "$part" = public-sdk ] && into=public.sdk
            rm -rf "$src/$into"; mkdir -p "$src/$into"
            tar -xzf "$dl/vst3sdk_${vst3sdk_upstream}.orig-$part.tar.gz" -C "$src/$into" --strip-components=1
        done
    fi
    cmake -S "$src" -B "$cache/vst3sdk-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DSMTG_ENABLE_VSTGUI_SUPPORT=OFF -DSMTG_ENABLE_VST3_PLUGIN_EXAMPLES=OFF \
        -DSMTG_ENABLE_VST3_HOSTING_EXAMPLES=OFF -DSMTG_RUN_VST_VALIDATOR=OFF >/dev/null
    cmake --build "$cache/vst3sdk-build" --target validator -j "$(nproc)" >/dev/null
    local built; built=$(find "$cache/vst3sdk-build" -type f -name validator -perm -u+x | head -n 1)
    [ -n "$built" ] || die "the validator did not build"
    mkdir -p "$(dirname "$validator")"; cp "$built" "$validator"
}

mkdir -p "$cache"
install_packages
fetch_juce
bash "$here/scripts/fetch-fonts.sh"
fetch_validator
