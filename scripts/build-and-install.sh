#!/usr/bin/env bash
# Builds the plug-in in Release, installs it into ~/.vst3, shows what a host
# sees of it and renders the built-in demo phrase to a WAV file.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/common.sh"
bash "$here/scripts/bootstrap.sh"
use_ccache

build="$here/build/release"
say "building the plug-in"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCQ74_LTO=ON -DCQ74_TESTS=OFF >/dev/null
cmake --build "$build" --target CorvaneQuillet74_VST3 cq74 -- -j "$(nproc)"

bundle_name="Corvane Quillet 74.vst3"
install_dir="$HOME/.vst3"
say "installing into $install_dir"
mkdir -p "$install_dir"
rm -rf "$install_dir/$bundle_name"
cp -R "$build/CorvaneQuillet74_artefacts/Release/VST3/$bundle_name" "$install_dir/"

"$build/tools/cq74/cq74" info "$install_dir/$bundle_name"

say "rendering the demo phrase"
demo="$build/demo.wav"
"$build/tools/cq74/cq74" render "$install_dir/$bundle_name" --out "$demo"
say "the demo phrase is in $demo"
