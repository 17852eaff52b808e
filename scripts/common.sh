# Shared by the scripts of this folder; source it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [PACKAGE...]: installs what is missing of packages.txt and of the given packages.
install_packages() {
    local wanted installed missing=() package
    wanted="$(grep -v '^#' "$ROOT/scripts/packages.txt") $*"
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^.i //p')
    for package in $wanted; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    if ! { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }; then
        echo "Could not install the packages. Run this as root, then try again:" >&2
        echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET [TARGET...]
build() (
    cd "$ROOT"
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"} && return
    # Under heavy load the compiler has been seen to crash on a precompiled header, and the cache then hands that
    # header back. One more try makes the headers afresh and compiles past the cache.
    echo "The build failed; trying once more without the cache's precompiled headers." >&2
    find "build/$preset" -name '*.gch' -delete
    CCACHE_RECACHE=1 cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
)
