#!/usr/bin/env bash
# Builds the plug-in (VST3 and LV2) and the standalone application in Release,
# installs them into ~/.vst3, ~/.lv2 and ~/.local, shows what a host sees of the
# plug-in and renders the built-in demo phrase to a WAV file.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/common.sh"
bash "$here/scripts/bootstrap.sh"
use_ccache

build="$here/build/release"
say "building the plug-in and the application"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCQ74_LTO=ON -DCQ74_TESTS=OFF >/dev/null
cmake --build "$build" --target CorvaneQuillet74_VST3 CorvaneQuillet74_LV2 CorvaneQuillet74_Standalone cq74 -- -j "$(nproc)"

artefacts="$build/CorvaneQuillet74_artefacts/Release"
name="Corvane Quillet 74"

# Replaces $2/$1 with the built $1 from $3.
install_bundle() {
    say "installing $1 into $2"
    mkdir -p "$2"
    rm -rf "${2:?}/$1"
    cp -R "$3/$1" "$2/"
}
install_bundle "$name.vst3" "$HOME/.vst3" "$artefacts/VST3"
install_bundle "$name.lv2" "$HOME/.lv2" "$artefacts/LV2"

app="$HOME/.local/bin/corvane-quillet-74"
say "installing the application as $app"
install -D -m 755 "$artefacts/Standalone/$name" "$app"
desktop="$HOME/.local/share/applications/corvane-quillet-74.desktop"
mkdir -p "$(dirname "$desktop")"
sed "s|@EXEC@|$app|" "$here/resources/linux/corvane-quillet-74.desktop" > "$desktop"

"$build/tools/cq74/cq74" info "$HOME/.vst3/$name.vst3"
"$build/tools/cq74/cq74" info "$HOME/.lv2/$name.lv2"

say "rendering the demo phrase"
demo="$build/demo.wav"
"$build/tools/cq74/cq74" render "$HOME/.vst3/$name.vst3" --out "$demo"
say "the demo phrase is in $demo"
