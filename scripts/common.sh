# Shared settings of the build scripts: where things are cached and which exact
# versions are used. Sourced, not run.
cache=${CQ74_CACHE:-$HOME/.cache/corvane-quillet-74}

juce_version=8.0.6
juce_debian_version=8.0.6+ds-2
juce_tarball=juce_8.0.6+ds.orig.tar.xz
juce_sha256=4126ec8066866a1ccbc9cdd2beac712fd51e55ac7f24d8fdc45077b187a358ef
juce_dir=$cache/juce-$juce_version

vst3sdk_debian_version=3.7.10.14+~4.13.3-4
vst3sdk_upstream=3.7.10.14+~4.13.3
vst3sdk_sums="b9eb5c1e57ca2ef6b2560dd0e13822dd5a51e437b8f5a6c421b099d621d2bffb  vst3sdk_3.7.10.14+~4.13.3.orig-base.tar.gz
f4699e910a67e585d7d177b2a48f6aa43706b3f073c8e454615f094484374349  vst3sdk_3.7.10.14+~4.13.3.orig-cmake.tar.gz
fd426c6b26ef93fdfdc8aef7e9b836c1bf43f25b8a1ef4c0642a41fb9250ab8a  vst3sdk_3.7.10.14+~4.13.3.orig-pluginterfaces.tar.gz
ca1f70406b36f0763c799085c67deed5befc69514cc2b9cacb804512e95db335  vst3sdk_3.7.10.14+~4.13.3.orig-public-sdk.tar.gz
5a7673c7b22a66086a6749a0c7ff447fcfc4a10d2c2013d58ff1320be4e8456f  vst3sdk_3.7.10.14+~4.13.3.orig-vstgui4.tar.gz
0c9fa7b578f8549d6ce6efeb427e9c7df8ca0e018bea13a523b78bb167663b81  vst3sdk_3.7.10.14+~4.13.3.orig.tar.gz"
validator=$cache/bin/validator

fonts=(
    "@expo-google-fonts/questrial 0.4.1 e116e6fc53115a86f9d47fe839ca5aa7090c4ee005a0167ebc238733802f9f5d 400Regular/Questrial_400Regular.ttf Questrial-Regular.ttf d68c076085a50d00449764a77b5723e860e0d4a843173e2e9b05c23fc480e5b5"
    "@expo-google-fonts/michroma 0.4.2 41ef3f05072d2cd9487a601ea4105413468cff0776b81efb209867b4acc177ca 400Regular/Michroma_400Regular.ttf Michroma-Regular.ttf aeb90da44b9f39fd7df446507f4109a39e0b8ffcad76ad428a0f737e9860e3ec"
    "@expo-google-fonts/fjalla-one 0.4.1 2ef2252f949ce1d6dd845e744d7e3d24479a84e16dcacb407ebd9e82d20ffd93 400Regular/FjallaOne_400Regular.ttf FjallaOne-Regular.ttf acc96ca908c71690676d8313d501b6279d99c54c37ea89be1b79b1b11424ede7"
)

say() { printf '== %s\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Shares compiled JUCE modules between build folders of the same depth.
use_ccache() {
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
}
